// A house going up under a tower crane. The excavator game digs along the front of the site.
import { circle, cloud, ellipse, hill, patches, path, pebbles, placed, rect, repeat, rock, shadow, sky } from '../../kit/landscape.mjs';
import { stroke, sun, svg, tree, tufts, vertical } from '../../kit/landscape.mjs';
import { barrier, sign, skyline, trafficCone } from '../town.mjs';

const GROUND = 660;

const bricks = (columns, rows) =>
  repeat(rows, (row) =>
    repeat(columns - row, (i) => rect(i * 42 + row * 21, -20 - row * 21, 39, 18, 3, (i + row) % 3 ? '#e88a68' : '#d97556')),
  );

function storey(level) {
  const bay = (i) => {
    const walled = level + i < 4;
    return placed(
      { x: i * 130 },
      walled && [rect(0, -120, 130, 120, 0, '#f2b08e'), rect(36, -92, 62, 60, 6, '#bfe6f7', { stroke: '#fff6e6', strokeWidth: 7 })],
      level + i === 4 && placed({ x: 8 }, bricks(3, 3)),
    );
  };
  return placed(
    { y: -level * 130 },
    repeat(4, bay),
    repeat(5, (i) => rect(i * 130 - 8, -124, 16, 124, 0, '#d5d9e2')),
    rect(-22, -136, 564, 18, 5, '#bcc3d1'),
  );
}

const scaffold = [
  stroke('M548 0v-300M636 0v-300M548-10l88-110M548-140l88-110', '#8fa6c4', 7),
  [-130, -260].map((y) => rect(534, y, 118, 12, 4, '#d9a566')),
];

const building = placed(
  { x: 1220, y: GROUND - 6 },
  repeat(5, (i) => stroke(`M${i * 130 - 4}-396v-34M${i * 130 + 4}-396v-42`, '#b07a62', 4)),
  repeat(3, storey),
  scaffold,
);

const zigzag = (count, across, along) => repeat(count, (i) => (i % 2 ? along(-across) : along(across))).join('');

const crane = placed(
  { x: 900, y: GROUND },
  stroke(`M-26 0v-520M26 0v-520M-26 0${zigzag(10, 52, (x) => `l${x}-52`)}`, '#ffb72e', 9),
  stroke('M-190-560L0-636L600-560', '#7d8b96', 4),
  stroke('M-26-520L0-636L26-520', '#ffb72e', 9),
  stroke(`M-210-522H760l-36-38H-210zM-210-560${zigzag(26, 38, (y) => `l36 ${y}`)}`, '#ffb72e', 8),
  rect(-204, -530, 96, 66, 8, '#aab3c4'),
  rect(-34, -516, 96, 72, 14, '#f0645a'),
  rect(8, -504, 44, 36, 7, '#c4ecfb'),
  stroke('M190-516v110l-60 54M190-406l60 54', '#55666f', 4),
  rect(164, -524, 52, 20, 6, '#55666f'),
  circle(190, -408, 11, '#f0645a'),
  rect(96, -354, 188, 28, 4, '#e2574c'),
  repeat(5, (i) => circle(118 + i * 36, -340, 5, '#ffb0a0')),
  rect(-60, -34, 120, 38, 6, '#aab3c4'),
);

const hoarding = repeat(15, (i) => [
  rect(i * 84 - 10, GROUND - 110, 80, 110, 5, i % 2 ? '#7cc9a8' : '#96d6b8'),
  rect(i * 84 - 10, GROUND - 92, 80, 12, 0, '#ffffff', { opacity: 0.6 }),
]);

const pipes = placed(
  { x: 130, y: 704 },
  shadow({ width: 230, height: 26 }),
  [[-62, -31], [0, -31], [62, -31], [-31, -85], [31, -85]].map(([x, y]) => circle(x, y, 25, '#6f7890', { stroke: '#dde1ea', strokeWidth: 12 })),
);

const spade = path('M-3-26h6v26h11v14q-14 20-28 0V0h11zM-10-30h20v6h-20z', '#5a4a40');
const tyreMarks = (d) => stroke(d, '#b9854e', 16, { strokeDasharray: '7 15', strokeLinecap: 'butt', opacity: 0.4 });

export default svg(
  1920,
  1080,
  sky(['#43aef0', '#a5e0f8', '#eafaf0']),
  sun({ x: 1810, y: 100, scale: 0.6 }),
  cloud({ x: 110, y: 130, scale: 0.7, shape: 2 }),
  cloud({ x: 700, y: 380, scale: 0.5, shape: 1 }),
  skyline({ y: 600, height: 250, color: '#c3e2f0', seed: 8 }),
  skyline({ y: 640, height: 190, color: '#aed3e8', seed: 5 }),
  tree({ x: 70, y: 640, scale: 0.62, color: '#6cc070' }),
  tree({ x: 1130, y: 640, scale: 0.55, color: '#6cc070', seed: 3 }),
  hoarding,
  hill([652, 646, 654, 648], '#f0d09a', '#d49f62', { rim: '#f7e0b4' }),
  patches({ count: 14, area: [0, 720, 1920, 1060], color: '#f9e2b4', seed: 4 }),
  rect(1190, GROUND - 8, 700, 26, 10, vertical('#bcc3d1', '#a3abbd')),
  building,
  crane,
  tyreMarks('M0 850Q700 900 1920 880'),
  tyreMarks('M0 896Q700 946 1920 926'),
  pipes,
  path('M380 690q50-90 110-96q50-4 130 96z', '#e6b873'),
  path('M490 594q50-4 130 96h-90q4-60-40-96z', '#d9a55e'),
  shadow({ x: 1085, y: 704, width: 210, height: 22 }),
  placed({ x: 1000, y: 704 }, bricks(4, 3)),
  sign({ x: 720, y: 690, color: '#ffd23f', height: 150, symbol: placed({ y: 3, turn: 25 }, spade) }),
  pebbles({ count: 26, area: [20, 730, 1900, 1070], seed: 6, color: '#d9c09a' }),
  ellipse(860, 1030, 110, 18, '#b4dcea'),
  stroke('M800 1028h50m20 6h36', '#ffffff', 5, { opacity: 0.8 }),
  barrier({ x: 1720, y: 1060 }),
  trafficCone({ x: 1520, y: 1064 }),
  trafficCone({ x: 620, y: 1060 }),
  rock({ x: 40, y: 1090, scale: 0.8, color: '#c4ad94' }),
  tufts({ count: 5, area: [110, 1066, 460, 1084] }),
);
