// The props of the car wash. The splats are white, to be tinted.
import { blob, circle, ellipse, placed, random, rect, repeat, stroke, svg } from '../kit/landscape.mjs';
import { IRON, STEEL, VIOLET, YELLOW, box, dark, panel, shine } from './parts.mjs';

function splat(seed) {
  const next = random(seed);
  const around = (turn, radius) => [100 + Math.cos(turn * 2 * Math.PI) * radius, 100 + Math.sin(turn * 2 * Math.PI) * radius];
  return svg(
    200,
    200,
    blob(repeat(9, (i) => around(i / 9, next(56, 72))), '#ffffff'),
    repeat(7, (i) => circle(...around(i / 7 + next(0, 0.05), next(54, 68)), next(13, 24), '#ffffff')),
    repeat(4, (i) => circle(...around((i * 4 + 1) / 14, 91), next(4, 8), '#ffffff')),
    repeat(5, (i) => circle(...around(i / 5 + next(0, 0.1), next(14, 42)), next(5, 12), '#dcdcdc')),
  );
}

export const splatA = splat(1);
export const splatB = splat(2);
export const splatC = splat(3);

// A hand-held vacuum cleaner whose mouth is at (24, 69).
export const vacuum = svg(
  300,
  300,
  placed(
    { x: 24, y: 69, turn: 32 },
    stroke('M160-40q10-50 56-46t40 56', dark(VIOLET, 0.25), 20),
    panel('M4-44q30 24 70 26v36q-40 2-70 26z', STEEL, 14),
    ellipse(4, 0, 13, 44, IRON, { stroke: YELLOW, strokeWidth: 8 }),
    panel('M66-22q30-28 90-30v104q-60-2-90-30z', '#b2e4fb', 24),
    [[116, 18], [134, -4], [138, 28], [104, -6]].map(([x, y]) => circle(x, y, 6, '#b89a74')),
    panel(box(150, -54, 130, 108, 40), VIOLET, 26),
    rect(144, -56, 22, 112, 10, YELLOW),
    repeat(3, (i) => stroke(`M${212 + i * 17}-14v30`, dark(VIOLET, 0.35), 7)),
    shine('M182-36h46'),
  ),
);
