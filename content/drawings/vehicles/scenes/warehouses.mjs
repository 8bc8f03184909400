// A goods yard in the afternoon sun. The cars of the car wash stop in the middle of it.
import { bush, circle, cloud, ellipse, farBird, lit, painted, patches, path, placed, rect, repeat, shaded, shadow } from '../../kit/landscape.mjs';
import { sky, softPolygon, stroke, sun, svg, tufts, vertical } from '../../kit/landscape.mjs';
import { barrel, crate, drain, skyline, trafficCone } from '../town.mjs';

const YARD = 660;

const shutter = (x, open, color) =>
  placed(
    { x },
    rect(-84, -190, 168, 190, 8, '#fff6e6'),
    rect(-72, -178, 144, 178, 3, '#5a5470'),
    open && [crate({ x: -30, scale: 0.6 }), crate({ x: 34, scale: 0.5 })],
    rect(-72, -178, 144, open ? 76 : 178, 3, color),
    repeat(open ? 3 : 8, (i) => stroke(`M-70 ${-158 + i * 20}h140`, shaded(color, 0.12), 3)),
    circle(0, -208, 9, '#fff2a8'),
    path('M-18-210a18 16 0 0 1 36 0z', '#5a6a80'),
  );

function warehouse({ x, outline, roof, color, doors, windows }) {
  return placed(
    { x, y: YARD },
    painted(
      (fill) => path(outline, fill),
      vertical(lit(color, 0.12), color),
      repeat(18, (i) => stroke(`M${-272 + i * 32} 0v-440`, shaded(color, 0.07), 4)),
      rect(-300, -30, 600, 30, 0, shaded(color, 0.16)),
    ),
    stroke(roof, shaded(color, 0.32), 20),
    windows,
    doors,
  );
}

const skylight = (x, y) => rect(x - 26, y, 52, 34, 6, '#c4ecfb', { stroke: '#fff6e6', strokeWidth: 6 });

const barn = warehouse({
  x: 290,
  color: '#f0907a',
  outline: 'M-250 0v-290L0-410l250 120V0z',
  roof: 'M-268-282L0-410l268 128',
  windows: [circle(0, -306, 44, '#fff6e6'), stroke('M0-334v28l20 12', '#5a5470', 7)],
  doors: [shutter(-112, true, '#dfe6ee'), shutter(112, false, '#dfe6ee')],
});

const works = warehouse({
  x: 850,
  color: '#7cc6cf',
  outline: 'M-270 0v-290l180-70v70l180-70v70l180-70V0z',
  roof: 'M-276-288l186-72v70l180-70v70l180-70',
  windows: repeat(6, (i) => skylight(-210 + i * 84, -268)),
  doors: [shutter(-120, false, '#ffdf8a'), shutter(120, true, '#ffdf8a')],
});

const hangar = warehouse({
  x: 1310,
  color: '#f7cf72',
  outline: 'M-156 0v-220a156 110 0 0 1 312 0V0z',
  roof: 'M-160-216a160 114 0 0 1 320 0',
  windows: skylight(0, -282),
  doors: shutter(0, false, '#9db8ec'),
});

const container = (x, y, color) =>
  placed(
    { x, y },
    rect(-95, -84, 190, 84, 6, color),
    repeat(8, (i) => stroke(`M${-74 + i * 21}-70v56`, shaded(color, 0.14), 6)),
  );

const gantry = placed(
  { x: 1700, y: YARD },
  stroke('M-196 0l16-440M196 0l-16-440M-182-360l70-80M182-360l-70-80', '#6f8fd6', 20),
  stroke('M-8-430v70l-60 40M8-430v70l60 40', '#55666f', 4),
  rect(-226, -476, 452, 46, 10, '#5c7cc8'),
  repeat(8, (i) => path(`M${-200 + i * 52}-438l16-30h20l-16 30z`, '#ffd23f')),
  rect(-40, -440, 80, 34, 8, '#f0544f'),
  container(0, -238, '#7ed08a'),
  container(-92, 0, '#b79af0'),
  container(100, 0, '#ff9d5c'),
  container(70, -86, '#6fbdf5'),
);

const waterTower = placed(
  { x: 600, y: 420 },
  stroke('M-44 60l12-190M44 60L32-130M-36-110L40-20M36-110L-40-20', '#b9b4d6', 8),
  rect(-56, -220, 112, 96, 14, '#cfc8e8'),
  softPolygon([[-62, -220], [0, -256], [62, -220]], '#aaa3cf'),
);

export default svg(
  1920,
  1080,
  sky(['#6fb8f2', '#bfe2fb', '#ffe9c4'], 560),
  sun({ x: 130, y: 130, scale: 0.7 }),
  cloud({ x: 420, y: 120, scale: 0.7, shape: 1 }),
  cloud({ x: 1640, y: 120, scale: 0.8 }),
  [[760, 90], [810, 130]].map(([x, y]) => farBird({ x, y })),
  skyline({ y: 640, height: 330, color: '#cfd3ee', seed: 3 }),
  waterTower,
  rect(0, YARD - 10, 1920, 440, 0, vertical('#d9d2cc', '#b4b0bc')),
  patches({ count: 12, area: [0, 720, 1920, 1060], color: '#efe8e0', seed: 2 }),
  rect(0, YARD, 1920, 46, 0, vertical([0, '#3a3560', 0.2], [1, '#3a3560', 0])),
  repeat(7, (i) => stroke(`M${60 + i * 300} 716l${(i - 3) * 26} 90`, '#fff3c4', 8, { opacity: 0.8 })),
  stroke('M0 716H1920', '#ffd23f', 8, { opacity: 0.8 }),
  barn,
  works,
  hangar,
  gantry,
  shadow({ x: 130, y: 700, width: 260, height: 26 }),
  [[70, 700], [162, 700], [112, 614]].map(([x, y]) => crate({ x, y, scale: 0.86 })),
  barrel({ x: 1140, y: 690, scale: 0.8, color: '#4f9be8' }),
  barrel({ x: 1196, y: 700, scale: 0.8, color: '#f0645a' }),
  bush({ x: 560, y: 684, scale: 0.45 }),
  drain({ x: 760, y: 1000, color: '#8d8b9c' }),
  ellipse(1560, 1010, 130, 22, '#a9dcf5'),
  stroke('M1490 1006h60m24 8h40', '#ffffff', 5, { opacity: 0.8 }),
  trafficCone({ x: 560, y: 1056 }),
  trafficCone({ x: 900, y: 1066, scale: 1.05 }),
  bush({ x: 1890, y: 1110, fruit: '#ffe066' }),
  tufts({ count: 4, area: [1660, 1066, 1790, 1084] }),
);
