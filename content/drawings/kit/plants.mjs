// Trees, bushes, grass and flowers. Each is placed by the middle of its foot.
import { circle, ellipse, mix, path, placed, random, rect, repeat, stroke } from './svg.mjs';
import { discs, limb, lit, painted, scatter, shaded, shadow } from './shapes.mjs';

/** A pointed leaf 100 long that grows upwards from its place. */
export function leaf({ color = '#58b847', width = 30, ...at }) {
  const half = (side, fill) => path(`M0 0C${side * width} -18 ${side * width} -66 0 -100Z`, fill);
  return placed(at, half(-1, lit(color, 0.14)), half(1, color), stroke('M0 2V-84', shaded(color, 0.15), 2.5));
}

/** A mass of leaves from [x, y, radius] clumps, back to front, each scalloped and lit from above. */
export function foliage(clumps, color = '#4cae4f', seed = 1) {
  const next = random(seed);
  const scalloped = (x, y, radius, fill) => {
    const start = next(0, 6);
    const lobe = (i) => [x + Math.cos(start + i * 0.698) * radius * 0.7, y + Math.sin(start + i * 0.698) * radius * 0.66, radius * next(0.3, 0.38)];
    return discs([[x, y, radius * 0.75], ...repeat(9, lobe)], fill);
  };
  const fleck = (x, y, radius) =>
    placed({ x: x + next(-0.55, 0.55) * radius, y: y + next(-0.5, 0.3) * radius, turn: next(-60, 0) }, ellipse(0, 0, Math.min(12, radius * 0.09), Math.min(6, radius * 0.045), lit(color, 0.4)));
  return [
    clumps.map(([x, y, radius]) => scalloped(x, y, radius, shaded(color, 0.22))),
    clumps.map(([x, y, radius]) => scalloped(x - radius * 0.05, y - radius * 0.14, radius * 0.86, color)),
    clumps.map(([x, y, radius]) => [scalloped(x - radius * 0.16, y - radius * 0.36, radius * 0.5, lit(color, 0.17)), repeat(4, () => fleck(x, y, radius))]),
  ];
}

/** A trunk with flared roots, `width` across and `height` high. */
export function trunk({ width = 110, height = 500, color = '#9a6538', ...at }) {
  const [w, h] = [width / 2, height];
  const wood = (fill) =>
    path(`M${-w * 1.9} 0Q${-w} ${-w * 0.5} ${-w} ${-h * 0.35}L${-w * 0.85} ${-h}H${w * 0.85}L${w} ${-h * 0.35}Q${w} ${-w * 0.5} ${w * 1.9} 0Q${w} ${w * 0.2} ${w * 0.55} 0Q0 ${w * 0.4} ${-w * 0.55} 0Q${-w} ${w * 0.2} ${-w * 1.9} 0Z`, fill);
  const shade = path(`M${w * 0.3} ${-h}Q${w * 0.35} ${-h * 0.2} ${w * 0.75} ${w}H${w * 2}V${-h}Z`, shaded(color, 0.2));
  const bark = [[-0.45, 0.16], [0.02, 0.34], [-0.4, 0.55], [-0.02, 0.74]].map(([x, y]) => stroke(`M${x * w} ${-y * h}q${w * 0.08} ${-h * 0.06} 0 ${-h * 0.13}`, shaded(color, 0.16), w * 0.1));
  return placed(at, painted(wood, color, shade, bark));
}

/** A branch through [x, y, width] points. */
export const branch = (points, color = '#9a6538') => [
  limb(points, shaded(color, 0.2)),
  limb(points.map(([x, y, width]) => [x, y - width * 0.17, width * 0.66]), color),
];

/** A round tree 400 high, with fruit when `fruit` gives a colour. */
export function tree({ color = '#4cae4f', bark = '#9a6538', fruit, seed = 1, ...at }) {
  const crown = foliage([[0, -305, 100], [-82, -225, 88], [84, -222, 86], [0, -205, 84]], color, seed);
  const fruits = fruit && [[-96, -230], [-24, -322], [52, -280], [100, -206], [-8, -208]].map(([x, y]) => berry({ x, y, color: fruit }));
  return placed(at, shadow({ x: 10, width: 260 }), trunk({ width: 44, height: 190, color: bark }), crown, fruits);
}

export const berry = ({ color = '#f0544f', ...at }) =>
  placed(at, circle(0, 0, 14, shaded(color, 0.15)), circle(-1.5, -2, 12, color), circle(-5, -6, 3.5, '#ffffff', { opacity: 0.65 }));

/** A fir 400 high, with snow on its tiers when `snow` gives a colour. */
export function pine({ color = '#2f8f62', bark = '#7d5434', snow, ...at }) {
  const tier = ([y, w, h]) => {
    const skirt = (fill) => path(`M0 ${y - h}Q${w * 0.4} ${y - h * 0.4} ${w} ${y - 8}Q${w * 0.8} ${y + 12} ${w * 0.45} ${y}Q0 ${y + 26} ${-w * 0.45} ${y}Q${-w * 0.8} ${y + 12} ${-w} ${y - 8}Q${-w * 0.4} ${y - h * 0.4} 0 ${y - h}Z`, fill);
    const cover = snow && discs([-0.5, 0, 0.5].map((x) => [x * w * 0.8, y - h * 0.72, h * 0.42]), snow);
    return painted(skirt, color, cover, path(`M0 ${y - h}L${w * 0.3} ${y + 30}H${w}V${y - h}Z`, '#12305a', { opacity: 0.16 }));
  };
  return placed(at, shadow({ width: 220 }), rect(-15, -70, 30, 72, 6, bark), [[-58, 125, 180], [-160, 98, 155], [-258, 68, 142]].map(tier));
}

/** A palm 520 high that leans to the right. */
export function palm({ color = '#3fae5a', bark = '#c08a50', ...at }) {
  const stem = (fill) => limb([[0, -14, 54], [14, -160, 42], [48, -310, 34], [96, -430, 28]], fill);
  const rings = repeat(9, (i) => stroke(`M${-40 + i * i * 1.1} ${-40 - i * 44}q40 22 90 8`, shaded(bark, 0.18), 6));
  const frond = ([turn, mirror, scale], i) => {
    const tone = i < 3 ? shaded(color, 0.18) : color;
    const blade = path('M0 0C50 -84 190 -84 250 34L208 8L204 30L168 -8L158 18L124 -16L110 10L80 -14L62 8Z', tone);
    return placed({ x: 96, y: -436, turn, mirror, scale }, blade, stroke('M6 -6C70 -58 170 -52 232 16', lit(tone, 0.3), 5));
  };
  const fronds = [[28, false, 0.85], [-30, true, 0.85], [-68, false, 0.7], [-22, false, 1], [18, true, 1], [58, true, 0.75]].map(frond);
  const nuts = [[76, -412], [116, -410], [96, -394]].map(([x, y]) => berry({ x, y, scale: 1.5, color: '#8a5a33' }));
  return placed(at, shadow({ x: 20, y: 6, width: 220 }), painted(stem, bark, rings), fronds, nuts);
}

/** A bush 240 wide, with berries or blossom when `fruit` gives a colour. */
export function bush({ color = '#4cae4f', fruit, seed = 1, ...at }) {
  const fruits = fruit && [[-74, -44], [-22, -92], [34, -66], [80, -36], [-14, -34]].map(([x, y]) => berry({ x, y, scale: 0.6, color: fruit }));
  return placed(at, shadow({ y: 2, width: 280 }), foliage([[0, -66, 70], [-68, -42, 52], [70, -40, 50]], color, seed), fruits);
}

/** A row of far trees in one flat colour, standing on `y` between `left` and `right`. */
export function treeline({ y, left = 0, right = 1920, size = 40, color = '#8cc9a0', seed = 1 }) {
  const next = random(seed);
  const crown = (i) => [left + i * size * 1.1, y - next(0, size * 0.7), size * next(0.7, 1.15)];
  return discs(repeat(Math.ceil((right - left) / (size * 1.1)) + 1, crown), color);
}

/** A tuft of grass 44 high. */
export const tuft = ({ color = '#4fa83d', ...at }) =>
  placed(at, path('M-12 0Q-14 -16 -27 -28Q-10 -24 -5 -10Q-8 -30 1 -46Q7 -28 5 -10Q12 -26 27 -31Q15 -16 13 0Q0 3 -12 0Z', color));

/** A flower 60 high. */
export function flower({ color = '#ffffff', heart = '#ffc933', stem = '#3f9a3c', ...at }) {
  const petal = (i) => placed({ turn: i * 60 }, ellipse(0, -11, 6.5, 9, color));
  return placed(at, stroke('M0 0Q3 -20 0 -40', stem, 3.5), leaf({ y: -4, turn: 50, scale: 0.22, color: stem }), placed({ y: -42 }, repeat(6, petal), circle(0, 0, 6, heart)));
}

/** Tufts and flowers all over an area; see `scatter` for the options. */
export const tufts = ({ colors = ['#4fa83d', '#a5dd6b'], ...where }) => scatter(where, ({ x, y, scale, pick }) => tuft({ x, y, scale, color: pick(colors) }));
export const flowers = ({ colors = ['#ffffff', '#ff9ec4', '#c6a6ff', '#fff08a'], ...where }) =>
  scatter(where, ({ x, y, scale, pick }) => flower({ x, y, scale, color: pick(colors) }));

/** A toadstool 90 high. */
export function mushroom({ color = '#ef5350', ...at }) {
  const cap = (fill) => path('M-50 -46C-48 -104 48 -104 50 -46Q0 -30 -50 -46Z', fill);
  const spots = discs([[-24, -64, 9], [8, -78, 8], [26, -56, 7], [-2, -52, 5]], '#fff6e6');
  const stalk = path('M-13 -44H13Q20 -10 16 0Q0 5 -16 0Q-20 -10 -13 -44Z', '#fff1d6');
  return placed(at, shadow({ width: 80 }), stalk, ellipse(0, -40, 15, 8, '#e6cfa8'), painted(cap, shaded(color, 0.12), ellipse(-8, -72, 50, 30, color), spots));
}

/** A fern 170 high. */
export function fern({ color = '#3f9f55', ...at }) {
  const frond = (turn, i) => {
    const tone = i % 2 ? lit(color, 0.15) : color;
    const pair = (k) => [-62, 62].map((side) => placed({ y: -28 - k * 19, turn: side }, ellipse(0, -15 + k * 1.4, 7.5 - k * 0.5, 17 - k * 1.6, tone)));
    return placed({ turn, scale: 1 - Math.abs(turn) / 300 }, stroke('M0 0V-166', tone, 5), repeat(8, pair));
  };
  return placed(at, [-64, 62, -32, 30, 0].map(frond));
}

/** Bulrushes 190 high. */
export function reeds({ color = '#4c9f4a', ...at }) {
  const rush = ([turn, height]) => placed({ turn }, stroke(`M0 0V${-height}`, color, 5), rect(-8, -height + 12, 16, 52, 8, '#8d5a34'), rect(-5, -height + 18, 4, 34, 2, '#b07a4a'));
  const blade = (turn) => leaf({ turn, scale: 1.25, width: 9, color: mix(color, '#b5e061', 0.3) });
  return placed(at, [[-10, 160], [1, 195], [12, 148]].map(rush), [-30, -16, 20, 34].map(blade));
}
