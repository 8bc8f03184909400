// An airport with its terminal and tower. The cars of the traffic game queue on the road across the front.
import { bush, circle, cloud, flowers, hill, mountain, painted, path, placed, rect, repeat, shadow, sky } from '../../kit/landscape.mjs';
import { stroke, svg, treeline, tufts, vertical, wisp } from '../../kit/landscape.mjs';
import { dashes, kerb, sign, trafficCone } from '../town.mjs';

const APRON = 640;
const PLANE = 'M0-28q5 0 5 10v10l24 14v7L5 6v12l8 6v5L0 26l-13 3v-5l8-6V6l-24 7V6l24-14v-10q0-10 5-10z';

const terminal = placed(
  { x: 280, y: APRON },
  painted(
    (fill) => path('M0 0v-190q190-110 380-30t360-20V0z', fill),
    vertical('#8fd4f5', '#c9eefb'),
    [90, 330, 560].map((x) => path(`M${x} 0l130-300h50L${x + 50} 0z`, '#ffffff', { opacity: 0.35 })),
    repeat(11, (i) => stroke(`M${i * 74} 0v-300`, '#f7fbff', 7)),
    stroke('M0-120h740M0-6h740', '#f7fbff', 14),
  ),
  stroke('M-24-178q214-122 404-42t384-30', '#ff8a4c', 30),
  [185, 555].map((x) => [rect(x - 48, -92, 96, 92, 8, '#4f86c8'), stroke(`M${x}-88v86`, '#c9eefb', 4)]),
  circle(200, -280, 50, '#2f8ff0', { stroke: '#ffffff', strokeWidth: 8 }),
  placed({ x: 200, y: -280, turn: 45, scale: 1.15 }, path(PLANE, '#ffffff')),
);

const tower = placed(
  { x: 170, y: APRON },
  painted((fill) => path('M-60 0l18-360h84L60 0z', fill), '#fffaf2', rect(-70, -300, 140, 40, 0, '#ff8a4c'), rect(26, -360, 40, 360, 0, '#1d2a55', { opacity: 0.08 })),
  [-210, -140].map((y) => circle(0, y, 13, '#8fd4f5')),
  path('M-22 0v-46a22 22 0 0 1 44 0V0z', '#4f86c8'),
  stroke('M0-480v-66', '#7d8b96', 6),
  circle(0, -550, 10, '#f0544f'),
  path('M-76-380l-22-84h196l-22 84z', vertical('#5fb4ea', '#bfeafb')),
  stroke('M-76-380l-22-84M-26-380l-8-84M26-380l8-84M76-380l22-84', '#fffaf2', 7),
  rect(-90, -386, 180, 32, 14, '#fffaf2'),
  path('M-112-458q0-36 112-36t112 36z', '#ff8a4c'),
);

const windsock = placed(
  { x: 1790, y: 600 },
  stroke('M0 0v-170', '#8d9aa6', 7),
  painted((fill) => path('M4-174l106 22v20L4-126z', fill), '#ffffff', [4, 46, 88].map((x) => rect(x, -180, 22, 70, 0, '#ff6a3c'))),
);

const runway = [
  path('M1020 572H1920v44H960z', '#aab4cc'),
  stroke('M1110 594H1920', '#ffffff', 5, { strokeDasharray: '50 40' }),
  repeat(10, (i) => circle(1060 + i * 92, 568, 5, '#fff08a')),
];

export default svg(
  1920,
  1080,
  sky(['#3f96ee', '#8fd0fb', '#e6f7ff'], 560),
  wisp({ x: 1180, y: 70 }),
  cloud({ x: 440, y: 150, scale: 0.7 }),
  cloud({ x: 1830, y: 330, scale: 0.55, shape: 2 }),
  cloud({ x: 1180, y: 410, scale: 0.45, shape: 1 }),
  stroke('M1560 96q140-6 250-40', '#ffffff', 6, { opacity: 0.6 }),
  placed({ x: 1832, y: 48, turn: 72, scale: 0.7 }, path(PLANE, '#ffffff')),
  mountain({ x: 1340, y: 560, scale: 0.36, color: '#bfd0f0', snow: '#ffffff' }),
  mountain({ x: 1620, y: 560, scale: 0.5, color: '#adc2ea', snow: '#ffffff' }),
  treeline({ y: 550, size: 26, color: '#a0d4b0' }),
  hill([546, 546], '#c0e79a', '#7cc65c'),
  runway,
  windsock,
  rect(0, APRON - 6, 1920, 160, 0, vertical('#e6e8ee', '#cfd4e0')),
  stroke('M1060 640q60 80 260 86h600', '#ffd23f', 7),
  shadow({ x: 560, y: APRON + 4, width: 1060, height: 30 }),
  terminal,
  tower,
  [[60, 0.5], [275, 0.4]].map(([x, scale], seed) => bush({ x, y: APRON + 14, scale, seed })),
  [600, 700].map((x) => bush({ x, y: APRON + 12, scale: 0.36, fruit: '#ffe066' })),
  [1110, 1860].map((x) => trafficCone({ x, y: 760, scale: 0.7 })),
  rect(0, 790, 1920, 200, 0, vertical('#8f9ab2', '#7784a0')),
  kerb(776, '#f7f8fb'),
  dashes(862, { width: 8 }),
  hill([990, 990], '#8fd460', '#5fb84a'),
  kerb(976, '#f7f8fb'),
  sign({ x: 60, y: 1050, height: 150, symbol: placed({ turn: 45 }, path(PLANE, '#ffffff')) }),
  tufts({ count: 22, area: [0, 1026, 1920, 1080] }),
  flowers({ count: 20, area: [100, 1046, 1900, 1086], seed: 7 }),
  bush({ x: 1880, y: 1110, fruit: '#ff9ec4' }),
);
