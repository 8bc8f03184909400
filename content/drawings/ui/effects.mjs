// The white shapes that effects tint and scatter.
import { circle, ellipse, path, radial, rect, repeat, stroke, svg } from '../kit/svg.mjs';
import { discs, softPolygon } from '../kit/shapes.mjs';

const WHITE = '#ffffff';
const PALE = '#e4e8f0';
const fading = (...opacities) => radial(...opacities.map((opacity, i) => [i / (opacities.length - 1), WHITE, opacity]));

/** The corners of a five-pointed star around (x, y). */
export const starPoints = (x, y, outer, inner) =>
  repeat(10, (i) => {
    const [angle, radius] = [(i * Math.PI) / 5, i % 2 ? inner : outer];
    return [x + radius * Math.sin(angle), y - radius * Math.cos(angle)];
  });

export const glow = svg(100, 100, circle(50, 50, 50, fading(1, 0.85, 0.5, 0.18, 0.04, 0)));
export const shadow = svg(100, 100, circle(50, 50, 50, fading(1, 0.95, 0.75, 0.3, 0)));
export const dot = svg(100, 100, circle(50, 50, 48, WHITE));
export const ring = svg(100, 100, circle(50, 50, 45, 'none', { stroke: WHITE, strokeWidth: 6 }));
export const square = svg(100, 100, rect(3, 3, 94, 94, 16, WHITE));
export const ribbon = svg(100, 60, stroke('M12 40Q28 4 50 30T88 20', WHITE, 20));
export const star = svg(100, 100, softPolygon(starPoints(50, 54, 43, 22), WHITE, 6));
export const sparkle = svg(100, 100, circle(50, 50, 34, fading(0.7, 0.25, 0)), path('M50 1Q56 44 99 50Q56 56 50 99Q44 56 1 50Q44 44 50 1Z', WHITE));
export const heart = svg(100, 100, path('M50 92C18 68 4 52 4 34C4 8 38 2 50 28C62 2 96 8 96 34C96 52 82 68 50 92Z', WHITE));
export const drop = svg(100, 100, path('M50 3C60 26 82 44 82 65A32 32 0 0 1 18 65C18 44 40 26 50 3Z', PALE), stroke('M31 64Q31 76 40 82', WHITE, 8));
export const flame = svg(100, 100, path('M52 2C54 24 84 38 84 66A34 32 0 0 1 16 66C16 52 24 44 28 34C32 40 35 43 39 44C38 28 42 14 52 2Z', WHITE));
export const leaf = svg(100, 100, path('M50 2C88 26 88 68 50 90C12 68 12 26 50 2Z', WHITE), stroke('M50 26V96M50 56L36 42M50 70L66 54', '#c4ccc4', 4));
export const note = svg(100, 100, ellipse(26, 78, 19, 15, WHITE), ellipse(74, 68, 19, 15, WHITE), stroke('M40 76V20L88 9V66M40 30L88 19', WHITE, 10));

const PUFF = [[50, 52, 30], [27, 58, 22], [73, 58, 23], [38, 34, 22], [63, 35, 21], [50, 68, 22]];
export const puff = svg(100, 100, discs(PUFF, PALE), discs(PUFF.map(([x, y, r]) => [x - 1, y - 4, r - 3]), WHITE));

export const bubble = svg(
  100,
  100,
  circle(50, 50, 46, fading(0.1, 0.12, 0.2, 0.5), { stroke: WHITE, strokeWidth: 5 }),
  stroke('M24 42Q28 27 43 23', WHITE, 8),
);

export const rays = svg(
  200,
  200,
  path(
    repeat(12, (i) => {
      const edge = (turn) => [Math.cos, Math.sin].map((axis) => (100 + 100 * axis(((i + turn) * Math.PI) / 6)).toFixed(2));
      return `M100 100L${edge(-0.25)}L${edge(0)}L${edge(0.25)}Z`;
    }).join(''),
    fading(1, 1, 0.8, 0.4, 0),
  ),
);
