// The means that every drawing is written with: documents, elements, paints and a repeatable random source.
import { createRequire } from 'node:module';

const paints = new Map();

const joined = (parts) => parts.flat(Infinity).filter(Boolean).join('');
const rounded = (value) => (typeof value === 'number' ? Math.round(value * 1000) / 1000 : value);
const dashed = (name) => name.replace(/[A-Z]/g, (letter) => `-${letter.toLowerCase()}`);

/** One element. Attribute names are written in camel case: `strokeWidth` for `stroke-width`. */
export function element(name, attributes, ...children) {
  const text = Object.entries(attributes)
    .filter(([, value]) => value !== undefined)
    .map(([key, value]) => ` ${dashed(key)}="${rounded(value)}"`);
  return `<${name}${text.join('')}>${joined(children)}</${name}>`;
}

/** Registers a gradient, filter or clip under an id made from its text, and returns the reference to it. */
export function define(name, attributes, body) {
  let hash = 2166136261;
  for (const letter of name + attributes + body) hash = Math.imul(hash ^ letter.charCodeAt(0), 16777619);
  const id = `p${(hash >>> 0).toString(36)}`;
  paints.set(id, `<${name} id="${id}" ${attributes}>${body}</${name}>`);
  return `url(#${id})`;
}

/** A whole drawing, with the definitions that its parts refer to. */
export function svg(width, height, ...parts) {
  const body = joined(parts);
  const used = new Set();
  const collect = (text) => {
    for (const [, id] of text.matchAll(/url\(#(\w+)\)/g)) {
      if (!paints.has(id) || used.has(id)) continue;
      used.add(id);
      collect(paints.get(id));
    }
  };
  collect(body);
  const definitions = [...used].map((id) => paints.get(id)).join('');
  const namespaces = 'xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink"';
  return `<svg ${namespaces} viewBox="0 0 ${width} ${height}"><defs>${definitions}</defs>${body}</svg>`;
}

// A stop is a colour, spread evenly, or [offset, colour, opacity].
const stopsOf = (stops) =>
  stops
    .map((stop, i) => (Array.isArray(stop) ? stop : [i / (stops.length - 1), stop]))
    .map(([offset, stopColor, stopOpacity]) => element('stop', { offset, stopColor, stopOpacity }))
    .join('');

export const vertical = (...stops) => define('linearGradient', 'x2="0" y2="1"', stopsOf(stops));
export const horizontal = (...stops) => define('linearGradient', '', stopsOf(stops));
export const radial = (...stops) => define('radialGradient', '', stopsOf(stops));
export const blur = (radius) =>
  define('filter', 'x="-50%" y="-50%" width="200%" height="200%"', `<feGaussianBlur stdDeviation="${radius}"/>`);

export const path = (d, fill, more) => element('path', { d, fill, ...more });
export const circle = (cx, cy, r, fill, more) => element('circle', { cx, cy, r, fill, ...more });
export const ellipse = (cx, cy, rx, ry, fill, more) => element('ellipse', { cx, cy, rx, ry, fill, ...more });
export const rect = (x, y, width, height, rx, fill, more) => element('rect', { x, y, width, height, rx, fill, ...more });
export const stroke = (d, color, strokeWidth, more) =>
  path(d, 'none', { stroke: color, strokeWidth, strokeLinecap: 'round', strokeLinejoin: 'round', ...more });
export const group = (attributes, ...parts) => element('g', attributes, ...parts);
export const clipped = (shape, ...parts) => group({ clipPath: define('clipPath', '', shape) }, ...parts);

/** Moves parts to (x, y), scaled, turned clockwise by degrees, and flipped left to right when `mirror` is set. */
export function placed({ x = 0, y = 0, scale = 1, turn = 0, mirror = false, opacity }, ...parts) {
  const [dx, dy, degrees, sx, sy] = [x, y, turn, mirror ? -scale : scale, scale].map(rounded);
  return group({ transform: `translate(${dx} ${dy}) rotate(${degrees}) scale(${sx} ${sy})`, opacity }, ...parts);
}

/** The colour that lies `amount` of the way between two `#rrggbb` colours. */
export function mix(from, to, amount) {
  const channel = (color, at) => parseInt(color.slice(at, at + 2), 16);
  const blend = (at) => Math.round(channel(from, at) + (channel(to, at) - channel(from, at)) * amount);
  return `#${[1, 3, 5].map((at) => blend(at).toString(16).padStart(2, '0')).join('')}`;
}

/** A source of numbers in [min, max) that gives the same run for the same seed. */
export function random(seed) {
  let state = seed;
  return (min = 0, max = 1) => {
    state = (state + 0x6d2b79f5) | 0;
    let bits = Math.imul(state ^ (state >>> 15), state | 1);
    bits ^= bits + Math.imul(bits ^ (bits >>> 7), bits | 61);
    return min + (((bits ^ (bits >>> 14)) >>> 0) / 2 ** 32) * (max - min);
  };
}

export const repeat = (count, draw) => Array.from({ length: count }, (_, i) => draw(i));

/** The body of a Noto Emoji drawing, which fills 128 × 128 units. */
export function noto(name) {
  const { icons, aliases } = createRequire(import.meta.url)('@iconify-json/noto/icons.json');
  const icon = icons[name] ?? icons[aliases[name]?.parent];
  if (!icon) throw new Error(`there is no Noto drawing named "${name}"`);
  return icon.body;
}
