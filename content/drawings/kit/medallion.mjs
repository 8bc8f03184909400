// The round, toy-like frame of a category's button.
import { blur, circle, clipped, ellipse, group, mix, placed, radial, repeat, stroke, svg, vertical } from './svg.mjs';

const SIZE = 560;
const [X, Y] = [280, 276];
const [OUTER, INNER] = [250, 204];

const ring = (radius, paint, strokeWidth, more) => circle(X, Y, radius, 'none', { stroke: paint, strokeWidth, ...more });

function rimOf(color) {
  const [light, dark] = [mix(color, '#ffffff', 0.35), mix(color, '#2a1030', 0.3)];
  const middle = (OUTER + INNER) / 2;
  const stud = (i) => placed({ x: X, y: Y, turn: i * 30 + 15 }, circle(0, middle, 6.5, '#ffffff', { opacity: 0.55 }));
  return [
    ring(middle, vertical(light, color, color), OUTER - INNER),
    ring(INNER, vertical(dark, light), 8),
    repeat(12, stud),
    stroke(`M${X - 210} ${Y - 118}A241 241 0 0 1 ${X - 62} ${Y - 233}`, '#ffffff', 8, { opacity: 0.6 }),
  ];
}

/**
 * A 560 × 560 medallion with a rim of the `#rrggbb` colour `rim`. `scene` shows through its window, a circle of radius
 * 204 about (280, 276); `hero` is drawn over the rim, with a soft shadow on the ground at `shadow`, [x, y, radius], if given.
 */
export function medallion({ rim, scene, hero, shadow }) {
  return svg(
    SIZE,
    SIZE,
    circle(X, Y + 18, OUTER - 4, '#1c1030', { opacity: 0.3, filter: blur(7) }),
    circle(X, Y + 15, OUTER, mix(rim, '#2a1030', 0.3)),
    clipped(
      circle(X, Y, INNER + 2),
      scene,
      shadow && ellipse(shadow[0], shadow[1], shadow[2], shadow[2] * 0.14, '#1c1030', { opacity: 0.22 }),
      circle(X, Y, INNER + 2, radial([0.85, '#1c1030', 0], [1, '#1c1030', 0.22])),
    ),
    rimOf(rim),
    group({}, hero),
  );
}
