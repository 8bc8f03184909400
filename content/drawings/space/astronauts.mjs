// Children and pets in space suits.
import { circle, clipped, ellipse, path, placed, rect, stroke } from '../kit/svg.mjs';
import {
  badge, ball, blue, box, cheeks, dotEye, face, figure, gleam, green, ink, laugh, limb, orange, oval, pair, pink, red,
  sky, slate, solid, steel, teal, violet, white, yellow,
} from './toy.mjs';

const fringe = 'M-42-40H42V2Q30-4 24-17Q4-6-18-16Q-26-2-42 4Z';
const parting = 'M-42-40H42V16Q34-8 4-19Q-4-6-30-6Q-36 4-42 18Z';
const curls = [oval(-32, -10, 11), oval(-20, -22, 13), oval(0, -26, 13), oval(20, -22, 13), oval(32, -10, 11)].join('');

function helmet(at, trim, skin, hair, hairColor) {
  const visor = box(-36, -29, 72, 64, 30);
  return placed(
    at,
    pair(solid(box(38, -13, 16, 30, 7), trim, 3)),
    solid(oval(0, 0, 47, 45), white),
    path(box(-40, -33, 80, 72, 34), trim.base),
    clipped(path(visor), path(visor, skin), path(hair, hairColor), face({ y: 8, scale: 0.92 })),
    gleam('M-29-9Q-26-20-15-24', 4),
  );
}

const glove = (at, color) =>
  placed(at, solid(oval(-10, -6, 5, 7), color, 1.5), solid(oval(0, -9, 11, 12), color, 2.5), rect(-11.5, -1, 23, 7, 3.5, color.dark));

const boot = (at, color) =>
  placed(
    at,
    solid('M-13-6H12Q24 0 24 13Q24 18 18 18H-9Q-14 18-14 12Z', color, 2, rect(-20, 12, 50, 8, 0, slate.base)),
    rect(-14, -9, 28, 8, 4, color.dark),
  );

const torso = (suit, trim) => [
  solid(box(-29, -16, 58, 66, 20), suit, 5, rect(-30, 33, 60, 8, 0, trim.base)),
  solid(box(-16, 6, 32, 21, 6), slate, 2),
  circle(-8, 13, 3.2, red.light),
  circle(0, 13, 3.2, yellow.base),
  circle(8, 13, 3.2, green.base),
  rect(-10, 19.5, 20, 3, 1.5, sky.base),
  rect(-6, 31.5, 12, 11, 3, yellow.base),
  solid(box(-26, -14, 52, 14, 7), steel, 2),
];

const airTank = solid(box(-39, -18, 78, 54, 14), steel, 4);

const standingLegs = (suit, trim) => pair(limb('M14 44L17 78', suit, 25), boot({ x: 17, y: 84 }, trim));

export const waving = figure(
  airTank,
  standingLegs(white, blue),
  limb('M-24 4Q-44 14-47 34', white, 21),
  glove({ x: -47, y: 35, turn: 188 }, blue),
  limb('M24 4Q54 4 66-22', white, 21),
  glove({ x: 67, y: -25, turn: 20 }, blue),
  torso(white, blue),
  helmet({ y: -52, turn: -5 }, blue, '#ffd3ae', fringe, '#8a5230'),
);

export const cheering = figure(
  airTank,
  pair(limb('M14 44L25 78', orange, 25), boot({ x: 26, y: 84 }, violet)),
  pair(limb('M24 4Q54 0 68-26', orange, 21), glove({ x: 69, y: -29, turn: 24 }, violet)),
  torso(orange, violet),
  stroke('M0-96V-107', steel.dark, 4),
  ball(0, -110, 6.5, red),
  helmet({ y: -52 }, violet, '#b9784c', curls, '#3b2420'),
);

export const withFlag = figure(
  placed(
    { x: -36 },
    solid(
      'M70-104Q90-112 108-102T146-102V-54Q126-44 108-54T70-56Z',
      violet,
      4,
      placed({ x: 107, y: -79, turn: -20 }, ball(0, 0, 14, yellow), stroke('M-16-5C-44 10 44 10 16-5', pink.light, 4)),
    ),
    limb('M70-106V99', steel, 7),
    ball(70, -110, 7, yellow),
    airTank,
    standingLegs(white, red),
    limb('M-24 4Q-52 12-38 34', white, 21),
    limb('M24 4Q42 20 58 14', white, 21),
    glove({ x: 60, y: 13, turn: 75 }, red),
    torso(white, red),
    helmet({ y: -52, turn: 4 }, red, '#f6c596', parting, '#2f2a3d'),
  ),
);

export const floating = figure(
  placed(
    { turn: 8 },
    airTank,
    limb('M-14 44Q-40 54-34 76', white, 25),
    boot({ x: -33, y: 81, turn: -18, mirror: true }, pink),
    limb('M14 44Q22 64 44 70', white, 25),
    boot({ x: 49, y: 72, turn: -62 }, pink),
    pair(limb('M24 4Q48 12 68-2', white, 21), glove({ x: 70, y: -4, turn: 55 }, pink)),
    torso(white, pink),
    helmet({ y: -54, turn: -8, scale: 1.08 }, pink, '#ffdcbc', parting, '#e8802c'),
  ),
);

export const jetPack = figure(
  placed(
    { turn: -10 },
    pair(
      solid('M34 40Q34 66 62 84Q70 58 55 40Z', orange, 3, path('M39 40Q40 56 54 67Q58 52 50 40Z', yellow.light)),
      solid(box(32, 30, 24, 14, 4), slate, 2),
      solid(box(28, -22, 32, 58, 15), red, 4),
    ),
    pair(limb('M13 44L13 76', teal, 24), boot({ x: 13, y: 82, turn: 14, scale: 0.9 }, yellow)),
    limb('M-24 4Q-50 6-72 0', teal, 21),
    glove({ x: -74, y: -1, turn: -72 }, yellow),
    limb('M24 2Q64 0 80-30', teal, 21),
    glove({ x: 81, y: -33, turn: 25 }, yellow),
    torso(teal, yellow),
    helmet({ y: -54, turn: 8, scale: 1.08 }, yellow, '#d39a6a', fringe, '#33262a'),
  ),
);

const bubble = (at, ...head) =>
  placed(
    at,
    circle(0, 0, 55, sky.light),
    circle(0, 0, 53, 'none', { stroke: sky.base, strokeWidth: 4 }),
    head,
    gleam('M-44-12Q-40-34-20-42', 5),
    solid(box(-32, 44, 64, 15, 7.5), red, 3),
  );

const fur = { light: '#fff3df', base: '#e9a95c', dark: '#cc8540' };

export const dog = figure(
  limb('M62 34Q88 26 86-4', fur, 13),
  solid(box(6, -2, 52, 26, 12), red, 4, rect(22, -4, 7, 30, 0, yellow.base)),
  [-8, 36].map((x) => [stroke(`M${x} 56V82`, white.dark, 21), solid(box(x - 17, 78, 29, 18, 8), { base: blue.dark, dark: '#2050aa' }, 2)]),
  [-32, 58].map((x) => [limb(`M${x} 50V84`, white, 23), solid(box(x - 19, 82, 32, 19, 9), blue, 3)]),
  solid(box(-48, 14, 120, 56, 27), white, 6, rect(22, 10, 10, 70, 0, blue.base), badge(-6, 46, 13, orange.base)),
  bubble(
    { x: -32, y: -34, turn: -8 },
    solid(oval(0, 4, 33, 34), fur, 3, path('M-5-32H5Q4 0 20 14V40H-20V14Q-4 0-5-32Z', fur.light)),
    pair(solid('M16-28Q42-32 45 0Q46 18 36 16Q26 8 26-10Z', { base: '#94552e', dark: '#764022' }, 2)),
    dotEye(-14, -2, 5.5),
    dotEye(14, -2, 5.5),
    laugh(0, 19, 9),
    ellipse(0, 12, 7.5, 5.5, ink),
  ),
);

export const cat = figure(
  placed(
    { turn: -16 },
    limb('M18 58Q64 76 72 46T92 18', orange, 13),
    pair(limb('M14 56L24 80', violet, 21), ball(27, 88, 13, white), limb('M20 24L52 22', violet, 19), ball(60, 20, 12, white)),
    solid(box(-28, 6, 56, 64, 24), violet, 5, badge(0, 42, 15, yellow.base)),
    bubble(
      { y: -42 },
      pair(solid('M8-20L29-38Q33-39 34-34L34-2Z', orange, 2, path('M18-20L29-30V-12Z', pink.light))),
      solid(oval(0, 8, 38, 31), orange, 3, stroke('M-9-22V-13M0-22V-10M9-22V-13', orange.dark, 4), ellipse(0, 24, 17, 13, fur.light)),
      cheeks(25, 17, 6),
      dotEye(-16, 4, 6),
      dotEye(16, 4, 6),
      laugh(0, 20, 7),
      path('M-5 12H5L0 18Z', pink.dark),
      pair(stroke('M32 12L45 9M32 19L44 21', '#ffffff', 2)),
    ),
  ),
);
