// The moon, with a base of glass domes on its horizon and the Earth rising behind the hills.
import {
  bush, ellipse, glow, hill, mountain, patches, pebbles, placed, rect, repeat, rock, sky, star, starfield, stroke, svg,
  tree, vertical,
} from '../../kit/landscape.mjs';
import { continents } from '../heavens.mjs';
import { crater, dome, farWorld, nebula } from '../scenery.mjs';
import { ball, red } from '../toy.mjs';

const DUST = '#aab2d2';

const heavens = [
  sky(['#0d1648', '#1c3484', '#3f6cc0'], 640),
  nebula(960, 200, 900, 110, 12, '#7fa8ff', 0.3),
  starfield({ count: 210, area: [0, 0, 1920, 600], seed: 21 }),
  [[120, 120], [760, 70], [1250, 110], [1840, 90]].map(([x, y], i) => star({ x, y, scale: 0.85, turn: 25 * i })),
  farWorld(
    { x: 270, y: 430, scale: 1.85, turn: 12, color: '#45aef5' },
    continents,
    stroke('M-34-14H18M-6 0H40M-20 22H6', '#ffffff', 8, { opacity: 0.85 }),
  ),
];

const highlands = [
  [[560, 0.42], [820, 0.3], [1180, 0.36], [1800, 0.55]].map(([x, scale]) => mountain({ x, y: 610, scale, color: '#6878b8' })),
  hill([560, 535, 575, 560, 590, 560, 545, 570], '#8490c4', '#7783ba', { rim: '#a3aedb' }),
  [[140, 585, 0.5], [720, 596, 0.4], [1010, 606, 0.3]].map(([x, y, scale]) => crater({ x, y, scale, color: '#8490c4' })),
];

const mast = placed(
  { x: 1830, y: 620 },
  stroke('M-30 0L0-250L30 0M-24-46L18-96L-12-146L7-190M24-46L-18-96L12-146', '#dde6f2', 6),
  glow({ y: -260, radius: 60, color: red.light }),
  ball(0, -260, 15, red),
  stroke('M-36-284Q-52-260-36-236M36-284Q52-260 36-236', '#ffd9d2', 5, { opacity: 0.7 }),
);

const base = [
  mast,
  rect(1300, 578, 300, 44, 20, vertical('#ffffff', '#aebbd8')),
  repeat(4, (i) => rect(1376 + 22 * i, 578, 7, 44, 3, '#93a2c6')),
  dome({ x: 1270, y: 630, scale: 0.62 }, bush({ y: -30, scale: 0.9, fruit: '#ff6f61' })),
  dome({ x: 1620, y: 640, scale: 1.08 }, tree({ x: -52, y: -26, scale: 0.29, fruit: '#ff6f61' }), tree({ x: 66, y: -26, scale: 0.24 })),
];

const bootPrints = repeat(9, (i) => ellipse(1590 - 44 * i, 664 + 5 * i + (i % 2) * 13, 12, 4.5, '#8993be'));

const plain = [
  hill([640, 622, 630, 642, 624, 618, 630], '#c3c9e2', '#8e97c2', { rim: '#e6eaf8' }),
  patches({ color: '#dde1f3', count: 16, area: [0, 680, 1920, 1050], seed: 2 }),
  [[420, 676, 0.7], [880, 672, 0.5], [1800, 700, 0.55], [690, 1024, 1.15], [1260, 1036, 0.85], [60, 900, 0.7], [1850, 900, 0.6]].map(([x, y, scale]) => crater({ x, y, scale, color: DUST })),
  bootPrints,
  pebbles({ color: '#8791bd', count: 36, area: [0, 670, 1920, 1070], seed: 6 }),
];

export default svg(
  1920,
  1080,
  heavens,
  highlands,
  plain,
  base,
  rock({ x: 70, y: 1086, scale: 1.4, color: '#7883b6' }),
  rock({ x: 230, y: 1080, scale: 0.6, color: '#8892c0' }),
  rock({ x: 1850, y: 1088, scale: 1.2, color: '#7883b6', mirror: true }),
);
