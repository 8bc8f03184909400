// Everything that flies.
import { circle, ellipse, path, placed, rect, repeat, stroke, svg } from '../kit/svg.mjs';
import { BLUE, CREAM, GREEN, IRON, ORANGE, PINK, RED, STEEL, TEAL, VIOLET, WHITE, WOOD, YELLOW } from './parts.mjs';
import { box, dark, light, pane, panel, porthole, propeller, shine, wheel } from './parts.mjs';

const gore = (reach, color) => path(`M150 4C${150 - reach} 4 ${150 - reach} 170 140 290h20C${150 + reach} 170 ${150 + reach} 4 150 4z`, color);

export const hotAirBalloon = svg(
  300,
  390,
  stroke('M116 280l10 54M184 280l-10 54', dark(WOOD), 6),
  panel(
    'M150 8C60 8 10 70 10 136c0 64 66 106 96 146h88c30-40 96-82 96-146C290 70 240 8 150 8z',
    RED,
    400,
    gore(140, YELLOW),
    gore(88, TEAL),
    gore(32, CREAM),
    path('M0 190q150 70 300 0v110H0z', '#3a2030', { opacity: 0.1 }),
  ),
  rect(102, 272, 96, 20, 9, dark(RED)),
  shine('M42 110q10-48 52-68', 10),
  panel('M114 334h72l-6 40q-2 10-12 10h-36q-10 0-12-10z', WOOD, 364),
  rect(108, 326, 84, 16, 8, light(WOOD)),
);

export const airship = svg(
  430,
  250,
  path('M120 70L60 16H20l26 86l-26 86h40l60-54z', PINK),
  panel('M186 180h130l-12 44q-4 14-20 14h-70q-14 0-18-14z', YELLOW, 226),
  [218, 252, 284].map((x) => porthole(x, 212, 10)),
  panel(
    'M30 102Q110 10 256 10c104 0 166 44 166 92s-62 92-166 92Q110 194 30 102z',
    VIOLET,
    162,
    ellipse(236, 102, 220, 52, light(VIOLET, 0.45)),
    ellipse(236, 102, 220, 18, CREAM),
  ),
  stroke('M22 102h70', dark(PINK), 14),
  shine('M230 30q60-4 104 12', 9),
);

export const biplane = svg(
  420,
  270,
  stroke('M268 186l16 46l22-46', IRON, 9),
  wheel(284, 236, 27, YELLOW),
  panel('M22 130L12 66q0-20 22-20q30 0 62 70z', YELLOW, 200),
  circle(186, 92, 24, WOOD),
  path('M188 86h22q4 18-10 28h-12z', '#ffd2a6'),
  circle(203, 90, 9, '#b2e4fb', { stroke: IRON, strokeWidth: 4 }),
  panel('M20 112h130q36 22 72-10h118q34 0 34 46t-34 46h-110Q110 180 28 146q-14-8-8-34z', RED, 170, rect(336, 90, 50, 120, 0, STEEL)),
  stroke('M240 48l-6 132M314 48l-6 132', dark(WOOD), 8),
  rect(176, 28, 180, 28, 14, YELLOW),
  rect(172, 168, 164, 28, 14, YELLOW),
  shine('M196 38h70'),
  rect(8, 124, 84, 17, 8, dark(YELLOW, 0.1)),
  circle(130, 148, 15, WHITE),
  circle(130, 148, 7, BLUE),
  propeller(384, 148, 66, YELLOW),
);

const lightPlane = (body, trim) => [
  panel('M26 110L12 34q0-16 18-16q20 0 32 18l46 64z', trim, 200),
  panel(
    'M22 94l130-8l30-38h86l42 42h30q38 0 38 42t-48 44H200Q110 164 30 126q-14-10-8-32z',
    body,
    154,
    rect(0, 120, 400, 13, 0, trim),
  ),
  pane('M240 68h24l28 32h-52z', 258, 84),
  pane('M192 68h34v32h-58z', 202, 84),
  rect(140, 32, 160, 25, 12, trim),
  shine('M158 41h60', 6),
  rect(6, 104, 90, 17, 8, dark(trim)),
  propeller(386, 132, 62, trim),
];

export const propellerPlane = svg(
  420,
  250,
  stroke('M226 170l-8 44M326 170l6 44', IRON, 9),
  [218, 332].map((x) => wheel(x, 220, 23)),
  lightPlane(WHITE, RED),
);

export const seaplane = svg(
  420,
  260,
  stroke('M214 168l-16 54M296 168l14 54M214 168l96 54', IRON, 8),
  panel('M110 216h256q22 0 12 16t-48 20H200q-60-4-90-36z', ORANGE, 240),
  lightPlane(YELLOW, GREEN),
);

export const airliner = svg(
  480,
  260,
  stroke('M214 186v40M392 186v40', IRON, 9),
  [198, 230, 392].map((x) => wheel(x, 236, 17)),
  panel('M40 120L14 14h40q12 0 20 10l74 84z', BLUE, 200, circle(64, 70, 18, YELLOW)),
  panel(
    'M18 102h346q50 0 78 32q32 14 32 34q0 28-70 28H170Q70 190 18 122z',
    WHITE,
    200,
    path('M0 164h480v40H0z', light(BLUE, 0.25)),
  ),
  repeat(7, (i) => porthole(140 + i * 35, 132, 9, BLUE)),
  path('M398 118h20l22 22h-42z', dark(BLUE, 0.35)),
  path('M88 124L24 150H2l30-28z', dark(BLUE, 0.1)),
  path('M310 160l-130 46h-52l84-46z', BLUE),
  panel(box(244, 180, 70, 40, 16), YELLOW, 208, rect(302, 170, 20, 60, 0, IRON)),
);

const rotor = (x) => [
  stroke(`M${x} 84V34`, IRON, 9),
  ellipse(x, 32, 72, 11, STEEL),
  circle(x, 30, 11, ORANGE),
  rect(x - 17, 56, 34, 40, 11, ORANGE),
];

export const drone = svg(
  400,
  260,
  stroke('M80 84h240', IRON, 15),
  [80, 320].map(rotor),
  stroke('M164 120l-22 50l14 22M236 120l22 50l-14 22', IRON, 9),
  placed({ x: 152, y: 168 }, panel(box(0, 0, 96, 84, 8), '#e0a765', 68, rect(37, 0, 22, 34, 0, CREAM))),
  panel(box(128, 52, 144, 84, 40), TEAL, 114),
  porthole(200, 94, 20),
  shine('M150 80q4-12 18-14'),
);
