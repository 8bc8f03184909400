// The props of the excavator game.
import { circle, painted, path, placed, rect, repeat, shadow, softPolygon, stroke, svg } from '../kit/landscape.mjs';
import { skip } from './machines.mjs';
import { BLUE, IRON, ORANGE, STEEL, YELLOW, beacon, dark, light, lorry, pane, panel, shine, tracks } from './parts.mjs';

const EARTH = '#c08a50';
const STONE = '#a9b0bd';

const stone = (at) =>
  placed(
    at,
    softPolygon([[-36, 8], [-24, -26], [10, -35], [36, -10], [30, 24], [-8, 35]], dark(STONE, 0.2), 10),
    softPolygon([[-34, 2], [-23, -25], [9, -33], [29, -12], [14, 12], [-14, 18]], STONE, 8),
    stroke('M-18-18l20-7', light(STONE, 0.55), 8),
  );

export const rock = svg(100, 100, stone({ x: 50, y: 50 }));

export const pile = svg(
  420,
  420,
  shadow({ x: 210, y: 398, width: 410, height: 36 }),
  painted(
    (fill) => path('M6 396Q90 290 150 176q56-90 116 0Q330 290 414 396q-204 22-408 0z', fill),
    EARTH,
    path('M214 110q60 150 80 310h136V110z', dark(EARTH, 0.14)),
    repeat(26, (i) => circle(40 + ((i * 137) % 340), 170 + ((i * 61) % 220), 3 + (i % 3), light(EARTH, 0.3))),
  ),
  [[206, 166, 0.7], [170, 232, 0.66], [244, 226, 0.74], [132, 304, 0.7], [284, 300, 0.66], [208, 296, 0.6], [176, 366, 0.8], [76, 372, 0.66], [262, 374, 0.6], [340, 370, 0.7]].map(([x, y, scale], i) =>
    stone({ x, y, scale, turn: i * 14 - 30 }),
  ),
);

// The arm's shoulder is at (220, 108), on top of the mast behind the cab.
export const body = svg(
  400,
  400,
  shadow({ x: 200, y: 378, width: 396, height: 34 }),
  panel('M184 230l14-124a22 22 0 0 1 44 0l24 124z', ORANGE, 400),
  stroke('M330 210v-56l12-10', IRON, 14),
  rect(110, 282, 180, 26, 0, IRON),
  beacon(120, 112),
  panel('M26 288v-70l26-90q5-16 22-16h94q18 0 18 18v72h164q28 0 28 28v58z', YELLOW, 262),
  pane('M78 134h86v86H54z', 106, 176),
  repeat(4, (i) => stroke(`M${286 + i * 19} 222v26`, dark(YELLOW, 0.35), 7)),
  shine('M204 220h50'),
  tracks(30, 298, 340, 80),
);

// A length of the arm, with its joints 0.073 of its width from each end.
const segment = (color, thickness) =>
  svg(
    400,
    80,
    panel(`M29 14L200 ${40 - thickness}L371 16a24 24 0 0 1 0 48H29a25 25 0 0 1 0-50z`, color, 54),
    stroke('M90 40h110', IRON, 15),
    stroke('M200 40h104', light(STEEL), 9),
    [29, 371].map((x) => [circle(x, 40, 15, IRON), circle(x, 40, 6, STEEL)]),
  );

export const boom = segment(YELLOW, 37);
export const stick = segment(YELLOW, 27);

// It opens upwards and hangs from (146, 42).
export const bucket = svg(
  200,
  200,
  repeat(3, (i) => softPolygon([[24 + i * 24, 112], [8 + i * 28, 78], [44 + i * 24, 104]], light(STEEL), 3)),
  panel('M18 104l96-4l14-62q20-22 40 0q40 70 16 122q-20 40-72 34Q50 176 18 104z', IRON, 170),
  stroke('M24 106l92-4', STEEL, 10),
  shine('M166 100q8 40-14 60'),
  circle(146, 42, 9, STEEL),
);

export const truck = svg(420, 336, shadow({ x: 210, y: 290, width: 410, height: 30 }), placed({ x: 10 }, lorry(BLUE, skip(ORANGE))));
