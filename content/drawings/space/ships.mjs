// Rockets and other craft. Those that stand have their nozzle at the middle of their bottom edge.
import { circle, ellipse, path, placed, rect, repeat, stroke } from '../kit/svg.mjs';
import {
  badge, ball, blue, box, dotEye, figure, gleam, green, laugh, limb, orange, oval, pair, pink, porthole, red, sky,
  slate, solid, steel, teal, violet, white, yellow,
} from './toy.mjs';

const nozzle = (x, y, half) =>
  solid(`M${x - half * 0.7} ${y - 24}h${half * 1.4}L${x + half} ${y - 4}q0 4-4 4H${x - half + 4}q-4 0-4-4Z`, slate, 3);

/** A stripe that bends around a round hull. */
const band = (y, height, color) => solid(`M-58 ${y}Q0 ${y + 16} 58 ${y}v${height}Q0 ${y + height + 16}-58 ${y + height}Z`, color, 2);

export const redRocket = figure(
  pair(solid('M30 16Q72 38 68 100Q66 108 60 101Q48 78 24 72Z', red, 4)),
  nozzle(0, 102, 22),
  solid('M0-110C44-72 54 0 28 82H-28C-54 0-44-72 0-110Z', white, 8, band(-120, 56, red), band(56, 30, red), band(46, 6, yellow)),
  gleam('M-18-72Q-12-86-4-94', 4, red.light),
  porthole(0, -18, 25, blue),
  solid('M0 26Q10 60 3 96Q0 100-3 96Q-10 60 0 26Z', red, 3),
);

export const shuttle = figure(
  pair(
    solid(
      'M24-24Q34 20 78 56Q86 64 86 78Q86 86 78 86H24Z',
      white,
      4,
      path('M62 30L96 60V90H68Z', blue.base),
      rect(20, 77, 70, 10, 0, blue.dark),
    ),
  ),
  pair(badge(48, 58, 12, yellow.dark)),
  nozzle(-16, 104, 13),
  nozzle(16, 104, 13),
  solid(
    'M0-108C22-104 32-66 32-30V78Q32 88 22 88H-22Q-32 88-32 78V-30C-32-66-22-104 0-108Z',
    white,
    7,
    band(-124, 32, slate),
    band(-22, 6, red),
  ),
  solid('M-21-54Q-16-70 0-70T21-54Q22-44 14-46Q0-50-14-46Q-22-44-21-54Z', sky, 2, stroke('M-7-72V-46M7-72V-46', white.base, 2.5)),
  porthole(0, 12, 13, steel),
  solid('M0 34Q9 62 4 92H-4Q-9 62 0 34Z', blue, 3),
);

export const boosterRocket = figure(
  pair(
    nozzle(45, 104, 14),
    solid('M56 46L76 78V92L56 84Z', violet, 3),
    solid('M45-26Q62-8 62 16V86H28V16Q28-8 45-26Z', white, 5, rect(20, -30, 50, 30, 0, violet.base), rect(20, 66, 50, 8, 0, violet.base)),
  ),
  nozzle(0, 106, 21),
  stroke('M0-96V-108', steel.dark, 4),
  ball(0, -110, 5, red),
  solid('M0-100Q30-78 30-44V86H-30V-44Q-30-78 0-100Z', orange, 7, band(-124, 52, violet), band(22, 26, white)),
  gleam('M-22-48V14', 4, orange.light),
  porthole(1, -40, 16, white),
  porthole(1, -2, 16, white),
  badge(0, 43, 10, violet.base),
);

export const roundRocket = figure(
  pair(
    limb('M36 44L62 68L66 94', steel, 9),
    solid('M48 104Q50 88 66 88T84 104Z', pink, 3),
    solid('M44-16Q80-8 82 34Q66 22 44 26Z', pink, 4),
  ),
  nozzle(0, 100, 24),
  stroke('M0-80V-98', steel.dark, 5),
  badge(0, -102, 16, yellow.base),
  solid('M0-86C34-76 56-38 56 6C56 48 38 80 0 80S-56 48-56 6C-56-38-34-76 0-86Z', teal, 8, band(-100, 40, yellow), band(36, 15, yellow)),
  gleam('M-45 4Q-45-22-36-40', 5),
  porthole(0, -6, 30, white),
  [-26, 0, 26].map((x) => circle(x, x ? 50 : 52, 3.5, orange.dark)),
);

export const rocketInFlight = placed(
  { x: 6, y: -6, turn: 48 },
  solid(
    'M-18 56Q-34 92 0 132Q34 92 18 56Z',
    orange,
    4,
    path('M-11 56Q-19 84 0 108Q19 84 11 56Z', yellow.base),
    ellipse(0, 68, 7, 17, yellow.light),
  ),
  pair(solid('M28-4Q64 14 60 68Q58 74 53 69Q42 50 22 46Z', yellow, 4)),
  nozzle(0, 66, 21),
  solid('M0-116C44-84 50-20 27 52H-27C-50-20-44-84 0-116Z', red, 7, band(-128, 48, white), band(22, 11, white)),
  gleam('M-29-16Q-32-42-25-62', 4, red.light),
  porthole(0, -34, 23, white),
);

export const flyingRocket = figure(rocketInFlight);

export const saucer = figure(
  solid(oval(0, 30, 46, 20), slate, 3),
  ellipse(0, 40, 28, 7, sky.light),
  solid('M-52-6C-56-84 56-84 52-6Z', { base: sky.light, dark: sky.base }, 5),
  pair(stroke('M9-40L15-51', green.dark, 3), circle(16, -52, 4, pink.base)),
  solid(oval(0, -20, 28, 23), green, 3),
  [dotEye(-11, -26, 6), dotEye(11, -26, 6), laugh(0, -17, 6)],
  gleam('M-42-26Q-38-46-22-54', 5),
  solid('M-52-16Q0 6 52-16Q112-6 112 12C112 44-112 44-112 12Q-112-6-52-16Z', violet, 5, path('M-116 8Q0 46 116 8V50H-116Z', violet.dark)),
  stroke('M-52-14Q0 6 52-14', white.base, 7),
  [-84, -46, 0, 46, 84].map((x) => ball(x, 14 - (x * x) / 800, 8, yellow)),
);

export const capsule = figure(
  stroke('M-76-34L-10 38M-26-34L-4 38M26-34L4 38M76-34L10 38', white.dark, 4),
  solid(
    'M-80-32C-80-128 80-128 80-32Q66-46 50-32Q34-46 17-32Q0-46-17-32Q-34-46-50-32Q-66-46-80-32Z',
    red,
    5,
    pair(path('M0-106Q50-92 50-28H17Q18-84 0-106Z', white.base)),
  ),
  solid(box(-13, 28, 26, 14, 4), steel, 2),
  solid('M-18 38H18L44 90H-44Z', white, 6),
  solid('M-46 86H46Q52 106 0 108Q-52 106-46 86Z', orange, 4),
  porthole(0, 64, 16, blue),
);

const solarPanel = (x, y) =>
  solid(
    box(x - 17, y, 34, 62, 5),
    blue,
    3,
    stroke(`M${x} ${y}v62${repeat(3, (i) => `M${x - 17} ${y + 15.5 * (i + 1)}h34`).join('')}`, blue.light, 2),
  );

export const orbiter = figure(
  placed(
    { turn: -16 },
    limb('M-96 0H96', steel, 10),
    pair(stroke('M76-20V20', yellow.dark, 6), solarPanel(76, -74), solarPanel(76, 12)),
    stroke('M0-56V-76', steel.dark, 4),
    ball(0, -78, 6, red),
    solid(box(-18, -60, 36, 124, 15), white, 5, rect(-20, -46, 40, 7, 0, red.base), rect(-20, 44, 40, 7, 0, red.base)),
    solid(box(-48, -15, 96, 30, 10), yellow, 4),
    solid(oval(0, 0, 32), white, 5),
    porthole(0, 0, 21, red),
  ),
);
