// Skies and what hangs in them. Each shape is placed by its middle.
import { circle, ellipse, group, mix, path, placed, radial, random, rect, repeat, stroke, vertical } from './svg.mjs';
import { HEIGHT, WIDTH, discs, painted, softPolygon } from './shapes.mjs';

/** The whole picture, graded from the first colour at the top to the last at `horizon`. */
export function sky(colors = ['#4fb3f6', '#9fdcff', '#e9f9f4'], horizon = 620) {
  return rect(0, 0, WIDTH, HEIGHT, 0, vertical(...colors.map((color, i) => [(i / (colors.length - 1)) * (horizon / HEIGHT), color])));
}

export const glow = ({ x = 0, y = 0, radius = 200, color = '#fff7c2', opacity = 0.8 }) =>
  circle(x, y, radius, radial([0, color, opacity], [0.45, color, opacity * 0.4], [1, color, 0]));

/** A sun of radius 80 with its halo. */
export function sun({ color = '#ffe066', halo = '#fff7c2', rays = true, ...at }) {
  const ray = (i) => placed({ turn: i * 30 }, stroke(`M0 -104V${i % 2 ? -124 : -138}`, mix(color, '#ffffff', 0.35), 13));
  return placed(at, glow({ radius: 400, color: halo }), rays && repeat(12, ray), circle(0, 0, 80, radial(mix(color, '#ffffff', 0.7), mix(color, '#ffffff', 0.35), color)));
}

/** A full moon of radius 80. */
export function moon({ color = '#fff6cf', ...at }) {
  const craters = discs([[-28, -22, 16], [24, 18, 21], [-20, 38, 10], [30, -38, 8]], mix(color, '#b9a9d8', 0.3));
  return placed(at, glow({ radius: 280, color, opacity: 0.55 }), circle(0, 0, 80, color), craters);
}

const CLOUDS = [
  [[-112, 18, 44], [-52, -14, 60], [26, -30, 72], [98, 10, 52]],
  [[-150, 30, 32], [-96, 10, 48], [-24, -14, 62], [52, 4, 52], [116, 22, 40], [162, 36, 26]],
  [[-70, 20, 42], [0, -8, 62], [70, 22, 40]],
];

/** A cloud about 300 wide, in one of three `shape`s. */
export function cloud({ shape = 0, color = '#ffffff', shade = '#d3e8fa', ...at }) {
  const puffs = CLOUDS[shape % CLOUDS.length];
  const [first, last] = [puffs[0], puffs.at(-1)];
  const body = (fill) => [...discs(puffs, fill), rect(first[0], 10, last[0] - first[0], 52, 0, fill)];
  return placed(at, painted(body, shade, discs(puffs.map(([x, y, r]) => [x - 3, y - 13, r + 2]), color)));
}

/** A five-pointed star of radius 20. */
export function star({ color = '#ffe98a', ...at }) {
  const point = (i) => [Math.sin((i * Math.PI) / 5), -Math.cos((i * Math.PI) / 5)].map((v) => v * (i % 2 ? 8.5 : 17));
  return placed(at, softPolygon(repeat(10, point), color, 3));
}

/** A four-pointed glint of radius 20. */
export const sparkle = ({ color = '#ffffff', ...at }) => placed(at, path('M0 -20Q3 -3 20 0Q3 3 0 20Q-3 3 -20 0Q-3 -3 0 -20Z', color));

/** Dots and glints all over [left, top, right, bottom]. */
export function starfield({ count = 120, area: [left, top, right, bottom] = [0, 0, WIDTH, 700], seed = 1, color = '#ffffff' }) {
  const next = random(seed);
  return repeat(count, (i) => {
    const [x, y, opacity] = [next(left, right), next(top, bottom), next(0.35, 1)];
    return i % 7 ? circle(x, y, next(1.2, 3.2), color, { opacity }) : sparkle({ x, y, color, opacity, scale: next(0.35, 0.8) });
  });
}

/** Shafts of light that fan down from (x, y) between two angles, clockwise from straight down. */
export function sunbeams({ x, y, from = -30, to = 30, count = 5, length = 1100, color = '#fffbe0', opacity = 0.3, seed = 1 }) {
  const next = random(seed);
  const beam = (i) => {
    const width = next(35, 85);
    const shaft = path(`M-10 0H10L${width} ${length}H${-width}Z`, vertical([0, color, opacity], [1, color, 0]));
    return placed({ x, y, turn: from + ((to - from) * i) / (count - 1) }, shaft);
  };
  return repeat(count, beam);
}

/** A rainbow whose outer radius is `radius`, around (x, y). */
export function rainbow({ x, y, radius = 600, band = 22, opacity = 0.6 }) {
  const colors = ['#ff7b7b', '#ffb35c', '#ffe86b', '#86e08a', '#6cc4ff', '#b596f5'];
  const arc = (r) => `M${x - r} ${y}A${r} ${r} 0 0 1 ${x + r} ${y}`;
  return group({ opacity }, colors.map((color, i) => stroke(arc(radius - i * band), color, band + 1)));
}

/** A bird so far away that it is only a pair of wings. */
export const farBird = ({ color = '#ffffff', ...at }) => placed(at, stroke('M-22 -2Q-10 -14 0 2Q10 -14 22 -2', color, 4.5));

/** A bank of haze that fades out above and below `y`. */
export const mist = ({ y, height = 200, color = '#ffffff', opacity = 0.5 }) =>
  rect(0, y - height / 2, WIDTH, height, 0, vertical([0, color, 0], [0.5, color, opacity], [1, color, 0]));

/** A thin streak of high cloud, 400 wide. */
export const wisp = ({ color = '#ffffff', opacity = 0.5, ...at }) =>
  placed({ opacity, ...at }, ellipse(0, 0, 200, 13, color), ellipse(60, -16, 110, 13, color), ellipse(-70, 15, 90, 8, color));
