// The sun, the moon, stars and planets, all with faces.
import { circle, clipped, ellipse, path, placed, rect, stroke } from '../kit/svg.mjs';
import {
  badge, blue, burst, dotEye, face, figure, gleam, green, orange, oval, pink, red, sky, smile, solid, teal, violet,
  yellow,
} from './toy.mjs';

/** A ball of radius 100 whose markings share its shade. */
export const globe = (color, ...markings) => [
  clipped(
    circle(0, 0, 100),
    rect(-101, -101, 202, 202, 0, color.base),
    markings,
    path(`M-120-120H120V120H-120Z${oval(-11, -9, 101)}`, '#3a2080', { fillRule: 'evenodd', opacity: 0.2 }),
  ),
  gleam('M-78-34Q-66-64-38-77', 8),
];

export const wave = (y, color, width) => stroke(`M-110 ${y}q28 12 55 4t55 0t55 2t55-8`, color, width);

export const pit = (x, y, r, color) => [
  circle(x, y, r, color.dark),
  clipped(circle(x, y, r), circle(x + r * 0.25, y + r * 0.25, r, color.light, { opacity: 0.45 })),
];

/** A planet inside a ring that is turned by `turn` degrees. */
export function ringed({ turn, size, ring, drop = 24 }, ...planet) {
  const half = (sweep) =>
    placed(
      { turn },
      [[ring.base, 15], [ring.light, 4]].map(([color, width]) => stroke(`M-104 0A104 ${drop} 0 0 ${sweep} 104 0`, color, width)),
    );
  return [half(1), placed({ scale: size }, ...planet), half(0)];
}

export const continents = [
  path('M-70-80Q-30-96-14-74Q-4-56-28-50Q-44-46-50-30Q-62-14-78-26Q-100-30-104-50Z', green.base),
  path('M30-92Q80-90 104-40Q108 0 84 2Q66 0 68-22Q66-40 44-40Q20-44 30-62Q16-78 30-92Z', green.base),
  path('M-74 34Q-52 30-42 50Q-20 58-26 78Q-30 104-56 96Q-92 60-74 34Z', green.base),
  path('M30 62Q48 44 70 50Q84 66 56 88Q24 94 30 62Z', green.base),
];

const beaming = (blush) => face({ y: 4, scale: 1.9 }, blush);

export const earth = figure(globe({ base: '#45aef5' }, continents), beaming());

export const redPlanet = figure(
  globe(
    { base: '#f7724f' },
    [[34, -62, 17], [70, -26, 10], [-60, 52, 15], [-16, -72, 8], [14, 74, 11], [62, 52, 8]].map(([x, y, r]) => pit(x, y, r, red)),
  ),
  beaming('#ffd0a8'),
);

export const stripedPlanet = figure(
  globe(
    { base: '#ffd9a0' },
    wave(-78, orange.base, 18),
    wave(-48, '#e98556', 15),
    wave(52, orange.base, 16),
    wave(80, '#e98556', 15),
    ellipse(46, 58, 20, 12, red.base),
  ),
  beaming(),
);

export const candyPlanet = figure(
  globe(
    pink,
    wave(-74, pink.light, 22),
    wave(70, violet.base, 30),
    badge(52, -42, 13, yellow.light),
    badge(-30, 72, 11, yellow.light),
    badge(30, 74, 8, yellow.light),
  ),
  beaming(red.light),
);

export const ringedPlanet = figure(
  ringed(
    { turn: -16, size: 0.68, ring: violet, drop: 34 },
    globe(yellow, wave(-74, orange.base, 16), wave(76, orange.base, 18)),
    face({ x: -3, y: -20, scale: 1.7, turn: -12 }),
  ),
);

export const icePlanet = figure(
  ringed(
    { turn: -68, size: 0.7, ring: pink, drop: 44 },
    globe(teal, wave(-70, teal.light, 18), wave(66, teal.light, 14)),
    face({ x: -22, y: -4, scale: 1.55 }),
  ),
);

export const sun = figure(
  solid(burst(12, 122, 72, 0.3), orange, 4),
  solid(oval(0, 0, 72), yellow, 7),
  gleam('M-55-24Q-46-48-24-56', 7),
  face({ y: 2, scale: 1.55 }),
);

export const crescent = figure(
  solid(
    'M18-100C-44-104-92-56-92 2C-92 62-44 102 10 102C48 102 78 82 94 52Q96 42 86 46C22 70-30-20 22-88Q28-98 18-100Z',
    yellow,
    7,
    pit(-44, -52, 9, yellow),
    pit(20, 80, 8, yellow),
  ),
  gleam('M-78-18Q-74-42-60-58', 6),
  ellipse(-58, 30, 11, 8, red.light, { opacity: 0.7 }),
  dotEye(-62, 6, 9),
  dotEye(-28, 2, 9),
  placed({ x: -36, y: 28, turn: -8 }, smile(0, 0, 12)),
);

export const star = figure(
  placed({ y: 8, turn: -8 }, solid(burst(5, 122, 60, 0.3), yellow, 8), gleam('M-16-52L-4-78', 7), face({ y: 2, scale: 1.5 })),
);

export const comet = figure(
  placed(
    { x: -48, y: 40, turn: -38 },
    solid('M0-48Q70-62 136-46Q146-42 136-36L108-24L172-6Q180 0 172 6L108 22L132 34Q142 42 130 44Q70 60 0 48Z', blue, 4),
    path('M0-38Q56-44 96-32L72-16L132 0L72 16L92 30Q56 42 0 38Z', sky.base),
    path('M0-24Q50-20 90 0Q50 20 0 24Z', sky.light),
  ),
  placed({ x: -48, y: 40, scale: 0.5 }, globe(orange, pit(40, -60, 14, orange), pit(-30, 70, 11, orange)), beaming(red.light)),
);
