// The folk of other worlds, and their pets. Faces sit high, so that they show over the rim of a crater.
import { circle, ellipse, path, placed, rect, repeat, stroke } from '../kit/svg.mjs';
import {
  badge, ball, blue, box, burst, cheeks, dotEye, face, figure, gleam, green, laugh, limb, orange, oval, pair, pink, red,
  roundEye, sky, smile, solid, teal, violet, white, yellow,
} from './toy.mjs';

const hand = (at, color) => placed(at, stroke('M0 0L-9-9M0 0V-13M0 0L9-9', color.base, 7.5), circle(0, 0, 8, color.base));
const foot = (x, y, color, half = 20) =>
  solid(`M${x - half} ${y}c0-24 ${2 * half}-24 ${2 * half} 0q0 4-5 4h${10 - 2 * half}q-5 0-5-4Z`, color, 3);
const spots = (color, ...list) => list.map(([x, y, r]) => circle(x, y, r, color));
const tooth = (x, y) => rect(x - 4, y - 4, 8, 12, 3, '#ffffff');

export const greenAlien = figure(
  pair(limb('M20-66Q24-88 40-96', green, 7), ball(43, -98, 11, yellow)),
  pair(limb('M13 60L15 88', violet, 18), foot(20, 98, yellow, 18)),
  limb('M-20 26Q-42 34-46 52', green, 12),
  hand({ x: -47, y: 56, turn: 190 }, green),
  limb('M20 26Q50 34 62 14', green, 12),
  hand({ x: 64, y: 10, turn: 25 }, green),
  solid('M-20 8H20Q34 44 28 64Q0 78-28 64Q-34 44-20 8Z', violet, 5, badge(0, 44, 14, yellow.base)),
  solid('M0-76C40-76 62-56 60-30C58-2 26 20 0 20S-58-2-60-30C-62-56-40-76 0-76Z', green, 6),
  gleam('M-47-44Q-42-60-24-65', 6, green.light),
  cheeks(36, -11, 8),
  dotEye(-23, -32, 14),
  dotEye(23, -32, 14),
  laugh(0, -9, 12),
);

export const cyclops = figure(
  limb('M0-70Q-4-88 8-98', violet, 8),
  ball(11, -101, 11, pink),
  pair(limb('M24 64V86', violet, 20), foot(29, 98, violet, 22)),
  pair(limb('M48 10Q74 8 80-16', violet, 14), hand({ x: 81, y: -20, turn: 12, scale: 1.1 }, violet)),
  solid(
    'M0-76C38-76 50-40 58 10C66 58 40 78 0 78S-66 58-58 10C-50-40-38-76 0-76Z',
    violet,
    7,
    ellipse(0, 58, 34, 28, violet.light),
    spots(violet.dark, [-46, 28, 5], [-42, 43, 3.5], [44, 26, 4]),
  ),
  gleam('M-36-42Q-30-60-16-66', 5, violet.light),
  roundEye(0, -34, 25),
  cheeks(34, -6, 8),
  laugh(0, 0, 19, tooth(-7, 2), tooth(7, 2)),
);

export const threeEyes = figure(
  pair(limb('M24-14Q34-44 50-60', sky, 12), ball(53, -66, 21, sky), roundEye(53, -66, 16)),
  limb('M0-20V-76', sky, 12),
  ball(0, -84, 22, sky),
  roundEye(0, -84, 17),
  pair(limb('M50 26Q72 32 80 50', sky, 16)),
  solid(
    'M0-40C44-40 58 0 60 44Q62 68 74 82C82 98 56 102 46 92Q32 106 16 94Q0 106-16 94Q-32 106-46 92C-56 102-82 98-74 82Q-62 68-60 44C-58 0-44-40 0-40Z',
    sky,
    6,
    ellipse(0, 54, 32, 28, sky.light),
    spots(blue.base, [-46, 52, 6], [-50, 72, 4], [46, 58, 6], [50, 76, 3.5]),
  ),
  gleam('M-42-4Q-36-22-22-29', 5),
  cheeks(33, -2, 8),
  laugh(0, -14, 20, tooth(8, -12)),
);

export const octopus = figure(
  pair(
    limb('M34 14Q70 36 84 14T96-14', pink, 17),
    limb('M26 24Q40 78 66 82T84 58', pink, 19),
    limb('M10 26Q8 72 18 88Q26 96 34 92', pink, 19),
  ),
  pair(spots(pink.light, [48, 66, 3.5], [60, 80, 3.5], [74, 78, 3], [68, 24, 3], [82, 15, 3])),
  limb('M0-78V-96', teal, 6),
  badge(0, -102, 17, yellow.base),
  solid(
    'M0-82C40-82 58-54 56-24C54 6 40 28 0 28S-54 6-56-24C-58-54-40-82 0-82Z',
    pink,
    6,
    spots(pink.dark, [22, -66, 6], [36, -55, 4], [8, -72, 3]),
  ),
  gleam('M-44-44Q-38-64-20-71', 6),
  solid(box(-42, 16, 84, 18, 9), teal, 3, spots(yellow.light, [-24, 24, 3.5], [0, 24, 3.5], [24, 24, 3.5])),
  roundEye(-20, -34, 16),
  roundEye(20, -34, 16),
  cheeks(38, -12, 7, pink.dark),
  laugh(0, -11, 12),
);

export const furball = figure(
  pair(solid('M26-50Q48-64 44-96Q46-102 52-97Q80-66 52-34Z', yellow, 3, stroke('M42-72L68-76M34-58L66-56', yellow.dark, 4))),
  pair(limb('M26 60L30 88', orange, 15), foot(36, 98, teal, 23)),
  pair(limb('M60 14Q84 26 86 46', orange, 14), hand({ x: 86, y: 50, turn: 175 }, orange)),
  placed({ y: 2 }, solid(burst(15, 82, 64, 0.55), orange, 6, ellipse(0, 46, 34, 24, orange.light))),
  roundEye(-22, -24, 19),
  roundEye(22, -22, 15),
  cheeks(44, 0, 8, red.light),
  laugh(0, 2, 21, tooth(-11, 4), tooth(11, 4)),
);

export const longEars = figure(
  limb('M20 70Q66 84 66 48', yellow, 8),
  ball(66, 42, 11, pink),
  pair(solid('M30-58Q64-96 106-88Q108-44 42-22Z', yellow, 4, path('M46-50Q68-80 95-79Q92-52 48-35Z', pink.base))),
  pair(limb('M14 68V88', yellow, 16), foot(20, 98, red, 18), limb('M22 24L46 44', yellow, 13)),
  solid(oval(0, 44, 32, 38), yellow, 4, path('M-40 48H-17V30H17V48H40V90H-40Z', blue.base), pair(circle(10, 37, 3, white.base))),
  stroke('M0-70Q-2-86-12-88M0-70Q6-90 16-86', orange.base, 6),
  solid(oval(0, -30, 50, 44), yellow, 5),
  gleam('M-36-46Q-30-60-16-65', 5),
  dotEye(0, -48, 7),
  face({ y: -24, scale: 1.3 }),
);

export const snail = figure(
  limb('M-62-4Q-76-26-80-48', teal, 8),
  limb('M-46-4Q-40-30-40-56', teal, 8),
  solid('M-54-18C-28-18-24 6-22 34H60Q84 46 104 44Q104 72 66 72H-42C-76 72-84 44-84 14C-84-6-72-18-54-18Z', teal, 6),
  solid(oval(28, 2, 54), violet, 7),
  stroke('M30 4c-12-2-10-20 4-20c24 0 26 38-4 40c-38 2-44-50-8-60', violet.light, 7),
  badge(58, 26, 9, yellow.base),
  badge(56, -26, 7, yellow.base),
  [ball(-82, -56, 17, teal), roundEye(-82, -56, 13), ball(-40, -64, 17, teal), roundEye(-40, -64, 13)],
  placed({ x: -55, y: 10 }, cheeks(19, 2, 6), laugh(0, 0, 11)),
);

export const hopper = figure(
  pair(limb('M14-42Q12-74 34-78Q50-78 46-64', red, 6), ball(45, -60, 8, yellow)),
  pair(limb('M40 18Q78-22 82 10L78 58', red, 11), foot(82, 72, yellow, 18), limb('M20 40L24 62', red, 11), foot(26, 72, yellow, 16)),
  solid(oval(0, 2, 54, 50), red, 6, ellipse(0, 46, 32, 20, orange.light)),
  gleam('M-42-14Q-36-32-20-39', 5, red.light),
  roundEye(-18, -10, 16),
  roundEye(18, -10, 16),
  laugh(0, 11, 11, tooth(0, 10)),
);

export const chick = figure(
  [-28, 0, 28].map((turn) => placed({ y: -40, turn }, limb('M0 0V-40', blue, 5), solid(oval(0, -48, 9, 13), pink, 2))),
  pair(limb('M18 60V86', orange, 8), stroke('M6 92H34M18 84V92', orange.base, 9)),
  pair(solid('M40-4Q68-8 90-30Q98-10 86 2Q94 14 76 22Q76 38 44 36Z', violet, 4)),
  solid('M0-52C34-52 54-14 54 22C54 54 30 70 0 70S-54 54-54 22C-54-14-34-52 0-52Z', blue, 6, ellipse(0, 50, 32, 26, sky.light)),
  gleam('M-36-14Q-30-32-18-40', 5, blue.light),
  roundEye(0, -14, 21),
  cheeks(32, 12, 8),
  solid('M-13 13Q0 5 13 13Q6 28 0 28T-13 13Z', yellow, 2),
);

export const jellyfish = figure(
  placed(
    { turn: 12 },
    [-42, -14, 14, 42].map((x, i) => {
      const drop = i % 3 ? 34 : 26;
      return [limb(`M${x} 10q-14 ${drop / 2} 0 ${drop}t0 ${drop}`, green, 11), ball(x, 14 + 2 * drop, 9, yellow)];
    }),
    pair(limb('M20-64L30-86', teal, 6), ball(32, -90, 9, pink)),
    solid('M0-72C46-72 68-36 68 6H-68C-68-36-46-72 0-72Z', teal, 7, spots(teal.light, [26, -54, 6], [42, -40, 4])),
    repeat(6, (i) => solid(oval(-60 + 24 * i, 8, 15, 12), green, 3)),
    gleam('M-52-26Q-44-52-22-60', 6),
    cheeks(36, -16, 8),
    roundEye(-18, -32, 13),
    roundEye(18, -32, 13),
    smile(0, -15, 9),
  ),
);
