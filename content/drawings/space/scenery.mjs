// What the outdoor space scenes share: craters, crystals, far worlds and glass domes.
import { blur, circle, clipped, ellipse, glow, mix, path, placed, rect, shaded, shadow, stroke, vertical } from '../kit/landscape.mjs';
import { globe } from './heavens.mjs';

const paler = (color, amount) => mix(color, '#ffffff', amount);

/** A shallow crater 200 wide in ground of the given colour. */
export const crater = ({ color, ...at }) =>
  placed(
    at,
    ellipse(0, 9, 108, 31, shaded(color, 0.12)),
    ellipse(0, 0, 100, 29, paler(color, 0.35)),
    ellipse(0, -1, 80, 20, shaded(color, 0.36)),
    clipped(ellipse(0, -1, 80, 20), ellipse(6, 10, 78, 20, shaded(color, 0.17))),
  );

const shard = (at, color) =>
  placed(
    at,
    path('M-20 0L-30-130L0-176L30-130L20 0Z', color),
    path('M-20 0L-30-130L0-176L-9-124L-6 0Z', paler(color, 0.5)),
    path('M20 0L30-130L0-176L13-124L9 0Z', shaded(color, 0.2)),
  );

/** A glowing cluster of crystals, 180 high, that grows from a heap of `ground`. */
export const crystals = ({ color, ground, ...at }) =>
  placed(
    at,
    glow({ y: -80, radius: 170, color, opacity: 0.4 }),
    shadow({ y: 8, width: 190, color: '#20124a' }),
    shard({ x: -22, turn: -24, scale: 0.72 }, color),
    shard({ x: 24, turn: 26, scale: 0.62 }, color),
    shard({ turn: 3 }, color),
    shard({ x: -44, y: 4, turn: -52, scale: 0.36 }, color),
    path('M-66 12Q-56-14-30-8Q-8-26 18-12Q50-18 64 12Q0 24-66 12Z', ground),
  );

/** A world of radius 100 in the sky, with a halo. */
export const farWorld = ({ color, ...at }, ...markings) =>
  placed(at, glow({ radius: 165, color: paler(color, 0.4), opacity: 0.6 }), globe({ base: color }, markings));

export const nebula = (x, y, rx, ry, turn, color, opacity) =>
  placed({ x, y, turn }, ellipse(0, 0, rx, ry, color, { opacity, filter: blur(ry / 3) }));

/** A glass dome 300 wide on a white plinth, with `inside` seen through it. */
export function dome(at, ...inside) {
  const glass = 'M-140-30A140 140 0 0 1 140-30Z';
  return placed(
    at,
    shadow({ y: 2, width: 380, color: '#20124a' }),
    path(glass, vertical('#bdf0ff', '#6cc4ee')),
    clipped(path(glass), inside),
    stroke(`${glass}M0-170Q-72-130-72-30M0-170Q72-130 72-30M-121-100Q0-80 121-100`, '#ffffff', 5, { opacity: 0.8 }),
    rect(-154, -38, 308, 40, 14, vertical('#ffffff', '#c2cde3')),
    [-120, -80, 80, 120].map((x) => circle(x, -18, 7, '#ffc93c')),
    path('M-38 2V-42A38 38 0 0 1 38-42V2Z', '#ff8a5c'),
    path('M-25 2V-42A25 25 0 0 1 25-42V2Z', '#fff0b0'),
  );
}
