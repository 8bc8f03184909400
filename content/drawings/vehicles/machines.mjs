// The machines of the building site and the farm.
import { circle, clipped, path, placed, rect, repeat, stroke, svg } from '../kit/svg.mjs';
import { BLUE, CREAM, GREEN, IRON, ORANGE, RED, STEEL, TEAL, TYRE, WHITE, WOOD, YELLOW } from './parts.mjs';
import { beacon, box, dark, knobblyWheel, light, lorry, pane, panel, shine, tracks, wheel } from './parts.mjs';

const pin = (x, y, r = 9) => [circle(x, y, r, IRON), circle(x, y, r * 0.42, STEEL)];
const vents = (x, y, color) => repeat(3, (i) => stroke(`M${x + i * 15} ${y}v24`, dark(color, 0.35), 6));

export const excavator = svg(
  420,
  310,
  stroke('M196 190L290 42', dark(YELLOW, 0.1), 36),
  stroke('M290 42L378 150', YELLOW, 28),
  stroke('M226 186l34-62', STEEL, 10),
  panel('M364 142h34q26 50-4 84q-30 28-84 6l-14-16l20 2l-8-16l20 2q30-22 36-62z', IRON, 216),
  pin(290, 42, 12),
  pin(380, 152),
  rect(70, 222, 120, 26, 0, IRON),
  stroke('M46 160v-38', IRON, 12),
  beacon(132, 80),
  panel('M14 226v-52q0-20 20-20h56v-58q0-16 16-16h56q16 0 22 16l30 76v54z', YELLOW, 204),
  pane('M110 100h46q9 0 12 9l22 57h-80z', 146, 132),
  vents(36, 170, YELLOW),
  tracks(10, 238, 246, 64),
);

/** The skip of a tipper on the lorry's sheet. */
export const skip = (color) => [
  panel('M4 116h250v106h-206q-14 0-20-14z', color, 198),
  repeat(4, (i) => stroke(`M${66 + i * 50} 140v56`, dark(color, 0.22), 9)),
  rect(0, 106, 262, 20, 9, light(color, 0.3)),
  path('M240 112v-26q0-10 10-10h70q8 0 8 8t-8 8h-58v20z', light(color, 0.3)),
];

const sand = [path('M24 110q30-44 66-46q36-40 76-4q44 4 66 50z', '#d9a566'), shine('M104 62q22-16 44-4')];
export const dumpTruck = svg(400, 300, lorry(RED, [sand, skip(ORANGE)]));

const DRUM = 'M-122-30l62-38q10-6 24-6h84q14 0 24 8l34 30v72l-34 30q-10 8-24 8h-84q-14 0-24-6l-62-38z';
export const cementMixer = svg(
  400,
  300,
  lorry(BLUE, [
    path('M44 224l14-96h24l24 96zM206 224l16-60h28l8 60z', IRON),
    stroke('M44 150l-32 44', STEEL, 16),
    placed(
      { x: 150, y: 126, turn: 14 },
      panel(DRUM, WHITE, 40, repeat(3, (i) => stroke(`M${-84 + i * 70} -80l44 160`, ORANGE, 28))),
      rect(-136, -38, 20, 76, 8, STEEL),
    ),
  ]),
);

export const bulldozer = svg(
  400,
  290,
  stroke('M240 140v-66l12-10', IRON, 13),
  panel('M30 222v-70q0-14 14-14h10l8-92h108l18 84h84q20 0 20 20v72z', ORANGE, 196),
  rect(46, 30, 142, 22, 10, dark(ORANGE, 0.25)),
  beacon(116, 30, YELLOW),
  pane('M82 68h72l14 66h-92z', 118, 100),
  vents(226, 152, ORANGE),
  tracks(14, 208, 278, 72),
  stroke('M180 232l160 6M286 172l54 30', IRON, 16),
  pin(180, 232, 14),
  panel('M326 140h46q-26 72 24 140h-56q-34-60-14-140z', YELLOW, 256),
  shine('M340 156q-8 40 0 72'),
);

export const roadRoller = svg(
  400,
  290,
  stroke('M72 150v-106M176 150l-8-106', IRON, 11),
  path('M44 50q0-26 30-26h92q30 0 30 26z', RED),
  rect(86, 102, 24, 56, 10, TYRE),
  stroke('M152 150l-8-34m-14 4l28-10', TYRE, 8),
  stroke('M236 150v-56', IRON, 16),
  panel('M22 226v-58q0-22 22-22h216q24 0 34 22l14 58z', GREEN, 204),
  shine('M44 162h60'),
  vents(196, 166, GREEN),
  knobblyWheel(96, 222, 60, YELLOW),
  circle(318, 208, 74, STEEL),
  circle(318, 208, 58, light(STEEL)),
  stroke('M252 172l66 36', dark(GREEN), 30),
  pin(318, 208, 18),
);

export const craneTruck = svg(
  400,
  370,
  stroke('M318 30v52', IRON, 6),
  stroke('M318 100v12a15 15 0 1 1-15 15', IRON, 9),
  rect(303, 74, 30, 28, 8, RED),
  stroke('M200 124L316 24', STEEL, 22),
  stroke('M150 270l26-116', STEEL, 12),
  stroke('M70 236L226 102', YELLOW, 38),
  shine('M100 198l116-100'),
  pin(316, 24, 15),
  placed({ y: 70 }, lorry(YELLOW, [panel(box(22, 152, 150, 72, 16), ORANGE, 200), pin(76, 176, 13), rect(170, 196, 96, 28, 6, YELLOW)])),
);

export const forklift = svg(
  380,
  300,
  stroke('M70 176V56q0-14 14-14h72q14 0 19 14l37 124', IRON, 12),
  beacon(104, 36),
  rect(86, 116, 24, 62, 10, TYRE),
  stroke('M186 176l-20-40m-14 6l28-12', TYRE, 8),
  panel('M14 252v-66q0-26 26-26h66l22 24h50l16-20h22q14 0 14 14v74z', TEAL, 226),
  shine('M32 190q0-14 14-14h30'),
  rect(232, 14, 20, 256, 8, IRON),
  stroke('M258 120v84h112', TYRE, 11),
  panel(box(268, 104, 96, 92, 8), '#e0a765', 178, rect(304, 104, 24, 36, 0, CREAM)),
  wheel(64, 256, 34),
  wheel(186, 250, 40),
);

const reel = placed(
  { x: 366, y: 226 },
  circle(0, 0, 42, 'none', { stroke: RED, strokeWidth: 9 }),
  repeat(4, (i) => placed({ turn: i * 45 }, stroke('M0-50V50', RED, 7))),
  pin(0, 0, 11),
);

export const combine = svg(
  430,
  300,
  stroke('M130 96L24 40l-8 20', STEEL, 20),
  path('M88 96l-12-40h112l-12 40z', dark(GREEN, 0.25)),
  clipped(rect(0, 0, 430, 57, 0), circle(132, 92, 62, YELLOW)),
  stroke('M270 206l80 52', IRON, 28),
  panel('M20 190l14-76q4-22 26-22h140v-34h76l22 96v78h-246z', GREEN, 204, rect(0, 146, 204, 20, 0, YELLOW)),
  pane('M214 72h52l16 76h-68z', 244, 110),
  rect(190, 42, 102, 20, 9, CREAM),
  path('M312 236l14 50h98q-10-18-60-22z', YELLOW),
  reel,
  knobblyWheel(218, 230, 62, YELLOW),
  knobblyWheel(76, 252, 40, YELLOW),
);

const bale = (x, y) => [
  circle(x, y, 46, '#f2c653'),
  stroke(`M${x} ${y}a7 7 0 0 1 14 0a16 16 0 0 1-32 0a25 25 0 0 1 50 0`, '#d9a02c', 6),
];

export const hayTruck = svg(
  400,
  300,
  lorry(GREEN, [bale(142, 78), bale(92, 156), bale(192, 156), panel(box(14, 178, 250, 46, 8), WOOD, 202)], [90, 326]),
);
