// The manner of the space figures: a palette of three tones to a colour, shaded solids, limbs and faces.
// A figure is drawn around the origin, within 120 units each way, and is lit from the upper left.
import { circle, clipped, ellipse, path, placed, rect, repeat, stroke, svg } from '../kit/svg.mjs';

const tones = (light, base, dark) => ({ light, base, dark });

export const red = tones('#ff8f80', '#f4473f', '#c92f35');
export const orange = tones('#ffc978', '#ff9a2e', '#ec7420');
export const yellow = tones('#fff3a6', '#ffd530', '#f6ae1c');
export const green = tones('#c8f291', '#86d442', '#55ad3a');
export const teal = tones('#a2f2e0', '#33cdb8', '#1aa19c');
export const sky = tones('#c9f1ff', '#66cdf7', '#38a3e3');
export const blue = tones('#8fc2ff', '#3d8bf2', '#2a64cc');
export const violet = tones('#dcbcff', '#ab74f0', '#834fd1');
export const pink = tones('#ffcde2', '#ff8ab9', '#e85f9c');
export const white = tones('#ffffff', '#f3f6fc', '#c2cde3');
export const steel = tones('#dde6f2', '#a9b9d1', '#7f91b2');
export const slate = tones('#8490b3', '#586289', '#40476b');
export const ink = '#33294a';

export const figure = (...parts) => svg(240, 240, placed({ x: 120, y: 120 }, ...parts));

/** The parts and their mirror image. */
export const pair = (...parts) => [parts, placed({ mirror: true }, ...parts)];

export const oval = (x, y, rx, ry = rx) => `M${x - rx} ${y}a${rx} ${ry} 0 1 0 ${2 * rx} 0a${rx} ${ry} 0 1 0 ${-2 * rx} 0Z`;

export function box(x, y, width, height, r) {
  const corner = (dx, dy) => `a${r} ${r} 0 0 1 ${dx} ${dy}`;
  const [across, down] = [width - 2 * r, height - 2 * r];
  return `M${x + r} ${y}h${across}${corner(r, r)}v${down}${corner(-r, r)}h${-across}${corner(-r, -r)}v${-down}${corner(r, -r)}Z`;
}

/** The outline of a star around the origin. `round` is the share of each edge that its tips are rounded over. */
export function burst(tips, outer, inner, round = 0.25) {
  const at = (step, radius) => {
    const angle = (step * Math.PI) / tips;
    return [radius * Math.sin(angle), -radius * Math.cos(angle)];
  };
  const text = (point) => point.map((value) => value.toFixed(2)).join(' ');
  const arms = repeat(tips, (i) => {
    const [before, tip, after] = [at(2 * i - 1, inner), at(2 * i, outer), at(2 * i + 1, inner)];
    const short = (valley) => tip.map((value, axis) => value + (valley[axis] - value) * round);
    return `${i ? 'L' : 'M'}${text(before)}L${text(short(before))}Q${text(tip)} ${text(short(after))}`;
  });
  return `${arms.join('')}Z`;
}

/** A filled outline with a crescent of shade, `depth` wide, along its lower right. Markings stay inside it. */
export function solid(outline, color, depth = 5, ...markings) {
  const lit = placed({ x: -depth, y: -depth * 0.8 }, path(outline, color.base));
  return clipped(path(outline), rect(-2000, -2000, 4000, 4000, 0, color.dark), lit, markings);
}

export const ball = (x, y, r, color) => [
  solid(oval(x, y, r), color, r * 0.2),
  ellipse(x - r * 0.35, y - r * 0.4, r * 0.26, r * 0.22, color.light),
];

export const limb = (line, color, width) => [
  stroke(line, color.dark, width),
  placed({ x: -width * 0.08, y: -width * 0.08 }, stroke(line, color.base, width * 0.76)),
];

export const gleam = (line, width = 5, color = '#ffffff') => stroke(line, color, width, { opacity: 0.75 });

export const dotEye = (x, y, r) => [ellipse(x, y, r * 0.85, r, ink), circle(x - r * 0.25, y - r * 0.38, r * 0.34, '#ffffff')];

export const roundEye = (x, y, r) => [solid(oval(x, y, r), white, r * 0.1), dotEye(x, y + r * 0.08, r * 0.58)];

export const smile = (x, y, half, color = ink) => stroke(`M${x - half} ${y}q${half} ${half * 1.1} ${2 * half} 0`, color, half * 0.2 + 1.4);

/** An open mouth whose upper lip lies at y. */
export function laugh(x, y, half, ...teeth) {
  const lips = `M${x - half} ${y}q${half} ${half * 0.25} ${2 * half} 0c0 ${half * 1.5} ${-2 * half} ${half * 1.5} ${-2 * half} 0Z`;
  return clipped(path(lips), path(lips, '#6b2340'), ellipse(x, y + half * 1.1, half * 0.65, half * 0.5, '#ff7f8f'), teeth);
}

export const cheeks = (x, y, r, color = '#ff94aa') => pair(ellipse(x, y, r, r * 0.68, color, { opacity: 0.88 }));

/** Two eyes, rosy cheeks and a laugh, about 64 units wide. */
export const face = (at, blush) => placed(at, cheeks(25, 8, 7.5, blush), dotEye(-15, -4, 6.5), dotEye(15, -4, 6.5), laugh(0, 7, 8.5));

export const porthole = (x, y, r, rim) => [
  solid(oval(x, y, r), rim, r * 0.12),
  circle(x, y, r * 0.72, blue.dark),
  clipped(circle(x, y, r * 0.72), circle(x + r * 0.1, y + r * 0.12, r * 0.72, sky.base)),
  gleam(`M${x - r * 0.36} ${y + r * 0.02}q${r * 0.04} ${-r * 0.32} ${r * 0.36} ${-r * 0.38}`, r * 0.15),
];

export const badge = (x, y, r, color) => placed({ x, y }, path(burst(5, r, r * 0.5), color));
