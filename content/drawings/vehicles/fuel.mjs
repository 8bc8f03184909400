// The props of the fuel game.
import { circle, path, placed, rect, stroke, svg } from '../kit/svg.mjs';
import { CREAM, GLASS, GREEN, IRON, RED, STEEL, YELLOW, box, dark, panel, shine } from './parts.mjs';

/** A drop 56 high around the origin. */
export const fuelDrop = (color) => path('M0-29Q21-3 21 8A21 21 0 0 1-21 8Q-21-3 0-29z', color);

/** A pump without its hose, on a 260 × 400 sheet. */
export const pumpBody = (color) => [
  panel('M26 380V70q0-64 64-64h80q64 0 64 64v310z', color, 330, rect(206, 0, 40, 400, 0, dark(color, 0.14))),
  shine('M44 70q0-40 36-46', 9),
  rect(56, 52, 140, 100, 20, CREAM),
  path('M76 130a50 50 0 0 1 100 0z', GLASS),
  stroke('M80 128a46 46 0 0 1 16-34', RED, 9),
  stroke('M108 86a46 46 0 0 1 36 0', YELLOW, 9),
  stroke('M156 94a46 46 0 0 1 16 34', GREEN, 9),
  stroke('M126 130l20-26', IRON, 7),
  circle(126, 130, 9, IRON),
  circle(126, 244, 50, CREAM),
  placed({ x: 126, y: 243, scale: 1.15 }, fuelDrop(color)),
  rect(8, 368, 244, 32, 12, IRON),
];

export const pump = svg(260, 400, rect(4, 88, 30, 62, 12, IRON), rect(4, 196, 30, 36, 10, IRON), pumpBody(RED));

// It points left here, and the game mirrors it.
export const nozzle = svg(
  200,
  200,
  stroke('M84 66H50q-16 0-26 14l-12 18', STEEL, 17),
  stroke('M104 90q-6 50 26 52h34', IRON, 9),
  stroke('M122 92q2 20 16 26', STEEL, 8),
  stroke('M172 140l4 34', IRON, 26),
  panel('M84 42h56q30 0 38 34l12 66q-16 12-36 4l-12-48H84q-12 0-12-12V54q0-12 12-12z', GREEN, 118),
  shine('M92 56h44'),
);

// White, to be tinted. Its dark rim and marks show through any tint.
export const gauge = svg(
  220,
  44,
  path(box(2, 2, 216, 40, 20), '#ffffff', { stroke: IRON, strokeWidth: 4 }),
  [56, 110, 164].map((x) => stroke(`M${x} 31v10`, IRON, 3)),
);
