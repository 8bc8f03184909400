// The living room of a space station, whose wide window looks out on the Earth.
import {
  circle, clipped, ellipse, glow, leaf, path, placed, rect, repeat, shadow, starfield, stroke, svg, vertical,
} from '../../kit/landscape.mjs';
import { continents, pit } from '../heavens.mjs';
import { farWorld, nebula } from '../scenery.mjs';
import { badge, ball, blue, box, gleam, green, orange, pink, red, sky, slate, solid, steel, teal, violet, white, yellow } from '../toy.mjs';

const FLOOR = 770;
const buttonColors = [red, yellow, green, sky, pink];

const wall = [
  rect(0, 0, 1920, FLOOR, 0, vertical('#56b4d8', '#8adbe0')),
  repeat(8, (i) => [
    rect(10 + 240 * i, 110, 220, 250, 26, '#ffffff', { opacity: 0.1 }),
    rect(10 + 240 * i, 380, 220, 250, 26, '#ffffff', { opacity: 0.1 }),
  ]),
  rect(0, 664, 1920, 106, 0, vertical('#58b2d2', '#4a9cc6')),
  rect(0, 652, 1920, 20, 0, '#ffb84d'),
  repeat(6, (i) => repeat(5, (k) => rect(470 + 170 * i + 18 * k, 700, 9, 42, 4.5, '#3a82b4'))),
];

const ceiling = [
  path('M0 0H1920V110Q960 40 0 110Z', '#3f8fc4'),
  path('M0 0H1920V92Q960 24 0 92Z', vertical('#c9d6ee', '#f3f6fc')),
  [[230, 62], [700, 42], [1220, 42], [1690, 62]].map(([x, y]) => [
    glow({ x, y: y + 20, radius: 170, opacity: 0.45 }),
    rect(x - 80, y - 15, 160, 30, 15, '#ffb84d'),
    rect(x - 70, y - 9, 140, 18, 9, '#fffbd8'),
  ]),
];

const pane = box(440, 140, 1040, 470, 200);

const outlook = [
  placed({ y: 14 }, stroke(pane, '#2f7fb4', 72, { opacity: 0.45 })),
  clipped(
    path(pane),
    rect(440, 140, 1040, 470, 0, vertical('#1b1a5e', '#4340a8')),
    nebula(700, 300, 340, 110, -18, '#a45ce0', 0.45),
    starfield({ count: 80, area: [440, 140, 1480, 600], seed: 4 }),
    farWorld(
      { x: 960, y: 250, scale: 0.36, color: '#f1ecdc' },
      [[30, -30, 24], [-36, 30, 18], [36, 50, 13]].map(([x, y, r]) => pit(x, y, r, white)),
    ),
    farWorld(
      { x: 960, y: 690, scale: 2.6, turn: 24, color: '#45aef5' },
      continents,
      stroke('M-30-34H16M-8-24H30M-4-86H14', '#ffffff', 6, { opacity: 0.85 }),
    ),
  ),
  stroke(pane, blue.dark, 56),
  placed({ y: -4 }, stroke(pane, blue.base, 44)),
  placed({ y: -3 }, stroke(pane, blue.light, 13, { strokeDasharray: '0.1 102.6' })),
];

const hatch = placed(
  { x: 1735, y: FLOOR },
  solid('M-140 0V-330A140 140 0 0 1 140-330V0Z', white, 10),
  solid('M-112 0V-326A112 112 0 0 1 112-326V0Z', orange, 10, rect(-120, -90, 240, 26, 0, yellow.base)),
  ball(0, -320, 62, white),
  circle(0, -320, 46, '#2a2a7c'),
  badge(-12, -330, 15, yellow.base),
  badge(20, -302, 8, white.base),
  circle(0, -180, 38, 'none', { stroke: white.base, strokeWidth: 12 }),
  stroke('M-36-180H36M0-216V-144', white.base, 9),
  ball(0, -180, 13, red),
  glow({ y: -505, radius: 70, color: green.light }),
  ball(0, -505, 18, green),
);

const desk = placed(
  { x: 190, y: FLOOR + 20 },
  shadow({ width: 400 }),
  rect(-16, -260, 32, 90, 0, steel.dark),
  solid(box(-135, -420, 270, 180, 28), white, 8),
  rect(-116, -402, 228, 140, 16, '#27306e'),
  [[36, teal], [58, violet]].map(([r, color]) => ellipse(-2, -332, r * 1.6, r * 0.9, 'none', { stroke: color.base, strokeWidth: 4 })),
  [ball(-2, -332, 18, yellow), ball(46, -350, 10, sky), ball(-78, -304, 12, pink)],
  solid(box(-145, -130, 290, 130, 16), violet, 10),
  [-70, 70].map((x) => [rect(x - 52, -84, 104, 62, 12, violet.dark), rect(x - 20, -60, 40, 10, 5, violet.light)]),
  solid('M-130-190H130Q142-190 146-178L164-124Q168-108 150-108H-150Q-168-108-164-124L-146-178Q-142-190-130-190Z', white, 8),
  buttonColors.map((color, i) => ball(-112 + 42 * i, -150, 15, color)),
  stroke('M112-146L126-206', slate.base, 9),
  ball(127, -212, 17, red),
);

const gardenShelf = placed(
  { x: 200, y: 290 },
  [-80, 0, 80].map((x, i) => [
    [-34, 0, 34].map((turn) => leaf({ x, y: -44, turn, scale: turn ? 0.62 : 0.85, color: i % 2 ? '#7fd048' : '#3fae5a' })),
    solid(`M${x - 30}-50h60l-9 50h-42Z`, [pink, yellow, red][i], 6),
  ]),
  solid(box(-140, -4, 280, 22, 11), white, 5),
);

const pipes = [[150, yellow], [200, pink]].map(([y, color], i) => {
  const run = `M1930 ${y}H${1660 - 50 * i}q${-50} 0 ${-50}-50V90`;
  return [
    stroke(run, color.dark, 28),
    placed({ y: -3, x: -2 }, stroke(run, color.base, 19)),
    rect(1790 - 70 * i, y - 20, 24, 40, 7, white.base),
  ];
});

const floor = [
  rect(0, FLOOR, 1920, 310, 0, vertical('#8f93dc', '#6c6cc4')),
  repeat(13, (i) => stroke(`M${160 * i} ${FLOOR}L${960 + (160 * i - 960) * 1.6} 1080`, '#5c5cb4', 4, { opacity: 0.5 })),
  [835, 930, 1050].map((y) => stroke(`M0 ${y}H1920`, '#5c5cb4', 4, { opacity: 0.5 })),
  rect(0, FLOOR - 8, 1920, 18, 0, white.dark),
  [[470, teal], [960, pink], [1450, yellow]].map(([x, color]) => [ellipse(x, 1000, 212, 50, '#5656ac'), ellipse(x, 990, 206, 48, color.base), ellipse(x, 988, 186, 39, '#a5a8ea')]),
];

const crate = (at, color) =>
  placed(
    at,
    shadow({ width: 200 }),
    solid(box(-75, -120, 150, 120, 18), color, 9, rect(-80, -96, 160, 12, 0, color.light)),
    badge(0, -44, 28, white.base),
  );

const airBottle = (at, color) =>
  placed(
    at,
    shadow({ width: 110 }),
    rect(-12, -196, 24, 30, 6, steel.light),
    solid(box(-36, -174, 72, 174, 32), color, 8, rect(-40, -110, 80, 26, 0, white.base)),
    gleam('M-20-128V-144', 7),
  );

export default svg(
  1920,
  1080,
  wall,
  pipes,
  ceiling,
  outlook,
  gardenShelf,
  hatch,
  floor,
  desk,
  airBottle({ x: 56, y: 1040 }, red),
  airBottle({ x: 136, y: 1064, scale: 0.85 }, teal),
  crate({ x: 1830, y: 1054 }, teal),
  crate({ x: 1842, y: 938, scale: 0.7 }, pink),
);
