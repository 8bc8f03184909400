// Lorries, buses and trains.
import { circle, path, placed, rect, repeat, stroke, svg } from '../kit/svg.mjs';
import { BLUE, CREAM, GREEN, IRON, ORANGE, PINK, RED, STEEL, TEAL, VIOLET, WHITE, WOOD, YELLOW } from './parts.mjs';
import { beacon, box, dark, knobblyWheel, light, lorry, pane, panel, shine, wheel } from './parts.mjs';

const headlamp = (x, y) => rect(x, y, 16, 22, 7, '#fff3b0');

export const tanker = svg(
  400,
  300,
  lorry(TEAL, [
    rect(108, 76, 56, 24, 8, IRON),
    panel(box(6, 94, 258, 130, 58), '#dfe7ec', 196, rect(0, 144, 270, 32, 0, ORANGE)),
    circle(136, 160, 36, WHITE),
    path('M136 134q18 22 18 32a18 18 0 0 1-36 0q0-10 18-32z', ORANGE),
    shine('M44 120q8-8 24-8h30', 9),
  ]),
);

export const towTruck = svg(
  400,
  300,
  beacon(316, 104),
  lorry(
    ORANGE,
    [
      stroke('M34 56v56', IRON, 6),
      stroke('M34 112v10a16 16 0 1 1-16 16', IRON, 10),
      stroke('M130 184l-14-70', STEEL, 12),
      stroke('M212 180L36 52', BLUE, 26),
      circle(36, 52, 17, IRON),
      circle(36, 52, 7, STEEL),
      panel(box(50, 174, 218, 52, 10), ORANGE, 230, repeat(6, (i) => stroke(`M${62 + i * 42} 230l24-26`, CREAM, 13))),
    ],
    [120, 326],
  ),
);

const arrow = (i) => placed({ turn: i * 120 }, stroke('M-18-20q18-18 36 0', WHITE, 9), path('M28-30l0 24l-23-7z', WHITE));

export const binLorry = svg(
  400,
  300,
  lorry(WHITE, [
    panel('M6 224v-58l50-92q8-14 26-14h158q24 0 24 24v140z', GREEN, 198, path('M0 230V50h88L58 230z', dark(GREEN, 0.28))),
    placed({ x: 170, y: 134, scale: 1.15 }, repeat(3, arrow)),
    shine('M108 76h60'),
    rect(0, 186, 14, 24, 6, ORANGE),
  ]),
);

export const doubleDecker = svg(
  400,
  310,
  panel(box(10, 20, 376, 250, 34), RED, 236, rect(0, 124, 400, 18, 0, CREAM)),
  repeat(5, (i) => pane(box(32 + i * 69, 52, 54, 54, 10), 56 + i * 69, 78)),
  [0, 1, 4].map((i) => pane(box(32 + i * 69, 160, 54, 50, 10), 56 + i * 69, 184)),
  [176, 222].map((x) => pane(box(x, 160, 46, 96, 6), x + 20, 196)),
  shine('M46 35h90'),
  headlamp(374, 220),
  wheel(92, 266, 38),
  wheel(322, 266, 38),
);

const cone = [
  path('M-22-6h44L0 60z', '#e8ac5e'),
  circle(0, -22, 28, PINK),
  repeat(3, (i) => circle(-18 + i * 18, -4, 11, PINK)),
  circle(0, -52, 9, RED),
  shine('M-16-28q2-10 12-12', 6),
];

export const iceCreamVan = svg(
  400,
  340,
  placed({ x: 170, y: 72, turn: 18, scale: 1.1 }, cone),
  panel(
    'M14 296V146q0-28 28-28h226q22 0 32 20l36 68q48 8 48 48v42z',
    CREAM,
    340,
    rect(0, 232, 400, 70, 0, light(TEAL)),
    rect(0, 274, 400, 30, 0, TEAL),
  ),
  pane(box(50, 156, 150, 66, 6), 110, 196),
  repeat(6, (i) => path(`M${41 + i * 28} 138h28v26a14 14 0 0 1-28 0z`, i % 2 ? WHITE : PINK)),
  rect(38, 220, 174, 12, 6, PINK),
  pane('M236 144h30q10 0 15 10l27 54h-72z', 266, 178),
  headlamp(370, 238),
  wheel(94, 294, 38, PINK),
  wheel(302, 294, 38, PINK),
);

export const monsterTruck = svg(
  400,
  300,
  stroke('M92 220l56-66h104l56 66M92 220h216', IRON, 13),
  panel(
    'M34 164V88h112l12-54q3-14 18-14h62q14 0 22 12l34 54l54 8q22 4 22 26v44z',
    VIOLET,
    144,
    path('M372 106q-50-8-84 2l22 6q-50 0-96 10l50 4l-24 12q70 6 132 0z', YELLOW),
  ),
  pane('M182 40h52q8 0 12 7l25 41h-99z', 214, 64),
  shine('M50 102h70'),
  rect(22, 152, 360, 18, 9, STEEL),
  knobblyWheel(92, 224, 70, YELLOW),
  knobblyWheel(308, 224, 70, YELLOW),
);

export const stairsTruck = svg(
  400,
  330,
  stroke('M240 250V130M240 250l-100-60', STEEL, 14),
  stroke('M30 230v-66L274 22h66v66M274 22v66M192 70v70M110 118v70', ORANGE, 11),
  panel(`M14 252v-22${'h38v-21'.repeat(7)}h70v34h-62L64 252z`, BLUE, 400, stroke('M64 252L288 117h70', dark(BLUE), 18)),
  panel('M30 290v-46h238v-62q0-14 14-14h48q14 0 20 12l20 44q16 6 16 24v42z', WHITE, 268, rect(0, 250, 400, 12, 0, BLUE)),
  pane('M288 186h36q8 0 11 7l15 33h-62z', 314, 206),
  wheel(104, 292, 32),
  wheel(318, 292, 32),
);

const suitcase = (x, y, width, height, color) => [
  stroke(`M${x + width / 2 - 14} ${y}v-11h28v11`, IRON, 6),
  panel(box(x, y, width, height, 10), color, y + height - 12),
  [0.22, 0.78].map((at) => rect(x + width * at - 4, y, 8, height, 0, light(color, 0.5))),
];

export const baggageTug = svg(
  430,
  250,
  suitcase(54, 50, 104, 54, PINK),
  suitcase(16, 104, 96, 70, TEAL),
  suitcase(116, 104, 84, 70, WOOD),
  stroke('M190 196h60', IRON, 9),
  rect(6, 174, 204, 26, 9, BLUE),
  beacon(290, 58),
  panel('M238 212V74q0-16 16-16h64q14 0 18 14l16 60h48q22 0 22 22v58z', YELLOW, 188),
  pane('M258 78h56l14 56h-70z', 288, 104),
  headlamp(410, 150),
  [50, 166].map((x) => wheel(x, 218, 24)),
  [280, 380].map((x) => wheel(x, 210, 32)),
);

export const expressTrain = svg(
  460,
  230,
  stroke('M96 62l34-24l-26-20M78 16h56', IRON, 7),
  [60, 118, 280, 338].map((x) => wheel(x, 200, 24)),
  panel(
    'M10 194V84q0-24 24-24h216q70 0 130 44t70 66q4 24-30 24z',
    WHITE,
    176,
    path('M0 138h330q60 0 130 28v16q-70-22-130-22H0z', RED),
    path('M290 76l110 0l20 56h-76q-30 0-54-56z', dark(BLUE, 0.3)),
    rect(0, 56, 300, 14, 0, RED),
  ),
  repeat(4, (i) => pane(box(34 + i * 62, 86, 46, 36, 9), 54 + i * 62, 104)),
  shine('M324 92l34 22'),
  circle(416, 150, 8, YELLOW),
);
