// The brushes of the fairy-tale drawings: two-tone forms, faces, stars and jewellery.
import { sparkle, star as skyStar } from '../kit/sky.mjs';
import { circle, clipped, ellipse, mix, path, placed, rect, repeat, stroke, svg } from '../kit/svg.mjs';

export const Ink = '#3b2a4d';
export const Gold = '#ffc933';
export const Snow = '#ffffff';
export const Wood = '#a9683a';
export const Rainbow = ['#ff5d73', '#ff9f43', '#ffdc4a', '#62d26f', '#4db4ff', '#a879f0'];

export const dark = (color, amount = 0.18) => mix(color, color === Gold ? '#c23a00' : '#5b2a78', amount);
export const light = (color, amount = 0.4) => mix(color, Snow, amount);

/** A figure drawn around the origin, with room on every side. The build trims what is left over. */
export const figure = (...parts) => svg(600, 600, placed({ x: 300, y: 280 }, ...parts));

/** A finished figure as a part of another drawing, around the origin again. */
export const partsOf = (drawing) => placed({ x: -300, y: -280 }, drawing.replace(/^.*<\/defs>|<\/svg>$/gs, ''));

/** Outlines, for `form`. */
export const oval = (x, y, rx, ry = rx) => `M${x - rx} ${y}a${rx} ${ry} 0 1 0 ${2 * rx} 0a${rx} ${ry} 0 1 0 ${-2 * rx} 0Z`;
export const box = (x, y, width, height, r) =>
  `M${x + r} ${y}h${width - 2 * r}q${r} 0 ${r} ${r}v${height - 2 * r}q0 ${r} ${-r} ${r}` +
  `h${2 * r - width}q${-r} 0 ${-r} ${-r}v${2 * r - height}q0 ${-r} ${r} ${-r}Z`;

/** A solid shape that is shaded along its lower right edge. Its markings are kept inside it. */
export const form = (d, color, depth = 9, ...markings) =>
  clipped(
    path(d),
    rect(-2000, -2000, 4000, 4000, 0, dark(color)),
    placed({ x: -depth, y: -depth * 0.8 }, path(d, color)),
    markings,
  );

/** An arm, leg or stem: a thick line with a shaded edge. */
export const limb = (d, color, width) => [
  stroke(d, dark(color), width),
  placed({ x: -width * 0.07, y: -width * 0.07 }, stroke(d, color, width * 0.8)),
];

export const bothSides = (...parts) => [parts, placed({ mirror: true }, parts)];
export const shine = (d, width = 7, opacity = 0.6) => stroke(d, Snow, width, { opacity });

export const star = (x, y, r, color, turn = 0) => skyStar({ x, y, scale: r / 22, color, turn });
export const twinkle = (x, y, r, color = Snow, opacity) => sparkle({ x, y, scale: r / 20, color, opacity });

export const heart = (x, y, r, color) =>
  placed({ x, y, scale: r / 10 }, path('M0 10C-16-1-9-13 0-5C9-13 16-1 0 10Z', color));

export const jewel = (x, y, r, color) => [
  circle(x, y, r, color),
  circle(x - r * 0.3, y - r * 0.3, r * 0.32, Snow, { opacity: 0.75 }),
];

export const blossom = (x, y, r, color) =>
  placed(
    { x, y, scale: r / 10 },
    repeat(5, (i) => placed({ turn: i * 72 }, circle(0, -6, 4.4, color))),
    circle(0, 0, 3.4, Gold),
  );

/** A crown 100 units wide that rests on (x, y). */
export const crown = (x, y, scale = 1, turn = 0) =>
  placed(
    { x, y, scale, turn },
    form('M-42 0L-52-50L-24-30L0-62L24-30L52-50L42 0Q0 10-42 0Z', Gold, 6),
    stroke('M-40-3Q0 6 40-3', light(Gold), 9),
    bothSides(jewel(-52, -52, 8, Gold)),
    jewel(0, -64, 9, Gold),
    jewel(0, -21, 9, '#ff4f7b'),
  );

export const eye = (x, y, size = 1) => [
  ellipse(x, y, 9 * size, 11.5 * size, Ink),
  circle(x - 2.8 * size, y - 4 * size, 3.6 * size, Snow),
  circle(x + 3 * size, y + 4.5 * size, 1.6 * size, Snow, { opacity: 0.8 }),
];
export const cheek = (x, y, r = 12) => ellipse(x, y, r, r * 0.72, '#ff97ad', { opacity: 0.8 });
export const smile = (x, y, scale = 1) =>
  placed(
    { x, y, scale },
    clipped(path('M-14 0Q0 4 14 0Q12 18 0 18Q-12 18-14 0Z'), rect(-14, 0, 28, 18, 0, '#a32a4e'), circle(0, 20, 10, '#ff8a9b')),
  );

/** A laughing face for a head about 140 units wide. */
export const face = (x = 0, y = 0, scale = 1) =>
  placed({ x, y, scale }, eye(-27, 8), eye(27, 8), cheek(-45, 28), cheek(45, 28), smile(0, 30));

export const sleepingFace = (x, y, scale = 1) =>
  placed(
    { x, y, scale },
    bothSides(stroke('M-38 6Q-27 18-16 6', Ink, 5), cheek(-45, 28)),
    stroke('M-10 32Q0 42 10 32', '#a32a4e', 5),
  );

/** The ring of foam around something that swims, from `left` to `right`. */
export function foam(left, right, y) {
  const count = Math.round((right - left) / 44);
  const lobes = repeat(count, (i) => oval(left + ((i + 0.5) * (right - left)) / count, y + 2, 30, i % 2 ? 16 : 21));
  return form(lobes.join(''), '#eafaff', 3);
}
