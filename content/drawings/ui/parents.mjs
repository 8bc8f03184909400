// What the pages for parents need beyond the common signs. All are white, to be tinted.
import { circle, rect, stroke, svg } from '../kit/svg.mjs';
import { softPolygon } from '../kit/shapes.mjs';

const WHITE = '#ffffff';

export const globe = svg(100, 100, [
  circle(50, 50, 42, 'none', { stroke: WHITE, strokeWidth: 9 }),
  stroke('M10 50H90M50 8C22 30 22 70 50 92C78 70 78 30 50 8', WHITE, 8),
]);
export const unlocked = svg(100, 100, [rect(8, 46, 62, 48, 12, WHITE), stroke('M52 50V28A19 19 0 0 1 90 28V36', WHITE, 12)]);

const starPoint = (i) => {
  const [radius, angle] = [i % 2 ? 20 : 42, (i * Math.PI) / 5];
  return [50 + radius * Math.sin(angle), 54 - radius * Math.cos(angle)];
};
export const star = svg(100, 100, [softPolygon(Array.from({ length: 10 }, (_, i) => starPoint(i)), WHITE, 5)]);
export const ring = svg(100, 100, [circle(50, 50, 45, 'none', { stroke: WHITE, strokeWidth: 8 })]);
