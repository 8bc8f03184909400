// What the animals share. Each is drawn in a box of 200 × 200 and faces left, as the Noto animals do.
import { circle, ellipse, stroke, svg } from '../../kit/svg.mjs';

export const INK = '#3a2e35';

export const figure = (...parts) => svg(200, 200, ...parts);
export const eye = (x, y, radius = 5) => [ellipse(x, y, radius, radius * 1.12, INK), circle(x - radius * 0.3, y - radius * 0.4, radius * 0.34, '#ffffff')];
export const roundEye = (x, y, radius = 10) => [circle(x, y, radius, '#ffffff'), eye(x - radius * 0.1, y, radius * 0.58)];
export const cheek = (x, y, radius = 7) => ellipse(x, y, radius, radius * 0.7, '#ff9aa2', { opacity: 0.75 });
export const smile = (x, y, width = 14, color = INK) => stroke(`M${x - width / 2} ${y}q${width / 2} ${width * 0.42} ${width} 0`, color, 2.6);

/** A nose with the two curls of a mouth under it. */
export const snout = (x, y, size = 7, color = INK) => [
  stroke(`M${x} ${y}v${size * 1.2}m${-size * 1.2} ${size * 0.3}q${size * 0.8} ${size * 0.6} ${size * 1.2} ${-size * 0.3}q${size * 0.4} ${size * 0.9} ${size * 1.2} ${size * 0.3}`, INK, 2.2),
  ellipse(x, y, size, size * 0.72, color),
  ellipse(x - size * 0.25, y - size * 0.3, size * 0.35, size * 0.18, '#ffffff', { opacity: 0.5 }),
];

/** The lines between the toes of a paw whose sole is at (x, y). */
export const toes = (x, y, color) => stroke(`M${x - 5} ${y - 2}v-6M${x + 3} ${y - 1}v-6`, color, 2.2);
