// The white signs on the buttons.
import { circle, path, rect, repeat, stroke, svg, placed } from '../kit/svg.mjs';
import { softPolygon } from '../kit/shapes.mjs';

const WHITE = '#ffffff';
const icon = (...parts) => svg(100, 100, parts);
const speaker = softPolygon([[10, 40], [26, 40], [46, 22], [46, 78], [26, 60], [10, 60]], WHITE, 5);

export const back = icon(stroke('M84 50H18M46 20L16 50L46 80', WHITE, 19));
export const play = icon(softPolygon([[32, 18], [84, 50], [32, 82]], WHITE, 10));
export const close = icon(stroke('M22 22L78 78M78 22L22 78', WHITE, 19));
export const down = icon(stroke('M20 36L50 66L80 36', WHITE, 18));
export const check = icon(stroke('M16 52L40 76L85 26', WHITE, 18));
export const quit = icon(stroke('M29 27A34 34 0 1 0 71 27M50 10V48', WHITE, 14));
export const update = icon(stroke('M50 12V60M27 40L50 63L73 40M18 86H82', WHITE, 15));
export const question = icon(stroke('M28 32C28 4 74 4 73 32C72 48 50 46 50 62', WHITE, 16), circle(50, 87, 10, WHITE));
export const soundOn = icon(speaker, stroke('M64 36Q74 50 64 64M78 22Q100 50 78 78', WHITE, 9));
export const soundOff = icon(speaker, stroke('M66 37L92 63M92 37L66 63', WHITE, 9));
export const collection = icon(repeat(4, (i) => rect(8 + 46 * (i % 2), 8 + 46 * Math.floor(i / 2), 38, 38, 11, WHITE)));
export const home = icon(
  path('M50 12L90 48H78V85H61V60H39V85H22V48H10Z', WHITE, { stroke: WHITE, strokeWidth: 10, strokeLinejoin: 'round' }),
);
export const parents = icon(
  repeat(4, (i) => placed({ x: 50, y: 50, turn: 45 * i }, rect(-10, -46, 20, 22, 6, WHITE), rect(-10, 24, 20, 22, 6, WHITE))),
  circle(50, 50, 24, 'none', { stroke: WHITE, strokeWidth: 20 }),
);
