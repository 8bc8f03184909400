// Ponds, waves and what floats on them.
import { circle, ellipse, path, placed, repeat, stroke, vertical } from './svg.mjs';
import { HEIGHT, WIDTH, blob, curve, painted, scatter, shaded } from './shapes.mjs';

/** Glints on water all over an area; see `scatter` for the options. */
export const ripples = ({ color = '#ffffff', opacity = 0.55, ...where }) =>
  scatter(where, ({ x, y, scale, i }) => placed({ x, y, scale, opacity }, stroke(i % 2 ? 'M-34 0H22M38 0H46' : 'M-30 0q15 8 30 0q15 8 30 0', color, 5)));

/** Water inside a smooth outline of [x, y] points, with a bank around it. `details` are painted on the water. */
export function pond(outline, { colors = ['#8fdcf7', '#3fa9e6'], bank = '#e6cf96' } = {}, ...details) {
  const edge = curve(outline, true);
  const underBank = placed({ y: 8 }, stroke(edge, shaded(colors[1], 0.25), 22, { opacity: 0.2 }));
  return [stroke(edge, bank, 38), painted((fill) => blob(outline, fill), vertical(...colors), underBank, details), stroke(edge, '#ffffff', 4, { opacity: 0.55 })];
}

/** Water across the picture from a scalloped surface at `y` down. */
export function waves({ y, colors = ['#5cc8f2', '#2a8fd8'], length = 160, height = 16, shift = 0, foam = '#ffffff' }) {
  const crests = repeat(Math.ceil(WIDTH / length) + 2, () => `q${length / 2} ${height * 2} ${length} 0`).join('');
  const surface = `M${-length + (shift % length)} ${y}${crests}`;
  return [path(`${surface}V${HEIGHT}H${-length}Z`, vertical(...colors)), foam && stroke(surface, foam, 6, { opacity: 0.7 })];
}

/** A lily pad 110 wide, in bloom when `bloom` gives a colour. */
export function lilyPad({ color = '#5fbf5a', bloom, ...at }) {
  const pad = (y, fill) => path(`M0 ${y}L34 ${y + 16}A55 20 0 1 1 52 ${y + 6}Z`, fill);
  const petal = (turn) => placed({ x: -10, y: -2, turn }, path('M0 0Q-16 -20 0 -40Q16 -20 0 0Z', Math.abs(turn) === 32 ? shaded(bloom, 0.08) : bloom));
  return placed(at, pad(4, shaded(color, 0.25)), pad(0, color), bloom && [[-66, 66, -32, 32, 0].map(petal), ellipse(-10, -5, 8, 6, '#ffd84d')]);
}

/** A bubble of radius 20. */
export const bubble = (at) =>
  placed(at, circle(0, 0, 20, '#ffffff', { fillOpacity: 0.14, stroke: '#ffffff', strokeOpacity: 0.6, strokeWidth: 2.5 }), stroke('M-12 -4A13 13 0 0 1 -3 -12', '#ffffff', 3.5, { opacity: 0.85 }));

/** The rings that spread around something afloat, 380 wide. */
export const swell = (at) => placed(at, [1, 0.68].map((size) => ellipse(0, 0, 190 * size, 28 * size, '#ffffff', { fillOpacity: 0.1, stroke: '#ffffff', strokeOpacity: 0.4, strokeWidth: 4 })));
