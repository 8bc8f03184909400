// A filling station by the coast road at sunset. The pump of the fuel game stands on the free island at the left.
import { bush, circle, cloud, farBird, flowers, hill, mountain, palm, path, placed, rect, repeat, shadow, sky } from '../../kit/landscape.mjs';
import { stroke, sun, svg, tufts, vertical } from '../../kit/landscape.mjs';
import { fuelDrop, pumpBody } from '../fuel.mjs';
import { bunting, dashes, kerb, sign } from '../town.mjs';

const FORECOURT = 640;

const island = (x, y, width) => [
  shadow({ x, y: y + 18, width: width + 60, height: 26 }),
  rect(x - width / 2, y - 6, width, 26, 12, vertical('#fff6e6', '#d9c9bd')),
];

const pump = (x, color) => [
  island(x, 676, 190),
  placed({ x: x - 68, y: 676 - 207, scale: 0.52 }, stroke('M230 290q70 90 60-20t-30-110l-30-20', '#55606e', 14), pumpBody(color)),
];

const shop = placed(
  { x: 1660, y: FORECOURT },
  rect(-200, -250, 400, 250, 0, '#fff1dc'),
  rect(-200, -34, 400, 34, 0, '#ecd2bc'),
  rect(-216, -278, 432, 36, 12, '#27b0b4'),
  rect(-170, -176, 210, 122, 10, '#ffe9a0', { stroke: '#ffffff', strokeWidth: 8 }),
  repeat(6, (i) => rect(-152 + i * 30, -98 - (i % 2) * 10, 20, 40 + (i % 2) * 10, 6, ['#ff8a80', '#7ed0a0', '#8fbef5'][i % 3])),
  rect(76, -176, 92, 176, 10, '#bfe6f7', { stroke: '#27b0b4', strokeWidth: 9 }),
  circle(94, -84, 6, '#27b0b4'),
  repeat(10, (i) => path(`M${-200 + i * 40}-220h40v40a20 20 0 0 1-40 0z`, i % 2 ? '#ffffff' : '#ff7a70')),
);

const canopy = [
  [690, 1330].map((x) => [shadow({ x, y: 668, width: 100 }), rect(x - 17, 290, 34, 380, 6, '#fff6ec'), rect(x - 19, 590, 38, 80, 6, '#27b0b4')]),
  [820, 1010, 1200].map((x) => rect(x - 40, 308, 80, 18, 9, '#fff7c2')),
  rect(600, 226, 820, 90, 26, '#f0544f'),
  rect(600, 268, 820, 18, 0, '#fff6ec'),
  stroke('M636 244h200', '#ffffff', 8, { opacity: 0.4 }),
  circle(1010, 232, 76, '#fff6ec', { stroke: '#f0544f', strokeWidth: 12 }),
  placed({ x: 1010, y: 232, scale: 1.7 }, fuelDrop('#ffb020')),
];

const tyres = placed(
  { x: 1420, y: 684 },
  shadow({ width: 120 }),
  repeat(3, (i) => rect(-42 + (i % 2) * 6, -26 - i * 27, 84, 26, 12, '#6b6577')),
);

export default svg(
  1920,
  1080,
  sky(['#7fa8f0', '#e2bdf0', '#ffcfb0', '#ffeeb4'], 560),
  sun({ x: 330, y: 470, scale: 1.2, color: '#ffd066', rays: false }),
  [[240, 150, 0.9, 0], [760, 110, 0.55, 1], [1340, 120, 0.5, 2]].map(([x, y, scale, shape]) => cloud({ x, y, scale, shape, color: '#fff2f0', shade: '#f7c9dc' })),
  [[440, 300], [500, 260]].map(([x, y]) => farBird({ x, y })),
  mountain({ x: 1180, y: 560, scale: 0.5, color: '#d2b4e4' }),
  mountain({ x: 900, y: 560, scale: 0.36, color: '#dfc0e6' }),
  rect(0, 530, 1920, 120, 0, vertical('#9fd4ee', '#6cbce6')),
  repeat(4, (i) => stroke(`M${250 + i * 14} ${542 + i * 14}h${160 - i * 28}`, '#fff0b8', 6)),
  hill([612, 604, 580, 570, 560], '#a9d68e', '#8cc878'),
  palm({ x: 70, y: 650, scale: 0.72 }),
  palm({ x: 1900, y: 640, scale: 0.62, mirror: true }),
  rect(0, FORECOURT, 1920, 170, 0, vertical('#f0dfd2', '#e2cec6')),
  bush({ x: 560, y: 650, scale: 0.55, fruit: '#ff9ec4' }),
  shop,
  bunting([1416, 300], [1870, 364], 16),
  canopy,
  pump(880, '#4f9be8'),
  pump(1140, '#58bd6a'),
  tyres,
  island(400, 730, 300),
  sign({ x: 130, y: 750, scale: 0.9, symbol: placed({ scale: 0.9 }, fuelDrop('#ffffff')) }),
  rect(0, 790, 1920, 270, 0, vertical('#9a96b0', '#7f7d9c')),
  kerb(776, '#fff3e6'),
  dashes(905),
  hill([1056, 1056], '#7cc65c'),
  kerb(1040, '#fff3e6'),
  tufts({ count: 16, area: [0, 1076, 1920, 1090] }),
  flowers({ count: 12, area: [0, 1086, 1920, 1100], seed: 3 }),
);
