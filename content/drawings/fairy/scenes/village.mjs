// A village under the castle hill. The pumpkin carriage rides off along its cobbled road.
import * as kit from '../../kit/landscape.mjs';
import { arch, castle, cottage } from '../buildings.mjs';
import { Snow, Wood, form } from '../paint.mjs';

const { bush, circle, cloud, ellipse, hill, path, placed, rect, repeat, scatter, shadow, stroke, tree, vertical } = kit;

const windmill = placed(
  { x: 1340, y: 610, scale: 0.8 },
  form('M-66 0L-42-190H42L66 0Z', '#fff3e6', 12),
  form('M-54-186Q0-290 54-186Z', '#f08a7a', 6),
  path(arch(0, 0, 40, 60), '#c9966e'),
  repeat(4, (i) => placed({ y: -190, turn: 25 + i * 90 }, rect(0, -150, 42, 116, 5, Snow), stroke('M0 0V-152M0-112H40M0-74H40', '#c9966e', 6))),
  circle(0, -190, 11, Wood),
);

function bunting([left, top], [right, bottom], sag) {
  const at = (t) => ({ x: left + (right - left) * t, y: top + (bottom - top) * t + sag * 4 * t * (1 - t) });
  const colors = ['#ff6f91', '#ffd84a', '#5fd0c0', '#b183f5'];
  return [
    stroke(`M${left} ${top}Q${(left + right) / 2} ${(top + bottom) / 2 + 2 * sag} ${right} ${bottom}`, Snow, 3),
    repeat(6, (i) => placed({ ...at((i + 1) / 7), turn: 24 - i * 7 }, path('M-15 0H15L0 36Z', colors[i % 4]))),
  ];
}

const house = (x, scale, colors) => [shadow({ x, y: 744, width: 360 * scale }), cottage({ x, y: 744, scale, ...colors })];

const road = [
  rect(0, 772, 1920, 236, 0, '#d9b98a'),
  rect(0, 782, 1920, 216, 0, vertical('#fae6bf', '#f2d5a3')),
  scatter({ count: 70, seed: 3, area: [0, 800, 1920, 980] }, ({ x, y, scale, pick }) => ellipse(x, y, 30 * scale, 10 * scale, pick(['#e8c894', '#fff1d6']))),
];

export default kit.svg(
  1920,
  1080,
  kit.sky(['#5fb8f7', '#b5e2ff', '#fff0dc'], 600),
  kit.sun({ x: 1760, y: 130, scale: 0.85 }),
  cloud({ x: 330, y: 170, scale: 0.8 }),
  cloud({ x: 1020, y: 120, scale: 0.6, shape: 1 }),
  kit.wisp({ x: 1450, y: 330 }),
  hill([540, 500, 560, 520, 490, 540], '#b8c9f0', '#d0e2f2'),
  hill([[0, 620], [500, 590], [960, 490], [1400, 590], [1920, 570]], '#bfe8a0', '#a3dc84'),
  path('M946 496H974C1060 560 900 590 1010 680H880C830 590 1010 560 946 496Z', '#f7e8c4'),
  castle({ x: 960, y: 504, scale: 0.66, roof: '#7fa3f5' }),
  windmill,
  [[760, 590], [806, 572], [1130, 572], [1180, 600]].map(([x, y], i) => tree({ x, y, scale: 0.2, color: '#7fc97f', seed: i + 1 })),
  hill([660, 650, 672, 655, 662], '#9bdc66', '#58b548', { rim: '#bdeb88' }),
  path('M890 668H1000L1100 790H800Z', '#f7e2b8'),
  kit.fence({ from: [1110, 748], to: [1480, 748], posts: 8, scale: 0.8 }),
  tree({ x: 1880, y: 740, scale: 1.15, fruit: '#f0544f' }),
  bunting([170, 330], [540, 430], 50),
  house(170, 1.1, {}),
  house(540, 0.84, { wall: '#ffe6ee', roof: '#9a7cf0', shutter: '#ff8fb0' }),
  house(1660, 0.98, { wall: '#fff8d6', roof: '#45b8b0', shutter: '#ff9f5a' }),
  bush({ x: 372, y: 756, scale: 0.5, fruit: '#ff9ec4' }),
  bush({ x: 720, y: 756, scale: 0.55, fruit: Snow, seed: 2 }),
  road,
  kit.tufts({ count: 30, area: [0, 1016, 1920, 1076] }),
  kit.flowers({ count: 30, seed: 5, area: [0, 1046, 1920, 1080], scale: [0.8, 1] }),
  bush({ x: 40, y: 1110, scale: 1.1, fruit: '#ffd84a' }),
  bush({ x: 1890, y: 1110, scale: 1.1, fruit: '#ff9ec4', seed: 4 }),
);
