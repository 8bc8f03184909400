// A violet asteroid, so small that its horizon curves, adrift among its neighbours.
// Its middle is left bare for the craters of hide-and-seek.
import {
  blob, clipped, painted, path, patches, pebbles, placed, rock, scatter, shaded, sky, softPolygon, star, starfield,
  stroke, svg, vertical,
} from '../../kit/landscape.mjs';
import { pit } from '../heavens.mjs';
import { crater, crystals, nebula } from '../scenery.mjs';

const GROUND = '#7560be';
const lump = [[-100, -10], [-70, -66], [0, -80], [70, -58], [104, 4], [62, 66], [-10, 72], [-72, 52]];

function neighbour(at, color) {
  const tones = { light: color, dark: shaded(color, 0.35) };
  const pits = [[-40, -24, 20], [34, 14, 26], [-24, 36, 11], [30, -48, 10]].map(([x, y, r]) => pit(x, y, r, tones));
  return placed(
    at,
    painted((fill) => blob(lump, fill), shaded(color, 0.25), placed({ x: -12, y: -12 }, blob(lump, color)), pits),
  );
}

const belt = scatter({ count: 16, area: [0, 0, 1920, 60], seed: 3, scale: [0.1, 0.24] }, ({ x, y, scale, i }) =>
  neighbour({ x, y: y + 470 - x * 0.06 - Math.sin((x / 1920) * Math.PI) * 40, scale, turn: 50 * i, opacity: 0.7 }, '#9a6cd0'),
);

const heavens = [
  sky(['#1a1150', '#41208a', '#a03fa8'], 760),
  nebula(520, 330, 620, 150, -16, '#e858b8', 0.42),
  nebula(1420, 260, 560, 140, -16, '#38b8e8', 0.4),
  starfield({ count: 190, area: [0, 0, 1920, 760], seed: 9 }),
  [[300, 70], [1010, 90], [1850, 420], [90, 420]].map(([x, y], i) => star({ x, y, scale: 0.8, turn: 20 * i })),
  belt,
];

const crag = (at, color) =>
  placed(
    at,
    softPolygon(
      [[-130, 60], [-80, -90], [-40, -60], [0, -190], [60, -70], [90, -96], [140, 60]],
      color,
      14,
    ),
    softPolygon(
      [[4, -186], [60, -70], [90, -96], [140, 60], [30, 60]],
      shaded(color, 0.16),
      12,
    ),
  );

const horizon = 'M-20 760Q220 600 600 566Q960 530 1320 566Q1700 600 1940 760V1100H-20Z';

const ground = [
  crag({ x: 150, y: 680, turn: -22, scale: 1.1 }, '#583c9e'),
  crag({ x: 400, y: 600, turn: -10, scale: 0.6 }, '#6443a8'),
  crag({ x: 1510, y: 600, turn: 10, scale: 0.6 }, '#6443a8'),
  crystals({ x: 1740, y: 668, scale: 2, turn: 14, color: '#5fe3f0', ground: '#6450ac' }),
  crystals({ x: 950, y: 556, scale: 0.7, color: '#ff9ad5', ground: '#7660bc' }),
  path(horizon, vertical('#8f7ad2', '#4f3f9c')),
  clipped(
    path(horizon),
    stroke(horizon, '#e2ceff', 22, { opacity: 0.7 }),
    path('M-20 990Q300 900 760 1010T1940 960V1100H-20Z', '#42338c', { opacity: 0.55 }),
    patches({ color: '#9c88de', count: 16, area: [0, 640, 1920, 1060], seed: 5 }),
    [[560, 612, 0.5], [1130, 596, 0.6], [330, 680, 0.45], [1320, 622, 0.35], [820, 590, 0.3], [1080, 690, 0.4], [660, 1030, 0.85], [1330, 1040, 0.65]].map(([x, y, scale]) => crater({ x, y, scale, color: GROUND })),
    pebbles({ color: '#50409e', count: 34, area: [0, 660, 1920, 1070], seed: 8 }),
  ),
];

export default svg(
  1920,
  1080,
  heavens,
  neighbour({ x: 170, y: 200, scale: 1, turn: -14 }, '#d99a86'),
  neighbour({ x: 1790, y: 120, scale: 0.7, turn: 30 }, '#8fa2e6'),
  neighbour({ x: 965, y: 230, scale: 0.4, turn: 80 }, '#c98fd6'),
  ground,
  rock({ x: 220, y: 1084, scale: 0.9, color: '#54439f' }),
  crystals({ x: 70, y: 1064, scale: 1.1, color: '#ff9ad5', ground: '#392b80' }),
  crystals({ x: 1870, y: 1076, scale: 0.7, color: '#ffd95e', ground: '#392b80' }),
  crystals({ x: 990, y: 1066, scale: 0.4, color: '#5fe3f0', ground: '#392b80' }),
);
