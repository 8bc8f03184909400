// Buildings and street furniture. Each stands with the middle of its foot on (x, y).
import { circle, ellipse, lit, path, placed, random, rect, repeat, shaded, shadow, softPolygon, stroke, vertical } from '../kit/landscape.mjs';

const sash = (x, y, frame = '#ffffff') => [
  rect(x - 17, y - 22, 34, 44, 6, frame),
  rect(x - 12, y - 17, 24, 34, 3, '#c4e6f7'),
  stroke(`M${x - 12} ${y}h24`, frame, 3),
];

/** A town house 140 wide, with a pointed or a `stepped` gable. */
export function house({ color, roof = '#d9695a', floors = 2, stepped = false, ...at }) {
  const top = -floors * 66 - 10;
  const gable = stepped
    ? path(`M-70 ${top + 1}v-25h22v-24h24v-26h48v26h24v24h22v25z`, color)
    : softPolygon([[-74, top], [0, top - 70], [74, top]], roof, 5);
  return placed(
    at,
    !stepped && rect(30, top - 64, 20, 50, 3, shaded(roof)),
    rect(-70, top, 140, -top, 0, color),
    rect(56, top, 14, -top, 0, shaded(color, 0.1)),
    gable,
    circle(0, top - 26, 11, '#c4e6f7', { stroke: '#ffffff', strokeWidth: 5 }),
    repeat(floors - 1, (i) => [-32, 28].map((x) => sash(x, -104 - i * 66))),
    sash(-32, -40),
    path('M10 0v-44a18 18 0 0 1 36 0v44z', shaded(roof, 0.15)),
  );
}

/** The far roofs of a city in one flat colour, standing on `y`. */
export function skyline({ y, left = -20, right = 1920, height = 220, color, seed = 1 }) {
  const next = random(seed);
  const blocks = [];
  for (let x = left; x < right; ) {
    const [width, tall] = [next(70, 130), next(0.4, 1) * height];
    const window = (i) => rect(x + width * (i % 2 ? 0.58 : 0.22), y - tall + 20 + Math.floor(i / 2) * 34, width * 0.2, 16, 3, '#ffffff', { opacity: 0.3 });
    blocks.push(rect(x, y - tall, width, tall + 40, 6, color), repeat(2 * Math.floor(tall / 40), window));
    x += width + next(-8, 14);
  }
  return blocks;
}

/** A street lamp 260 high. */
export const lampPost = ({ color = '#4f6d86', ...at }) =>
  placed(
    at,
    shadow({ width: 70 }),
    stroke('M0 0v-214', color, 9),
    rect(-11, -40, 22, 42, 6, color),
    softPolygon([[-12, -214], [-19, -248], [19, -248], [12, -214]], '#fff2a8', 3),
    softPolygon([[-24, -250], [0, -268], [24, -250]], color, 3),
  );

export const trafficCone = (at) =>
  placed(
    at,
    shadow({ width: 90 }),
    softPolygon([[-24, -8], [-5, -76], [5, -76], [24, -8]], '#ff7f2a', 4),
    path('M-16-52h32l5 20h-42z', '#ffffff'),
    rect(-38, -10, 76, 12, 5, '#e2601a'),
  );

/** A wooden crate 100 across. */
export const crate = ({ color = '#dfa663', ...at }) =>
  placed(
    at,
    rect(-50, -100, 100, 100, 6, shaded(color, 0.14)),
    repeat(3, (i) => stroke(`M${-25 + i * 25}-92v84`, shaded(color, 0.26), 3)),
    stroke('M-43-7L43-93M-43-7v-86h86v86z', color, 13),
  );

export const barrel = ({ color, ...at }) =>
  placed(
    at,
    shadow({ width: 110 }),
    rect(-36, -100, 72, 100, 9, color),
    rect(-25, -92, 10, 84, 5, lit(color), { opacity: 0.7 }),
    [-98, -66, -34, -3].map((y) => stroke(`M-36 ${y}h72`, shaded(color), 6)),
  );

/** A striped barrier 220 wide with a lamp on each post. */
export const barrier = (at) =>
  placed(
    at,
    shadow({ width: 260, height: 26 }),
    [-76, 76].map((x) => [stroke(`M${x} 0v-110M${x - 18} 0h36`, '#7d8b96', 11), circle(x, -120, 14, '#ffc21a')]),
    rect(-110, -96, 220, 44, 8, '#ffffff'),
    repeat(4, (i) => path(`M${-102 + i * 52}-52l22-44h26l-22 44z`, '#f0544f')),
  );

/** A string of little flags that sags between two [x, y] points. */
export function bunting([x0, y0], [x1, y1], sag = 40) {
  const colors = ['#ff6b6b', '#ffd23f', '#4fb3ff', '#7ed957', '#ffffff'];
  const count = Math.round((x1 - x0) / 44);
  const at = (t) => ({ x: x0 + (x1 - x0) * t, y: y0 + (y1 - y0) * t + 4 * sag * t * (1 - t) });
  return [
    stroke(`M${x0} ${y0}Q${(x0 + x1) / 2} ${(y0 + y1) / 2 + 2 * sag} ${x1} ${y1}`, '#ffffff', 3),
    repeat(count, (i) => placed(at((i + 0.5) / count), path('M-15 0h30L0 34z', colors[i % colors.length]))),
  ];
}

export const dashes = (y, { color = '#ffffff', length = 110, width = 10, opacity = 0.7 } = {}) =>
  stroke(`M30 ${y}H1920`, color, width, { strokeDasharray: `${length} ${length * 0.8}`, opacity });

/** A kerb across the picture, whose top is at `y`. */
export const kerb = (y, color = '#e9e4da') => [
  rect(0, y, 1920, 20, 0, vertical(color, color, shaded(color, 0.18))),
  repeat(16, (i) => stroke(`M${60 + i * 120} ${y + 2}v16`, shaded(color, 0.22), 3)),
];

export const drain = ({ color = '#6d7686', ...at }) =>
  placed(at, ellipse(0, 0, 56, 14, color), ellipse(0, -2, 48, 10, lit(color, 0.15)), stroke('M-30-5h60M-30 1h60', color, 3));

/** A square sign on a pole, 80 across, that shows `symbol`. */
export const sign = ({ color = '#2f8ff0', height = 170, symbol, ...at }) =>
  placed(
    at,
    shadow({ width: 60 }),
    stroke(`M0 0v${-height}`, '#8d9aa6', 9),
    placed({ y: -height }, rect(-40, -40, 80, 80, 14, color, { stroke: '#ffffff', strokeWidth: 6 }), symbol),
  );
