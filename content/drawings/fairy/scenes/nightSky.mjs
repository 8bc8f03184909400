// Above the clouds at night. The wizard stands on the cloud bank, and the sky is left clear for lanterns and stars.
import * as kit from '../../kit/landscape.mjs';
import { castle } from '../buildings.mjs';
import { star, twinkle } from '../paint.mjs';

const { cloud, discs, glow, placed, random, rect, repeat, stroke } = kit;

function cloudBank(y, size, color, rim, seed) {
  const next = random(seed);
  const step = size * 1.35;
  const lobes = repeat(Math.ceil(1920 / step) + 1, (i) => [i * step + next(-14, 14), y + size + next(-0.25, 0.25) * size, size * next(0.85, 1.15)]);
  return [discs(lobes, rim), placed({ x: 4, y: 12 }, discs(lobes, color)), rect(0, y + size, 1920, 1080, 0, color)];
}

const hangingStar = ([x, y, radius]) => [
  stroke(`M${x} 0V${y}`, '#d9d0ff', 2.5, { opacity: 0.6 }),
  glow({ x, y, radius: radius * 2.6, color: '#ffe98a', opacity: 0.45 }),
  star(x, y, radius, '#ffe98a', x % 20),
];

const aurora = (d, color) => stroke(d, color, 120, { opacity: 0.2, filter: kit.blur(36) });

export default kit.svg(
  1920,
  1080,
  kit.sky(['#232a7c', '#4a45b0', '#8f68d0', '#f0a0d0'], 820),
  aurora('M-60 480C400 160 900 520 1400 260S1900 160 2000 200', '#6ff0e0'),
  aurora('M-60 620C500 380 1000 660 2000 380', '#ff9fe0'),
  kit.starfield({ count: 170, area: [0, 0, 1920, 720], seed: 7 }),
  kit.moon({ x: 1750, y: 140, scale: 1.1 }),
  cloud({ x: 1660, y: 236, scale: 0.6, shape: 1, color: '#b3a3f0', shade: '#9483dc' }),
  cloud({ x: 130, y: 560, scale: 0.8, color: '#9f8ce6', shade: '#8672d6' }),
  [[330, 70, 22], [430, 130, 28], [760, 60, 20], [1130, 50, 18], [1480, 70, 24]].map(hangingStar),
  glow({ x: 1010, y: 660, radius: 340, color: '#ffe2f0', opacity: 0.55 }),
  cloudBank(750, 70, '#b79cec', '#d6bcf7', 2),
  castle({ x: 1010, y: 810, scale: 0.68, wall: '#f0e2ff', roof: '#ff8fc8' }),
  cloudBank(796, 84, '#d0bff7', '#ebdfff', 5),
  cloudBank(866, 130, '#e6dcff', '#ffffff', 8),
  cloud({ x: 110, y: 1110, scale: 1.4, shade: '#e6dcff' }),
  cloud({ x: 1830, y: 1110, scale: 1.3, shape: 1, shade: '#e6dcff' }),
  kit.scatter({ count: 14, seed: 3, area: [300, 1000, 1640, 1064] }, ({ x, y, scale, pick }) => twinkle(x, y, 13 * scale, pick(['#ffd84a', '#ffffff', '#ffa8d6']))),
);
