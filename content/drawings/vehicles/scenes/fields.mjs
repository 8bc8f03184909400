// Farmland with a railway viaduct and a windmill. The skydivers land in the stubble at the front.
import { bush, circle, clipped, cloud, ellipse, fence, flowers, hill, mountain, painted, path, placed, rect, repeat } from '../../kit/landscape.mjs';
import { patches, scatter, shadow, sky, stroke, sun, svg, tree, treeline, tufts, vertical } from '../../kit/landscape.mjs';

const RAILS = 530;

const viaduct = [
  path(`M-20 ${RAILS}H1000v190h-40${'v-70a62 62 0 0 0-124 0v70h-44'.repeat(6)}z`, vertical('#eaa98a', '#d98f74')),
  repeat(6, (i) => stroke(`M${960 - i * 168} 650a62 62 0 0 0-124 0`, '#f9d8c0', 9)),
  rect(-20, RAILS + 12, 1020, 16, 0, '#f9d8c0'),
  repeat(34, (i) => rect(i * 30, RAILS + 3, 16, 10, 2, '#8a5c40')),
  stroke(`M0 ${RAILS + 1}H1000`, '#667586', 7),
];

const tunnelHill = [
  path('M790 760q30-330 200-358q190-30 390 148t540 60v200z', vertical('#9ad66e', '#7cc45c')),
  path(`M884 ${RAILS + 30}v-84q4-84 66-84t66 84v84z`, '#d5cfc8'),
  path(`M884 ${RAILS + 4}v-56q4-64 54-64t54 64v56z`, '#54506a'),
  stroke(`M830 ${RAILS + 1}H986`, '#667586', 7),
  bush({ x: 960, y: 590, scale: 0.66, color: '#5cb85a' }),
  flowers({ count: 12, area: [1060, 520, 1400, 680], scale: [0.4, 0.6], seed: 2 }),
];

const windmillSail = (i) =>
  placed(
    { turn: 25 + i * 90 },
    rect(2, -170, 48, 132, 5, '#fffaf0'),
    stroke('M0-138h48M0-104h48M0-70h48M26-168v128', '#e0c9a6', 3),
    stroke('M0 0v-174', '#8a5c40', 9),
  );

const windmill = placed(
  { x: 1730, y: 660 },
  shadow({ width: 250, height: 30 }),
  painted((fill) => path('M-84 0l30-220h108L84 0z', fill), '#f07a68', path('M50 0L30-220h70V0z', '#d9604f'), rect(-90, -34, 180, 34, 0, '#fbe8d0')),
  path('M-64-216q0-74 64-80q64 6 64 80z', '#6f86b8'),
  path('M-22 0v-46a22 22 0 0 1 44 0V0z', '#8a5c40'),
  placed({ y: -236 }, repeat(4, windmillSail), circle(0, 0, 14, '#ffd23f')),
);

const crop = (d, color, rows) => [
  path(d, color),
  clipped(path(d), repeat(34, (i) => stroke(`M${200 + i * 50} 660L${-900 + i * 116} 860`, rows, 8))),
];

const bale = (at) =>
  placed(
    at,
    shadow({ width: 150 }),
    rect(-30, -84, 100, 84, 36, '#e0a93c'),
    circle(-20, -42, 42, '#f9d871'),
    stroke('M-20-42a6 6 0 0 1 12 0a14 14 0 0 1-28 0a22 22 0 0 1 44 0', '#d9a02c', 5),
  );

const wheat = ({ x, y, scale, i }) =>
  placed(
    { x, y, scale, turn: ((i * 7) % 20) - 10 },
    stroke('M0 0v-80', '#c98f2c', 4),
    repeat(4, (row) => [-1, 1].map((side) => placed({ x: side * 6, y: -52 - row * 12, turn: side * 28 }, ellipse(0, 0, 5, 10, '#fff0b0', { stroke: '#d99a30', strokeWidth: 1.5 })))),
    ellipse(0, -102, 5, 10, '#fff0b0', { stroke: '#d99a30', strokeWidth: 1.5 }),
  );

export default svg(
  1920,
  1080,
  sky(['#3fa9f5', '#9fdcff', '#f4fbe6']),
  sun({ x: 130, y: 120, scale: 0.7 }),
  cloud({ x: 560, y: 110, scale: 0.7, shape: 1 }),
  cloud({ x: 1800, y: 130, scale: 0.75, shape: 2 }),
  cloud({ x: 1180, y: 90, scale: 0.45 }),
  mountain({ x: 1480, y: 580, scale: 0.5, color: '#b5c9ec', snow: '#ffffff' }),
  hill([470, 430, 480, 540, 520, 500], '#bfe0d0', '#cfeac4'),
  treeline({ y: 640, color: '#a0d4a4' }),
  hill([650, 640, 660, 650], '#bfe590', '#a5d878'),
  viaduct,
  tunnelHill,
  tree({ x: 1090, y: 426, scale: 0.3, seed: 2 }),
  tree({ x: 1180, y: 456, scale: 0.24, color: '#6cc070' }),
  windmill,
  crop('M0 722Q400 690 820 716L700 860H0z', '#8fd060', '#76bd50'),
  crop('M820 716Q1100 690 1380 700L1500 860H700z', '#c9a8ec', '#b18fe0'),
  crop('M1380 700Q1700 680 1920 700V860H1500z', '#ffe470', '#f5cf4a'),
  [[30, 0.5], [820, 0.42], [1385, 0.42]].map(([x, scale], seed) => bush({ x, y: 726, scale, seed })),
  hill([800, 780, 806, 786], '#f7d582', '#e8b060', { rim: '#fde7a8' }),
  patches({ count: 12, area: [0, 830, 1920, 1060], color: '#fff0b8' }),
  tufts({ count: 40, area: [0, 830, 1920, 1070], colors: ['#d9a244', '#fde7a8'], scale: [0.5, 0.9] }),
  fence({ from: [1560, 812], to: [1900, 812], posts: 7, scale: 0.8 }),
  bale({ x: 110, y: 860 }),
  bale({ x: 900, y: 840, scale: 0.75 }),
  scatter({ count: 10, area: [-10, 1040, 210, 1110], scale: [1, 1.4] }, wheat),
  scatter({ count: 12, area: [1660, 1030, 1930, 1110], scale: [1, 1.4], seed: 2 }, wheat),
  flowers({ count: 14, area: [220, 1060, 1660, 1090], colors: ['#f0544f', '#6fa8f5', '#ffffff'], seed: 4 }),
);
