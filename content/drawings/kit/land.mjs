// The ground and what lies on it. Each shape is placed by the middle of its foot.
import { ellipse, mix, path, placed, rect, repeat, stroke, vertical } from './svg.mjs';
import { HEIGHT, WIDTH, blob, curve, painted, scatter, shaded, shadow, softPolygon } from './shapes.mjs';

/** Land from a skyline down. The skyline is [x, y] points, or heights spread evenly across the picture. */
export function hill(skyline, top, bottom = top, { rim, depth } = {}) {
  const points = skyline.map((y, i) => (Array.isArray(y) ? y : [-20 + (i * (WIDTH + 40)) / (skyline.length - 1), y]));
  const crest = Math.min(...points.map(([, y]) => y));
  const fill = vertical([0, top], [depth ? Math.min(1, depth / (HEIGHT - crest)) : 1, bottom]);
  return [path(`${curve(points)}V${HEIGHT + 20}H${points[0][0]}Z`, fill), rim && stroke(curve(points), rim, 7)];
}

/** A peak 700 wide and 400 high, capped when `snow` gives a colour. */
export function mountain({ color = '#9db4e0', snow, ...at }) {
  const peak = (fill) => path('M-380 20L-190 -190L-150 -205L-30 -385Q0 -420 30 -385L170 -180L205 -165L380 20Z', fill);
  const cap = snow && softPolygon([[-130, -250], [0, -430], [130, -250], [78, -268], [44, -226], [0, -272], [-48, -232], [-78, -270]], snow, 8);
  const lee = path('M4 -410L-14 -300L40 -210L10 -120L90 20H400L60 -410Z', '#3b4a8c', { opacity: 0.13 });
  return placed(at, painted(peak, color, cap, lee));
}

/** A boulder 160 wide. */
export function rock({ color = '#a9b0bd', grounded = true, ...at }) {
  const stone = (fill) => path('M-72 0Q-86 -6 -78 -30L-60 -70Q-52 -86 -34 -90L8 -98Q28 -100 42 -86L72 -48Q90 -6 72 0Q0 10 -72 0Z', fill);
  const light = blob([[-66, -44], [-50, -84], [8, -98], [32, -78], [0, -58], [-36, -50]], mix(color, '#ffffff', 0.3));
  const shade = path('M40 -96Q56 -40 20 -22Q-30 -8 -90 -16V12H100V-96Z', shaded(color, 0.18));
  return placed(at, grounded && shadow({ x: 8, y: 2, width: 200 }), painted(stone, color, light, shade));
}

export const pebble = ({ color = '#c9b48c', ...at }) =>
  placed(at, ellipse(0, 0, 14, 8, shaded(color, 0.15)), ellipse(-1, -2, 12, 6, color));

export const pebbles = ({ color, ...where }) => scatter(where, ({ x, y, scale }) => pebble({ x, y, scale, color }));

/** Flat patches of another tone, which keep a wide ground from looking empty. */
export const patches = ({ color, opacity = 0.3, ...where }) =>
  scatter(where, ({ x, y, scale }) => placed({ x, y, scale, opacity }, ellipse(0, 0, 120, 13, color), ellipse(56, 14, 80, 10, color)));

/** A picket fence from one [x, y] foot to another, 90 high at scale 1. */
export function fence({ from, to, posts = 8, scale = 1, color = '#fff6e0' }) {
  const foot = (i) => from.map((value, axis) => value + ((to[axis] - value) * i) / (posts - 1));
  const rail = (height) => stroke(`M${from[0]} ${from[1] - height * scale}L${to[0]} ${to[1] - height * scale}`, mix(color, '#a5763f', 0.3), 11 * scale);
  const post = (i) => {
    const [x, y] = foot(i);
    const board = softPolygon([[-8, -2], [-8, -76], [0, -88], [8, -76], [8, -2]], color, 3);
    return placed({ x, y, scale }, shadow({ x: 5, width: 46 }), board, rect(5, -76, 6, 76, 2, mix(color, '#a5763f', 0.18)));
  };
  return [rail(26), rail(60), repeat(posts, post)];
}
