// The props of the space mini-games. Those drawn in greys are tinted by their game.
import { blur, circle, clipped, ellipse, path, placed, radial, rect, repeat, stroke, svg, vertical } from '../kit/svg.mjs';
import { globe, pit } from './heavens.mjs';
import {
  badge, box, burst, face, figure, gleam, orange, oval, pair, pink, red, slate, solid, steel, violet, white, yellow,
} from './toy.mjs';

const grey = { light: '#ffffff', base: '#fafafa', dark: '#d6d6d6' };
const darkGrey = { base: '#b0b0b0', dark: '#909090' };

const apple = [
  path('M0-14C16-26 32-12 26 8C21 26 8 28 0 24C-8 28-21 26-26 8C-32-12-16-26 0-14Z', darkGrey.base),
  path('M1-18Q2-34 18-33Q17-18 1-18Z', darkGrey.dark),
  gleam('M-17 0Q-17-9-10-10', 4),
];

const tubeBody = 'M-20-76H20Q44-70 46-46L58 92H-58L-46-46Q-44-70-20-76Z';

export const foodTube = figure(
  stroke(`${tubeBody}${box(-23, -112, 46, 34, 8)}${box(-62, 88, 124, 24, 7)}`, '#8a8a8a', 7),
  solid(box(-23, -112, 46, 38, 8), darkGrey, 4, stroke('M-11-106V-84M0-106V-84M11-106V-84', grey.dark, 4)),
  solid(tubeBody, grey, 10, path('M-60 58Q-30 44 0 58T60 58V96H-60Z', grey.dark)),
  circle(-1, -4, 39, grey.light),
  placed({ x: -1, y: -3 }, apple),
  solid(
    box(-62, 88, 124, 24, 7),
    darkGrey,
    3,
    repeat(8, (i) => rect(-51 + 14 * i, 93, 4, 14, 2, grey.dark)),
  ),
);

const starOutline = burst(5, 122, 58, 0.3);

export const litStar = figure(placed({ y: 6 }, solid(starOutline, { base: '#ffffff', dark: '#ffd98a' }, 9)));

export const starPlace = figure(
  placed({ y: 6, scale: 0.88 }, path(starOutline, '#9fb4ff', { opacity: 0.3 }), stroke(starOutline, '#dfe8ff', 10)),
);

// The crater and its front rim share one canvas, so that the rim lies exactly over the crater's near half.
const mouth = oval(200, 62, 152, 38);

const mound = [
  solid('M26 62Q22 116 2 136C-6 192 406 192 398 136Q378 116 374 62Z', { base: '#9470d6', dark: '#7654ba' }, 12),
  stroke('M70 104Q66 128 54 146M142 120L136 158M250 120L256 160M324 104Q330 128 342 146', '#7654ba', 7, { opacity: 0.7 }),
  solid(oval(200, 62, 176, 54), { base: '#dcc6ff', dark: '#bda0f0' }, 5),
];

export const crater = svg(400, 180, mound, clipped(path(mouth), path(mouth, '#6a48ae'), ellipse(200, 84, 146, 40, '#2c1a62')));

export const craterRim = svg(400, 180, clipped(path('M0 62H48A152 38 0 0 0 352 62H400V180H0Z'), mound));

export const landingPad = svg(
  300,
  130,
  ellipse(150, 65, 130, 46, '#ffffff', { filter: blur(7) }),
  ellipse(150, 71, 126, 42, '#6f8fa8'),
  ellipse(150, 63, 126, 42, '#ffffff'),
  ellipse(150, 63, 106, 33, '#86b4d0'),
  ellipse(150, 63, 74, 22, 'none', { stroke: '#ffffff', strokeWidth: 7 }),
  ellipse(150, 63, 32, 10, '#ffffff'),
);

export const bootPrints = svg(
  100,
  56,
  placed(
    { x: 50, y: 28 },
    pair(path('M8-4C4-34 46-34 42-4Z', '#ffffff'), rect(9, 1, 32, 7, 3, '#ffffff'), path('M10 13H40C40 30 10 30 10 13Z', '#ffffff')),
  ),
);

export const gift = figure(
  pair(solid('M0-56C10-112 78-116 66-76Q58-54 0-56Z', yellow, 5, path('M14-62Q34-94 50-86Q50-68 14-62Z', orange.dark))),
  solid(box(-88, -30, 176, 140, 16), pink, 10, rect(-90, -30, 180, 30, 0, pink.dark), rect(-18, -30, 36, 150, 0, yellow.base)),
  pair(badge(53, 34, 19, white.base), badge(52, 80, 12, white.base)),
  solid(box(-102, -58, 204, 46, 14), violet, 6, rect(-21, -60, 42, 50, 0, yellow.base)),
  gleam('M-88-34Q-88-46-74-46H-50', 6),
  solid(oval(0, -64, 19, 15), yellow, 4),
);

export const sunBall = svg(
  200,
  200,
  placed(
    { x: 100, y: 100 },
    circle(0, 0, 99, radial([0.55, '#ffffe8'], [1, '#ffd860'])),
    gleam('M-78-34Q-66-64-38-77', 8),
    face({ y: 4, scale: 2 }, '#ff9ad0'),
  ),
);

export const littleMoon = svg(
  200,
  200,
  placed({ x: 100, y: 100 }, globe({ base: '#eef0fa' }, pit(30, -34, 26, white), pit(-38, 26, 22, white), pit(36, 46, 15, white))),
);

// Its tip is at the top right and the hose joins it at the bottom left; the game mirrors it.
export const fuelNozzle = figure(
  placed(
    { turn: 44 },
    solid(box(-11, -140, 22, 90, 6), steel, 4),
    solid(box(-17, -112, 34, 16, 6), yellow, 3),
    solid(box(-17, 96, 34, 46, 7), slate, 4),
    stroke('M20-10Q66-4 62 40T20 82', slate.base, 12),
    solid(
      'M-18-70H18Q34-62 34-36L25 96Q25 108 12 108H-12Q-25 108-25 96L-34-36Q-34-62-18-70Z',
      red,
      8,
      rect(-40, -34, 80, 16, 0, white.base),
    ),
    gleam('M-17 0L-13 70', 6, red.light),
  ),
);

export const fuelBar = svg(
  220,
  44,
  rect(0, 0, 220, 44, 22, grey.dark),
  rect(2, 2, 216, 34, 17, grey.base),
  stroke('M22 13H198', grey.light, 7),
);

const tongue = (scale, color) =>
  placed(
    { x: 60, y: 240, scale },
    path('M-30 0C-76-50-50-104-34-140L-26-116Q-20-180 0-238Q20-180 26-124L36-146C50-104 76-50 30 0Z', color),
  );

export const flame = svg(120, 240, tongue(1, '#ff7a2e'), tongue(0.72, '#ffd23c'), tongue(0.42, '#ffffff'));

const cone = 'M84 0H136L216 232A106 22 0 0 1 4 232Z';

export const beam = svg(
  220,
  256,
  path(cone, vertical([0, '#ffffff', 0.9], [1, '#ffffff', 0.35])),
  path('M100 0H120L160 240H60Z', vertical([0, '#ffffff', 0.7], [1, '#ffffff', 0])),
  clipped(
    path(cone),
    [56, 112, 168].map((y) => stroke(`M0 ${y - 14}Q110 ${y + 30} 220 ${y - 14}`, '#ffffff', 4, { opacity: 0.4 })),
  ),
  ellipse(110, 232, 104, 21, '#ffffff', { opacity: 0.45 }),
);
