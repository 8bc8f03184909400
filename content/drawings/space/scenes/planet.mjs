// A far planet with a teal sky, coral sands and toadstools as tall as trees.
import {
  circle, clipped, ellipse, glow, hill, limb, mist, mix, path, patches, pebbles, placed, pond, ripples, scatter, shaded,
  shadow, sky, softPolygon, starfield, stroke, svg, tufts, vertical,
} from '../../kit/landscape.mjs';
import { pit, ringed, wave } from '../heavens.mjs';
import { farWorld, nebula } from '../scenery.mjs';
import { ball, pink, teal, violet, yellow } from '../toy.mjs';

const heavens = [
  sky(['#143a78', '#1c86a4', '#6fdcc4', '#f4f6c0'], 700),
  nebula(500, 150, 520, 80, -10, '#7cf5c8', 0.3),
  starfield({ count: 110, area: [0, 0, 1920, 380], seed: 14 }),
  placed(
    { x: 1010, y: 520, scale: 2.7 },
    ringed(
      { turn: -14, size: 0.62, ring: { base: '#ffe9c0', light: '#ffffff' } },
      farWorld({ color: '#ffb3c8' }, wave(-60, '#ffd6dc', 20), wave(-14, '#f995bc', 16), wave(36, '#ffd6dc', 22)),
    ),
  ),
  farWorld({ x: 960, y: 110, scale: 0.34, color: '#ffe58a' }, pit(24, 20, 26, yellow), pit(-36, 44, 14, yellow)),
  farWorld({ x: 110, y: 110, scale: 0.5, color: '#c9a8ff' }, wave(-20, violet.light, 22), wave(40, violet.base, 18)),
];

const butte = (at, color) =>
  placed(
    at,
    softPolygon(
      [[-110, 0], [-56, -90], [-44, -220], [40, -228], [54, -100], [116, 0]],
      color,
      18,
    ),
    softPolygon(
      [[22, -226], [40, -228], [54, -100], [116, 0], [40, 0]],
      shaded(color, 0.1),
      16,
    ),
    stroke('M-58-180H30M-64-130H20', mix(color, '#ffffff', 0.25), 10),
  );

const land = [
  [[90, 0.9], [300, 0.55], [620, 0.4], [1370, 0.6], [1850, 0.8]].map(([x, scale]) => butte({ x, y: 690, scale }, '#b592d0')),
  mist({ y: 680, height: 180, color: '#fff4d0' }),
  hill([670, 650, 690, 676, 690, 655, 670], '#e595bc', '#d97fb0', { rim: '#f8bcd2' }),
  hill([750, 735, 748, 756, 740, 748], '#ffae86', '#ec6f6c', { rim: '#ffd2a8' }),
  patches({ color: '#ffcda4', count: 16, area: [0, 790, 1920, 1060], seed: 11 }),
  pebbles({ color: '#dd6a72', count: 26, area: [0, 790, 1920, 1070], seed: 3 }),
  tufts({ colors: ['#b455b4', '#2fb8ae'], count: 26, area: [0, 780, 1920, 1070], seed: 12 }),
];

/** A toadstool whose flat cap, 360 wide, lies `height` above its foot. */
function toadstool({ height, color, ...at }) {
  const cap = 'M-180 30C-184-16-110-22 0-22S184-16 180 30Q178 58 130 58H-130Q-178 58-180 30Z';
  return placed(
    at,
    shadow({ width: 260, color: '#7a2450' }),
    limb(
      [
        [0, -40, 96],
        [16, -height * 0.45, 60],
        [0, 60 - height, 68],
      ],
      '#dcc0e8',
    ),
    limb(
      [
        [-9, -42, 74],
        [8, -height * 0.45, 42],
        [-8, 60 - height, 48],
      ],
      '#fff0ea',
    ),
    placed(
      { y: -height },
      ellipse(0, 60, 146, 28, color.dark),
      path(cap, vertical(color.base, color.dark)),
      clipped(
        path(cap),
        ellipse(0, -10, 170, 26, color.light, { opacity: 0.55 }),
        [-150, -84, -6, 76, 146].map((x, i) => ellipse(x, 32 + (i % 2) * 6, 20, 12, '#fff6d0')),
      ),
      [[-128, 50], [-76, 86], [84, 44], [132, 72]].map(([x, drop]) => [
        stroke(`M${x} 60v${drop}`, color.light, 4),
        glow({ x, y: 66 + drop, radius: 34, opacity: 0.7 }),
        circle(x, 66 + drop, 10, '#fff3a6'),
      ]),
    ),
  );
}

const lanternPlant = ({ color, ...at }) =>
  placed(
    at,
    shadow({ width: 110, color: '#7a2450' }),
    [[-52, -84], [4, -136], [56, -70]].map(([x, y]) => [
      stroke(`M0 0Q${x * 0.1} ${y * 0.7} ${x} ${y}`, teal.dark, 9),
      glow({ x, y, radius: 52, color: color.light, opacity: 0.6 }),
      ball(x, y, 21, color),
    ]),
    path('M0 2Q-50 0-62-36Q-16-38 0 2Q16-38 62-36Q50 0 0 2Z', teal.base),
  );

export default svg(
  1920,
  1080,
  heavens,
  land,
  scatter({ count: 7, area: [200, 700, 1500, 730], seed: 6, scale: [0.26, 0.34] }, ({ x, y, scale, pick }) =>
    lanternPlant({ x, y, scale, color: pick([yellow, violet]) }),
  ),
  toadstool({ x: 70, y: 770, height: 330, scale: 0.55, color: teal }),
  toadstool({ x: 1690, y: 790, height: 330, scale: 1.08, color: violet }),
  toadstool({ x: 1880, y: 812, height: 300, scale: 0.42, color: teal }),
  pond(
    [[1580, 1010], [1700, 950], [1900, 940], [2000, 1020], [1860, 1090], [1660, 1076]],
    { colors: ['#a6f7e0', '#2fc4c0'], bank: '#ffd2a8' },
    ripples({ count: 6, area: [1640, 970, 1900, 1060] }),
  ),
  lanternPlant({ x: 80, y: 1064, scale: 1.3, color: yellow }),
  lanternPlant({ x: 640, y: 1076, scale: 0.6, color: violet }),
  lanternPlant({ x: 1560, y: 1074, scale: 0.8, color: pink }),
);
