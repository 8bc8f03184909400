// The props of the excavator game.
import { circle, painted, path, placed, rect, repeat, shadow, softPolygon, stroke, svg } from '../kit/landscape.mjs';
import { skip } from './machines.mjs';
import { BLUE, IRON, ORANGE, STEEL, YELLOW, beacon, dark, light, lorry, pane, panel, shine, tracks } from './parts.mjs';

const EARTH = '#a06a3c';
const STONE = '#a9b0bd';

const stone = (at) =>
  placed(
    at,
    softPolygon([[-36, 8], [-24, -26], [10, -35], [36, -10], [30, 24], [-8, 35]], dark(STONE, 0.34), 10),
    softPolygon([[-34, 2], [-23, -25], [9, -33], [29, -12], [14, 12], [-14, 18]], STONE, 8),
    stroke('M-18-18l20-7', light(STONE, 0.55), 8),
  );

// A few stones together, since a scoop lands in one spot and should still look like rubble.
export const rock = svg(
  100,
  100,
  [[25, 30, 0], [73, 26, 70], [28, 75, 150], [76, 72, 220], [50, 50, 20]].map(([x, y, turn]) => stone({ x, y, turn, scale: 0.54 })),
);

// Heaps of stones as [x, y, scale], each from its back to its front.
const HEAPS = [
  [[206, 176, 0.8], [164, 204, 0.7], [250, 206, 0.74], [208, 222, 0.84]],
  [[88, 338, 0.7], [56, 376, 0.66], [114, 378, 0.86]],
  [[322, 334, 0.8], [286, 380, 0.72], [354, 378, 0.78]],
  [[200, 384, 0.5], [150, 296, 0.42], [262, 290, 0.46]],
];

export const pile = svg(
  420,
  420,
  shadow({ x: 210, y: 398, width: 416, height: 36 }),
  painted(
    (fill) => path('M8 392q4-56 46-82q8-62 62-84q22-66 92-68q72 0 96 66q54 20 64 84q40 26 44 84q-202 30-404 0z', fill),
    EARTH,
    path('M250 150q56 90 40 150q30 60 0 120h140V150z', dark(EARTH, 0.14)),
    stroke('M78 300q12-42 50-56', light(EARTH, 0.3), 10),
    stroke('M150 346q40-26 92-8', dark(EARTH, 0.14), 8),
    repeat(26, (i) => circle(40 + ((i * 137) % 340), 170 + ((i * 61) % 220), 3 + (i % 3), light(EARTH, 0.3))),
  ),
  HEAPS.flat().map(([x, y, scale], i) => stone({ x, y, scale, turn: ((i * 37) % 90) - 45 })),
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
const segment = (color, bulge) =>
  svg(
    400,
    100,
    panel(`M29 22Q200 ${50 - bulge} 371 22a28 28 0 0 1 0 56Q200 ${50 + bulge} 29 78a28 28 0 0 1 0-56z`, color, 66),
    stroke('M90 50h110', IRON, 20),
    stroke('M200 50h104', light(STEEL), 11),
    [29, 371].map((x) => [circle(x, 50, 18, IRON), circle(x, 50, 7, STEEL)]),
  );

export const boom = segment(ORANGE, 66);
export const stick = segment(ORANGE, 50);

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
