// A spaceport by the sea at sunrise. Rockets roll in from the left along the rails and are fuelled from the pump beside the pad.
import {
  bush, circle, cloud, ellipse, farBird, flowers, glow, hill, mountain, palm, path, placed, rect, repeat, ripples,
  shadow, sky, starfield, stroke, svg, tufts, vertical, wisp,
} from '../../kit/landscape.mjs';
import { badge, ball, blue, box, gleam, orange, oval, red, sky as ice, slate, solid, steel, white, yellow } from '../toy.mjs';

const PAD = { x: 768, y: 884 };

const dawn = [
  sky(['#4a74dc', '#7fb4f4', '#f6c4d8', '#ffe2ae'], 640),
  starfield({ count: 36, area: [0, 0, 1920, 170], seed: 2 }),
  glow({ x: 430, y: 620, radius: 420, color: '#fff2c0' }),
  wisp({ x: 820, y: 130, scale: 1.1, opacity: 0.3 }),
  cloud({ x: 130, y: 500, scale: 0.8, shade: '#ffd5dc' }),
  cloud({ x: 1830, y: 170, scale: 0.9, shape: 1, shade: '#dcd8fa' }),
  cloud({ x: 620, y: 520, scale: 0.5, shape: 2, shade: '#ffd5dc' }),
  farBird({ x: 500, y: 460, scale: 0.8 }),
  farBird({ x: 560, y: 430, scale: 0.6 }),
];

const coast = [
  mountain({ x: 1180, y: 630, scale: 0.42, color: '#b5a6dc' }),
  mountain({ x: 1620, y: 630, scale: 0.62, color: '#a69ad8' }),
  rect(0, 616, 1920, 90, 0, vertical('#9fd8f2', '#58b4e8')),
  ripples({ count: 14, area: [0, 624, 1000, 670], scale: [0.4, 0.7], seed: 3 }),
  hill([694, 684, 690, 672, 644, 626, 630], '#a6dc84', '#5cb85a', { rim: '#f6e6b0' }),
  palm({ x: 70, y: 716, scale: 0.34 }),
  palm({ x: 150, y: 712, scale: 0.25, mirror: true }),
];

const controlTower = placed(
  { x: 1770, y: 720 },
  shadow({ width: 280 }),
  solid('M-42-270H42L58 0H-58Z', white, 12, rect(-70, -200, 140, 34, 0, red.base), rect(-70, -130, 140, 34, 0, red.base)),
  solid(box(-120, -70, 240, 72, 16), white, 8),
  repeat(4, (i) => rect(-98 + 52 * i, -50, 38, 28, 8, ice.base)),
  stroke('M0-370V-420', steel.dark, 7),
  ball(0, -424, 11, red),
  solid('M-96-350H96L76-280H-76Z', ice, 6, stroke('M-34-350L-28-280M34-350L28-280', white.base, 6)),
  solid(box(-86, -286, 172, 26, 12), white, 5),
  solid('M-108-346Q0-410 108-346Q108-338 98-338H-98Q-108-338-108-346Z', red, 6),
);

const apron = [
  path('M-20 776H1660Q1780 776 1820 830L1940 990V1046H-20Z', '#8f96ba'),
  path('M-20 770H1660Q1780 770 1820 824L1940 976V1034H-20Z', vertical('#c4c6de', '#a9aed0')),
  stroke('M-20 1014H1940', '#ffe27a', 8, { strokeDasharray: '70 50' }),
  repeat(11, (i) => path(`M${56 * i} 860h22l-12 50h-22Z`, '#9095ba')),
  stroke('M-10 870H560M-10 898H560', slate.base, 8),
];

const gantry = placed(
  { x: 1050, y: 836 },
  shadow({ width: 190 }),
  stroke(repeat(6, (i) => `M-40 ${-88 * i}l80-88h-80l80 88`).join(''), red.dark, 7),
  stroke('M-42 0V-530M42 0V-530', red.base, 14),
  [-350, -530].map((y) => [
    stroke(`M-92 ${y}v-32H58v32M-54 ${y}v-32M-16 ${y}v-32M22 ${y}v-32`, white.base, 5),
    solid(box(-100, y - 4, 166, 18, 7), yellow, 4),
  ]),
  stroke('M0-560V-610', steel.light, 6),
  ball(0, -616, 12, red),
  solid(box(-64, -22, 128, 26, 8), steel, 5),
);

const pad = placed(
  PAD,
  shadow({ y: 34, width: 620, height: 110 }),
  path('M-250 0V24A250 56 0 0 0 250 24V0Z', slate.base),
  stroke('M-246 18A250 56 0 0 0 246 18', yellow.base, 17, { strokeDasharray: '34 30', strokeLinecap: 'butt' }),
  ellipse(0, -2, 250, 54, '#8a93bd'),
  ellipse(0, -2, 206, 41, 'none', { stroke: white.base, strokeWidth: 7 }),
  ellipse(0, -2, 96, 20, slate.base),
);

const drop = (at, color) => placed(at, path('M0-40C14-18 28-4 28 12A28 28 0 0 1-28 12C-28-4-14-18 0-40Z', color));

const fuelTank = placed(
  { x: 1510, y: 760 },
  shadow({ width: 280 }),
  stroke('M-84 0L-70-150M84 0L70-150M-80-20L76-90M80-20L-76-90', steel.dark, 11),
  stroke('M-150-60H-110Q-90-60-84-110', yellow.dark, 20),
  solid(oval(0, -190, 112), white, 16, path('M-120-214Q0-184 120-214V-154Q0-124-120-154Z', orange.base)),
  badge(0, -168, 24, white.base),
);

// The hose leaves the socket at (1344, 583), and the nozzle rests on the hook at (1267, 497).
const pump = placed(
  { x: 1350, y: 790 },
  shadow({ width: 200 }),
  stroke('M-50-268H-92V-286', slate.base, 12),
  solid(box(-62, -350, 124, 340, 30), blue, 10, rect(-70, -150, 140, 96, 0, white.base)),
  gleam('M-46-306Q-46-334-22-336', 6),
  ball(0, -290, 32, white),
  stroke('M0-286L14-304', red.base, 6),
  drop({ y: -100, scale: 0.9 }, ice.dark),
  ball(-6, -207, 22, steel),
  circle(-6, -207, 11, slate.dark),
  solid(box(-80, -24, 160, 28, 10), slate, 5),
);

const verge = [
  tufts({ count: 26, area: [0, 1058, 1920, 1084], seed: 4 }),
  flowers({ count: 12, area: [200, 1066, 1700, 1086], scale: [0.6, 0.8], seed: 7 }),
  bush({ x: 40, y: 1110, scale: 0.9, fruit: '#ff9ec4' }),
  bush({ x: 1890, y: 1106, scale: 0.9, seed: 3 }),
];

export default svg(
  1920,
  1080,
  dawn,
  coast,
  controlTower,
  bush({ x: 1900, y: 770, scale: 0.5 }),
  bush({ x: 1190, y: 740, scale: 0.4, seed: 5 }),
  fuelTank,
  apron,
  pump,
  gantry,
  pad,
  verge,
);
