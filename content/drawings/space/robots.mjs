// Robots, and the machines that drive and land on other worlds.
import { circle, ellipse, path, placed, rect, repeat, stroke } from '../kit/svg.mjs';
import {
  badge, ball, blue, box, cheeks, dotEye, face, figure, gleam, green, laugh, limb, orange, oval, pair, pink, porthole,
  red, roundEye, sky, slate, smile, solid, steel, teal, violet, white, yellow,
} from './toy.mjs';

const night = '#2c3563';
const claw = (at, color) => placed(at, limb('M-8-16A11 11 0 1 0 8-16', color, 8));
const hose = (line, width) => [
  stroke(line, steel.base, width),
  stroke(line, steel.dark, width, { strokeDasharray: '2.5 6', strokeLinecap: 'butt' }),
];
const happyEyes = (x, y, color) => pair(stroke(`M${x - 7} ${y}q7-13 14 0`, color, 5));

const wheel = (x, y, r, hub) => [
  circle(x, y, r - 2, 'none', { stroke: slate.dark, strokeWidth: 6, strokeDasharray: `${r * 0.3} ${r * 0.18}` }),
  solid(oval(x, y, r - 1.5), slate, 3),
  solid(oval(x, y, r * 0.52), hub, 2),
  circle(x, y, r * 0.18, hub.light),
];

export const tinRobot = figure(
  pair(hose('M18 58V86', 15), solid('M4 102V94Q4 82 20 82T42 98Q42 102 38 102Z', red, 3)),
  hose('M-36 6Q-62 10-64 38', 12),
  claw({ x: -64, y: 42, turn: 180 }, red),
  hose('M36 6Q66 12 70-16', 12),
  claw({ x: 70, y: -20, turn: 8 }, red),
  rect(-12, -22, 24, 18, 0, steel.dark),
  solid(box(-40, -10, 80, 72, 14), sky, 6, rect(-40, 50, 80, 14, 0, blue.base)),
  solid(box(-26, 2, 52, 40, 9), white, 3),
  path('M0 35C-24 20-12 4 0 15C12 4 24 20 0 35Z', red.base),
  stroke('M0-80V-98', steel.dark, 5),
  ball(0, -103, 9, red),
  pair(solid(box(38, -62, 16, 26, 6), yellow, 2)),
  solid(box(-44, -82, 88, 66, 18), sky, 6),
  gleam('M-36-62Q-36-74-24-75', 4),
  roundEye(-18, -55, 13),
  roundEye(18, -55, 13),
  cheeks(31, -36, 6),
  laugh(0, -37, 12),
);

export const wheelRobot = figure(
  wheel(0, 76, 27, teal),
  pair(hose('M34 8Q60 22 76 6', 10), claw({ x: 79, y: 3, turn: 48 }, teal)),
  solid('M-38-8H38Q48-8 46 6Q38 62 0 62T-46 6Q-48-8-38-8Z', yellow, 6, rect(-50, 40, 100, 8, 0, orange.base)),
  [red, teal, violet].map((color, i) => ball(-20 + 20 * i, 16, 7, color)),
  rect(-9, -22, 18, 15, 0, steel.dark),
  pair(stroke('M26-76L40-98', steel.dark, 4), ball(42, -101, 7, teal)),
  solid('M-54-34C-54-98 54-98 54-34Q54-18 38-18H-38Q-54-18-54-34Z', yellow, 5),
  path(box(-38, -64, 76, 38, 18), night),
  happyEyes(18, -45, teal.light),
  smile(0, -39, 7, teal.light),
  gleam('M-34-68Q-24-76-10-77', 4),
);

export const robotDog = figure(
  hose('M62 14Q86 4 84-24', 7),
  ball(84, -30, 10, yellow),
  [-14, 38].map((x) => [stroke(`M${x} 44V72`, steel.dark, 13), path(box(x - 17, 68, 28, 14, 7), red.dark)]),
  solid(box(-42, -2, 112, 54, 22), red, 6),
  solid(
    box(-4, 9, 42, 24, 7),
    white,
    2,
    [green, yellow, sky].map((color, i) => circle(6 + 11 * i, 20, 4, color.dark)),
  ),
  [-26, 56].map((x) => [hose(`M${x} 46V76`, 14), ball(x, 42, 12, steel), solid(box(x - 19, 72, 31, 16, 8), red, 3)]),
  placed(
    { x: -44, y: -32, turn: -8 },
    stroke('M0-32V-50', steel.dark, 4),
    ball(0, -53, 7, sky),
    solid(box(-24, 26, 54, 14, 7), yellow, 2),
    solid(box(-38, -34, 76, 66, 24), white, 5),
    pair(placed({ x: 36, y: -26, turn: -16 }, solid(box(-9, -6, 21, 48, 10), red, 3), circle(1, 4, 3.5, yellow.base))),
    dotEye(-15, -9, 7),
    dotEye(15, -9, 7),
    laugh(0, 13, 10),
    ellipse(0, 5, 8, 5.5, slate.dark),
  ),
);

export const drone = figure(
  placed(
    { turn: -8 },
    stroke('M0-40V-66', steel.dark, 7),
    pair(solid('M0-68Q40-88 74-74Q80-66 70-63Q36-58 0-68Z', orange, 3)),
    ball(0, -68, 9, red),
    pair(hose('M46 14Q72 20 74 44', 9), claw({ x: 74, y: 48, turn: 178, scale: 0.9 }, orange)),
    solid('M-14 60Q-14 82 0 96Q14 82 14 60Z', sky, 3, ellipse(0, 66, 6, 14, sky.light)),
    solid(box(-20, 48, 40, 16, 6), slate, 2),
    solid(oval(0, 4, 54, 52), green, 6),
    gleam('M-40-20Q-32-36-16-41', 5),
    path(box(-39, -20, 78, 50, 24), night),
    pair(ellipse(17, 0, 6.5, 9, sky.light)),
    smile(0, 13, 9, sky.light),
  ),
);

export const rover = figure(
  stroke('M60 4L72-40', steel.dark, 4),
  placed(
    { x: 73, y: -44, turn: 28 },
    stroke('M0 0V-20', steel.dark, 3),
    ball(0, -21, 4.5, red),
    solid('M-24-8H24Q18 10 0 10T-24-8Z', white, 3),
  ),
  limb('M-40 6L-34-24L-44-48', steel, 11),
  ball(-34, -22, 8, slate),
  placed(
    { x: -46, y: -64, turn: -6 },
    solid(box(-38, -23, 76, 46, 18), white, 4),
    cheeks(27, 12, 5),
    porthole(-16, -4, 14, orange),
    porthole(16, -4, 14, orange),
    dotEye(-16, -3, 6.5),
    dotEye(16, -3, 6.5),
    smile(0, 12, 6),
  ),
  placed(
    { x: 20, y: -8, turn: -8 },
    rect(-4, 0, 8, 16, 0, steel.dark),
    solid(box(-36, -8, 72, 13, 4), blue, 2, stroke('M-18-8V6M0-8V6M18-8V6', blue.light, 2)),
  ),
  solid('M-70 2H72Q84 2 82 14L78 34Q76 44 64 44H-62Q-76 44-80 32L-84 16Q-84 2-70 2Z', orange, 5, rect(-90, 10, 180, 7, 0, yellow.light)),
  ball(-82, 20, 8, yellow),
  limb('M-68 66L-36 34L0 66M-36 34H34L68 66', steel, 8),
  [-68, 0, 68].map((x) => wheel(x, 68, 25, yellow)),
);

export const buggy = figure(
  stroke('M82 10L90-66', steel.dark, 4),
  solid('M90-68L54-58L87-42Z', yellow, 2),
  solid(oval(-4, -8, 56, 58), { base: sky.light, dark: sky.base }, 5),
  solid(box(-28, 0, 48, 30, 12), orange, 3),
  solid(oval(-4, -22, 30, 28), white, 3),
  path(box(-28, -41, 48, 40, 19), '#ffd3ae'),
  face({ x: -4, y: -23, scale: 0.66 }),
  gleam('M-48-22Q-42-46-22-55', 5),
  solid('M-70 10H84Q100 10 100 28V42Q100 56 86 56H-90Q-104 56-104 44Q-102 14-70 10Z', violet, 6, rect(-110, 24, 220, 7, 0, violet.light)),
  ball(-96, 32, 9, yellow),
  badge(0, 42, 11, yellow.base),
  [-54, 56].map((x) => [limb(`M${x - 34} 54a35 35 0 0 1 68 0`, pink, 9), wheel(x, 62, 30, white)]),
);

export const lander = figure(
  pair(limb('M36 18L72 36L86 82M34 48L76 52', steel, 7), solid('M66 90Q68 78 86 78T106 90Q106 93 102 93H70Q66 93 66 90Z', red, 2)),
  solid('M-12 50H12L24 76H-24Z', slate, 4),
  stroke('M26-60L42-84', steel.dark, 4),
  placed({ x: 44, y: -87, turn: 35 }, solid('M-18-6H18Q14 9 0 9T-18-6Z', steel, 2), ball(0, -11, 4, red)),
  pair(solid(box(42, -34, 18, 26, 6), red, 3)),
  solid('M-24-68H24Q30-68 34-62L48-38Q50-34 50-28V12H-50V-28Q-50-34-48-38L-34-62Q-30-68-24-68Z', white, 6),
  porthole(0, -28, 25, blue),
  solid(box(-58, 6, 116, 48, 12), yellow, 6, stroke('M-30 6V54M30 6V54', yellow.dark, 3), gleam('M-49 32V17H-40', 4)),
  rect(-14, 12, 28, 36, 6, orange.dark),
  repeat(3, (i) => rect(-9, 18 + 10 * i, 18, 4, 2, yellow.light)),
);

export const sprout = figure(
  solid('M-54 50V-22C-54-92 54-92 54-22V50Z', { base: sky.light, dark: '#9edff8' }, 6),
  ball(0, -80, 10, teal),
  ellipse(0, 50, 44, 15, '#94552e'),
  limb('M0 42Q-6 10 0-14', green, 7),
  pair(solid('M0 30Q10 4 38 8Q32 36 0 30Z', green, 3)),
  placed(
    { y: -24 },
    repeat(7, (i) => placed({ turn: (360 / 7) * i }, solid(oval(0, -23, 10, 13), pink, 2))),
    circle(0, 0, 18, yellow.base),
    face({ y: -1, scale: 0.48 }),
  ),
  gleam('M-44 10V-24Q-42-52-22-62', 5),
  pair(solid(box(26, 78, 24, 16, 6), slate, 2)),
  solid(box(-66, 48, 132, 36, 14), teal, 5),
  [yellow, red, white].map((color, i) => ball(-26 + 26 * i, 65, 7, color)),
);
