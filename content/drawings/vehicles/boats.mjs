// Boats, drawn down to their waterline.
import { circle, path, placed, rect, repeat, stroke, svg } from '../kit/svg.mjs';
import { BLUE, CREAM, GREEN, IRON, ORANGE, RED, STEEL, TEAL, TYRE, VIOLET, WHITE, WOOD, YELLOW } from './parts.mjs';
import { box, dark, light, pane, panel, porthole, shine } from './parts.mjs';

const ring = (x, y, r, color) => circle(x, y, r, 'none', { stroke: color, strokeWidth: r * 0.7 });
const pennant = (x, y, color) => path(`M${x} ${y}l-46 13l46 13z`, color);

export const tugboat = svg(
  380,
  310,
  panel('M102 160l6-104h54l6 104z', YELLOW, 200, rect(90, 50, 90, 24, 0, TYRE), rect(90, 92, 90, 18, 0, RED)),
  stroke('M240 72V18', IRON, 7),
  pennant(238, 16, GREEN),
  panel('M72 230v-66q0-14 14-14h98V84h104l10 146z', CREAM, 196),
  rect(170, 68, 134, 20, 10, BLUE),
  [200, 244].map((x) => pane(box(x, 104, 32, 42, 7), x + 14, 124)),
  [108, 152].map((x) => porthole(x, 180, 12)),
  panel('M12 216q200 10 358-42q-4 90-62 128H66q-48-24-54-86z', RED, 278),
  stroke('M14 216q200 10 354-42', dark(BLUE, 0.3), 15),
  [[100, 254], [184, 250], [268, 238]].map(([x, y]) => ring(x, y, 15, WHITE)),
);

export const submarine = svg(
  420,
  290,
  stroke('M214 80V34q0-14 14-14h20', STEEL, 16),
  rect(244, 6, 16, 28, 6, IRON),
  panel('M160 140l10-54q3-14 18-14h64q14 0 17 14l11 54z', ORANGE, 118),
  path('M110 170l-40-50h-26l16 80l-16 76h26l40-44z', ORANGE),
  stroke('M20 200h40', IRON, 12),
  path('M18 200q-22-46 0-46t0 46q22 46 0 46t0-46', STEEL),
  panel('M50 200q50-78 200-78q160 0 160 80t-160 80q-150 0-200-82z', YELLOW, 250),
  [166, 246, 326].map((x) => porthole(x, 198, 25, ORANGE)),
  shine('M190 146q70-12 130 2', 9),
);

const sail = (x, y, width, height) =>
  panel(
    `M${x - width / 2} ${y}h${width}q26 ${height / 2} 0 ${height}q${-width / 2} -16 ${-width} 0q22 ${-height / 2} 0 ${-height}z`,
    CREAM,
    400,
    [-0.2, 0.24].map((at) => stroke(`M${x + width * at} ${y}q24 ${height / 2} 0 ${height}`, RED, width * 0.2)),
  );

export const tallShip = svg(
  400,
  370,
  stroke('M130 280V50M246 280V14M320 266l72-36', dark(WOOD), 10),
  pennant(128, 44, BLUE),
  pennant(244, 8, YELLOW),
  path('M300 96q70 60 80 126l-62 14q10-70-18-140z', WHITE),
  sail(124, 84, 70, 60),
  sail(122, 154, 92, 86),
  sail(240, 48, 84, 76),
  sail(236, 134, 112, 116),
  panel('M14 236h86l12 36h170l14-18h58q-8 80-70 108H86q-62-36-72-126z', WOOD, 334, rect(0, 284, 400, 10, 0, YELLOW)),
  stroke('M14 238h86l12 34h170l14-18h58', dark(WOOD, 0.3), 10),
  [124, 188, 252].map((x) => porthole(x, 316, 10, YELLOW)),
);

export const paddleSteamer = svg(
  420,
  300,
  [232, 286].map((x) => [rect(x, 26, 28, 90, 0, TYRE), rect(x - 7, 16, 42, 18, 7, YELLOW)]),
  panel(box(130, 104, 210, 70, 6), WHITE, 300),
  panel(box(100, 168, 272, 80, 6), CREAM, 300),
  repeat(4, (i) => pane(box(154 + i * 45, 124, 28, 28, 8), 166 + i * 45, 138)),
  repeat(4, (i) => pane(box(190 + i * 45, 192, 28, 32, 8), 202 + i * 45, 208)),
  rect(118, 94, 234, 17, 8, GREEN),
  rect(90, 162, 294, 17, 8, GREEN),
  panel('M60 240h352q-10 36-44 52H76z', dark(GREEN, 0.1), 276),
  placed(
    { x: 90, y: 212 },
    circle(0, 0, 62, light(RED, 0.7), { stroke: RED, strokeWidth: 13 }),
    repeat(5, (i) => placed({ turn: i * 36 }, stroke('M0-76V76', RED, 11))),
    circle(0, 0, 17, YELLOW),
  ),
);

const container = (column, row, color) =>
  placed(
    { x: 124 + column * 80, y: 134 - row * 46 },
    rect(0, 0, 77, 44, 5, color),
    repeat(4, (i) => stroke(`M${15 + i * 16} 10v24`, dark(color), 5)),
  );

export const cargoShip = svg(
  440,
  260,
  panel(box(46, 14, 32, 50, 5), RED, 100, rect(40, 26, 50, 12, 0, WHITE)),
  panel('M30 180V58h84v122z', WHITE, 156),
  rect(22, 50, 100, 14, 7, TEAL),
  pane(box(46, 78, 56, 26, 6), 72, 90),
  [56, 90].map((x) => porthole(x, 132, 8)),
  [ORANGE, GREEN, VIOLET].map((color, i) => container(i, 0, color)),
  [TEAL, YELLOW].map((color, i) => container(i + 0.4, 1, color)),
  panel('M8 176h350l14-22h62q-14 66-60 98H50q-34-22-42-76z', dark(BLUE, 0.22), 300, rect(0, 228, 440, 30, 0, RED)),
  porthole(384, 186, 9, WHITE),
  shine('M34 194h110'),
);
