// Geometry and colour that the landscape shapes share.
import { blur, circle, clipped, ellipse, group, mix, path, random, repeat } from './svg.mjs';

export const WIDTH = 1920;
export const HEIGHT = 1080;

const text = ([x, y]) => `${Math.round(x * 10) / 10} ${Math.round(y * 10) / 10}`;

/** A lighter, warmer tone of a colour. */
export const lit = (color, amount = 0.25) => mix(color, '#fff79e', amount);
/** A darker, cooler tone of a colour. */
export const shaded = (color, amount = 0.2) => mix(color, '#1d2a55', amount);

/** Path data for a smooth curve through [x, y] points. */
export function curve(points, closed = false) {
  const count = points.length;
  const at = (i) => points[closed ? (i + count) % count : Math.max(0, Math.min(count - 1, i))];
  const handle = (i, sign) => at(i).map((value, axis) => value + (sign * (at(i + 1)[axis] - at(i - 1)[axis])) / 6);
  const spans = repeat(closed ? count : count - 1, (i) => `C${text(handle(i, 1))} ${text(handle(i + 1, -1))} ${text(at(i + 1))}`);
  return `M${text(points[0])}${spans.join('')}${closed ? 'Z' : ''}`;
}

/** A smooth closed shape through [x, y] points. */
export const blob = (points, fill, more) => path(curve(points, true), fill, more);

/** A polygon whose corners are rounded by `radius`; it grows by that much all round. */
export const softPolygon = (points, fill, radius = 6, more) =>
  path(`M${points.map(text).join('L')}Z`, fill, { stroke: fill, strokeWidth: radius * 2, strokeLinejoin: 'round', ...more });

/** A limb, branch or tail: a smooth band through [x, y, width] points, with round ends. */
export function limb(points, fill, more) {
  const side = (sign) =>
    points.map(([x, y, width], i) => {
      const [from, to] = [points[Math.max(0, i - 1)], points[Math.min(points.length - 1, i + 1)]];
      const angle = Math.atan2(to[1] - from[1], to[0] - from[0]);
      return [x - (Math.sin(angle) * sign * width) / 2, y + (Math.cos(angle) * sign * width) / 2];
    });
  const [out, back] = [side(1), side(-1).reverse()];
  const cap = (width, to) => `A${width / 2} ${width / 2} 0 0 0 ${text(to)}`;
  const returning = curve(back).replace(/^M[^C]*/, '');
  return path(`${curve(out)}${cap(points.at(-1)[2], back[0])}${returning}${cap(points[0][2], out[0])}Z`, fill, more);
}

/** Fills a shape and paints `details` inside it only. `shape` takes the fill. */
export const painted = (shape, fill, ...details) => [shape(fill), clipped([shape('#000')].flat().join(''), details)];

/** Overlapping [x, y, radius] discs of one colour. */
export const discs = (list, fill) => list.map(([x, y, radius]) => circle(x, y, radius, fill));

/** Calls `draw({ x, y, scale, i, pick })` at `count` places in [left, top, right, bottom], far ones first and smaller. */
export function scatter({ count, area: [left, top, right, bottom], seed = 1, scale: [far, near] = [0.7, 1.2], avoid = [] }, draw) {
  const next = random(seed);
  const pick = (list) => list[Math.floor(next(0, list.length))];
  const isFree = ({ x, y }) => !avoid.some(([l, t, r, b]) => x > l && x < r && y > t && y < b);
  return repeat(count, (i) => ({ x: left + ((i + next()) / count) * (right - left), y: next(top, bottom) }))
    .filter(isFree)
    .sort((a, b) => a.y - b.y)
    .map(({ x, y }, i) => draw({ x, y, scale: far + ((near - far) * (y - top)) / (bottom - top), i, pick }));
}

/** The soft shadow under something that stands at (x, y). */
export const shadow = ({ x = 0, y = 0, width = 200, height = width / 6, color = '#1d3a3a', opacity = 0.2 }) =>
  group({ opacity }, ellipse(x, y, width / 2, height / 2, color, { filter: blur(Math.max(1, height / 9)) }));
