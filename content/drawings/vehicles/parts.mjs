// What vehicles are put together from. Every vehicle faces right.
import { circle, clipped, mix, path, placed, rect, repeat, stroke } from '../kit/svg.mjs';

export const YELLOW = '#ffc21a';
export const ORANGE = '#ff8a1e';
export const RED = '#f0413a';
export const GREEN = '#3fb45a';
export const BLUE = '#2f8ff0';
export const TEAL = '#1fb8c4';
export const PINK = '#ff8fb8';
export const VIOLET = '#9a6be0';
export const CREAM = '#fff6e3';
export const WHITE = '#f4f7fa';
export const STEEL = '#a9b7c0';
export const IRON = '#55666f';
export const TYRE = '#4a423f';
export const WOOD = '#b9763e';
export const GLASS = '#b2e4fb';

export const light = (color, amount = 0.35) => mix(color, '#ffffff', amount);
export const dark = (color, amount = 0.2) => mix(color, '#3a2030', amount);

/** The outline of a box with round corners, for where a path is wanted. */
export const box = (x, y, width, height, r) =>
  `M${x + r} ${y}h${width - 2 * r}q${r} 0 ${r} ${r}v${height - 2 * r}q0 ${r} ${-r} ${r}h${2 * r - width}` +
  `q${-r} 0 ${-r} ${-r}v${2 * r - height}q0 ${-r} ${r} ${-r}z`;

/** A painted panel that is darker below the height `shadeFrom`, with `marks` kept inside its outline. */
export const panel = (d, color, shadeFrom, ...marks) => [
  path(d, color),
  clipped(path(d), rect(-2000, shadeFrom, 4000, 2000, 0, dark(color, 0.14)), marks),
];

export const shine = (d, width = 7) => stroke(d, '#ffffff', width, { opacity: 0.5 });

/** A framed pane, with a glint that crosses it at (x, y). */
export const pane = (d, x, y) => [
  path(d, GLASS),
  clipped(path(d), stroke(`M${x + 40} ${y - 70}l-80 140`, '#e6f7ff', 13)),
  stroke(d, IRON, 6),
];

export const porthole = (x, y, r, rim = IRON) => [
  circle(x, y, r, GLASS, { stroke: rim, strokeWidth: r * 0.36 }),
  circle(x - r * 0.25, y - r * 0.25, r * 0.26, '#ffffff'),
];

export const wheel = (x, y, r, hub = '#cfd4d6') => [
  circle(x, y, r, TYRE),
  circle(x, y, r * 0.55, hub),
  circle(x, y, r * 0.22, dark(hub, 0.28)),
];

export const knobblyWheel = (x, y, r, hub) => [
  repeat(14, (i) => placed({ x, y, turn: (i * 360) / 14 }, rect(-r * 0.14, -r, r * 0.28, r * 0.3, r * 0.06, TYRE))),
  wheel(x, y, r * 0.92, hub),
];

export function tracks(x, y, width, height) {
  const r = height / 2;
  const count = Math.round(width / (height * 0.8));
  const roller = (i) => x + r + (i * (width - height)) / (count - 1);
  return [
    rect(x, y, width, height, r, TYRE),
    rect(x + 10, y + 10, width - 20, height - 20, r - 10, '#75706e'),
    repeat(count, (i) => [circle(roller(i), y + r, r * 0.56, '#cfd4d6'), circle(roller(i), y + r, r * 0.2, IRON)]),
  ];
}

export const beacon = (x, y, color = ORANGE) => [
  path(`M${x - 13} ${y}v-9a13 13 0 0 1 26 0v9z`, color),
  circle(x - 4, y - 12, 3.5, '#ffffff', { opacity: 0.7 }),
];

/** A lorry's cab, 116 wide and 140 high, with its bottom left corner at (x, y). */
export const cab = (x, y, color) =>
  placed(
    { x, y },
    panel('M0 0v-124q0-16 16-16h48q16 0 23 15l21 46q8 5 8 19v60z', color, -34),
    pane('M22-120h38q9 0 13 9l16 37h-67z', 52, -96),
    stroke('M22-56h18', dark(color, 0.35), 6),
    rect(102, -56, 16, 22, 7, '#fff3b0'),
    rect(84, -14, 40, 20, 9, STEEL),
  );

/** A lorry on a 400 × 300 sheet: `load` rides on its frame, whose top is at 222, and its wheels stand on 290. */
export const lorry = (color, load, axles = [74, 156, 326]) => [
  load,
  rect(18, 220, 350, 28, 10, IRON),
  cab(272, 244, color),
  axles.map((x) => wheel(x, 252, 38)),
];

export const propeller = (x, y, length, color = RED) => [
  path(`M${x} ${y}q-14 ${-length} 0 ${-length}t0 ${length}q14 ${length} 0 ${length}t0 ${-length}`, IRON, {
    stroke: IRON,
    strokeWidth: 6,
  }),
  path(`M${x - 10} ${y - 15}q30 3 30 15t-30 15z`, color),
];
