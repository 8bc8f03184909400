// The main menu's land, and the things that drift over it. Every screen shape shows the middle of the backdrop.
import * as kit from '../kit/landscape.mjs';

const { ellipse, path, rect, svg, vertical } = kit;
const [WIDTH, HEIGHT] = [1920, 1440];

const land = (skyline, top, bottom) => path(`${kit.curve(skyline)}V${HEIGHT}H0Z`, vertical(top, bottom));

const cottage = (at) =>
  kit.placed(
    at,
    kit.shadow({ width: 190 }),
    rect(28, -150, 22, 50, 4, '#c8553d'),
    rect(-62, -84, 124, 84, 8, '#fff3d9'),
    kit.softPolygon([[-74, -82], [0, -146], [74, -82]], '#ef6351', 8),
    path('M-38 0V-40A17 17 0 0 1 -4 -40V0Z', '#9a6538'),
    kit.circle(30, -46, 16, '#8fdcf7', { stroke: '#ffffff', strokeWidth: 5 }),
  );

const distance = [
  rect(0, 0, WIDTH, HEIGHT, 0, vertical([0, '#3fa5f2'], [0.25, '#7fcdfd'], [0.48, '#e6f8f6'])),
  kit.rainbow({ x: 960, y: 1130, radius: 800, band: 26, opacity: 0.8 }),
  kit.mountain({ x: 330, y: 760, scale: 0.75, color: '#a9c0ea', snow: '#ffffff' }),
  kit.mountain({ x: 1620, y: 750, scale: 0.6, color: '#b2c7ee', snow: '#ffffff' }),
  land([[0, 690], [420, 720], [900, 670], [1400, 715], [1920, 670]], '#b9e3b6', '#a5d9a0'),
  kit.treeline({ y: 752, left: 0, right: 640, size: 30, color: '#93cfa2' }),
  kit.treeline({ y: 748, left: 1260, right: 1920, size: 30, color: '#93cfa2', seed: 4 }),
  land([[0, 745], [480, 750], [960, 715], [1440, 748], [1920, 738]], '#b2e37c', '#55b84a'),
  cottage({ x: 1690, y: 790, scale: 0.9 }),
  kit.fence({ from: [40, 800], to: [360, 785], posts: 7, scale: 0.7 }),
];

const clearing = [
  ellipse(960, 950, 760, 262, '#d3f09a', { opacity: 0.55 }),
  ellipse(960, 950, 680, 222, '#e6f7b4', { opacity: 0.45 }),
];

const MIDDLE = [[330, 720, 1590, 1200]];
const front = [
  kit.tufts({ count: 70, area: [0, 820, WIDTH, HEIGHT], seed: 3, avoid: MIDDLE, scale: [0.7, 1.4] }),
  kit.flowers({ count: 60, area: [0, 850, WIDTH, HEIGHT], seed: 8, avoid: MIDDLE, scale: [0.7, 1.4] }),
  kit.tree({ x: 60, y: 1010, scale: 1.3, fruit: '#f0544f' }),
  kit.tree({ x: 1890, y: 990, scale: 1.15, color: '#5fbf5a', fruit: '#ffb7d5', seed: 5 }),
  kit.mushroom({ x: 300, y: 1140, scale: 1.1 }),
  kit.mushroom({ x: 372, y: 1160, scale: 0.7 }),
  kit.rock({ x: 1640, y: 1150, scale: 0.7 }),
  kit.bush({ x: 60, y: 1290, scale: 1.6, color: '#3f9f55', fruit: '#ffffff' }),
  kit.bush({ x: 1860, y: 1300, scale: 1.7, color: '#3f9f55', fruit: '#ffd23f', seed: 3 }),
];

export const backdrop = svg(WIDTH, HEIGHT, distance, clearing, front);
export const cloud = svg(400, 260, kit.cloud({ x: 200, y: 190 }));
export const sun = svg(
  200,
  200,
  kit.circle(100, 100, 96, kit.radial('#fff3a6', '#ffe066', '#ffc933')),
  [70, 130].map((x) => [ellipse(x, 92, 8, 11, '#7a4a1d'), kit.circle(x - 2, 88, 3, '#ffffff')]),
  [48, 152].map((x) => ellipse(x, 120, 16, 11, '#ff9d6b', { opacity: 0.6 })),
  kit.stroke('M78 122Q100 146 122 122', '#7a4a1d', 8),
);
export const sunRays = svg(
  200,
  200,
  kit.repeat(12, (i) => kit.placed({ x: 100, y: 100, turn: 30 * i }, kit.softPolygon([[-7, -72], [0, -92], [7, -72]], '#ffe066', 5))),
);
