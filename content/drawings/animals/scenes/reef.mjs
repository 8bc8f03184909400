// Under the sea: corals on both sides, and an old ship resting far behind.
import {
  blob, bubble, circle, discs, ellipse, hill, leaf, limb, mist, painted, patches, path, pebbles, placed, repeat, rock, scatter, shaded, sky, stroke, sunbeams, svg,
} from '../../kit/landscape.mjs';
import { standingRoom } from './standingRoom.mjs';

function wreck(at) {
  const hull = (fill) => path('M-260 -170H-150L-140 -120H150L180 -160H300Q250 0 150 10H-180Q-250 -40 -260 -170Z', fill);
  const rigging = [stroke('M-20 -120V-400M-120 -340H80M130 -120V-270M290 -160L370 -200', '#2a86b8', 16), path('M-110 -332H70Q90 -260 60 -200L30 -226L0 -192L-40 -220L-100 -196Q-80 -260 -110 -332Z', '#4fb0d4')];
  return placed(at, rigging, painted(hull, '#2a86b8', stroke('M-260 -92H300M-260 -30H300', '#2478ac', 6), discs([-130, -40, 50, 140].map((x) => [x, -62, 16]), '#5cc0dc')));
}

function staghorn({ color, ...at }) {
  const arms = 'M0 0V-90Q0 -130 -14 -190M0 -50Q-60 -64 -72 -140M-50 -78Q-96 -84 -112 -110M0 -80Q52 -96 56 -176M42 -116Q88 -120 98 -156M0 -24Q70 -30 96 -78';
  return placed(at, stroke(arms, shaded(color, 0.14), 27), placed({ x: -3, y: -2 }, stroke(arms, color, 19)), discs([[-16, -184, 4], [-74, -132, 4], [53, -168, 4], [-3, -110, 4], [90, -76, 4]], '#ffffffaa'));
}

function sponges({ color, ...at }) {
  const tube = ([turn, height]) => placed({ turn }, limb([[0, -14, 28], [0, -height * 0.5, 38], [0, -height, 46]], turn ? shaded(color, 0.1) : color), ellipse(0, -height - 6, 16, 9, shaded(color, 0.45)));
  return placed(at, [[-22, 92], [24, 76], [0, 130]].map(tube));
}

function brainCoral({ color, ...at }) {
  const folds = repeat(4, (i) => stroke(`M-80 ${-16 - i * 19}${'q10 -14 20 0t20 0'.repeat(4)}`, shaded(color, 0.16), 5));
  return placed(at, painted((fill) => path('M-76 0C-84 -110 84 -110 76 0Q0 14 -76 0Z', fill), color, folds));
}

const kelp = ({ color, ...at }) => placed(at, limb(repeat(8, (i) => [i % 2 ? 15 : -15, -i * 62, 36 - Math.abs(i - 2) * 5]), color));
const anemone = ({ color, ...at }) => placed(at, repeat(9, (i) => placed({ turn: (i - 4) * 19 }, stroke('M0 0q8 -34 0 -64', color, 12), circle(0, -66, 8, '#fff0f4'))));
const farFish = ({ x, y, scale }) => placed({ x, y, scale, opacity: 0.3 }, ellipse(0, 0, 20, 9, '#e4fbff'), path('M14 0L32 -10V10Z', '#e4fbff'));
const seagrass = (at) => placed(at, [-24, 0, 22].map((turn) => leaf({ turn, width: 11, color: '#3fbf8a' })));

export default svg(
  1920, 1080,
  sky(['#6fe0ee', '#34b4e2', '#2088cf'], 860), repeat(9, (i) => ellipse(110 + i * 220, 8 + (i % 2) * 22, 130, 16, '#ffffff', { opacity: 0.28 })), sunbeams({ x: 800, y: -400, from: -38, to: 30, count: 7, length: 1400, opacity: 0.36 }),
  hill([640, 720, 780, 760, 700, 620], '#2f9ad2', '#2a8cca'), wreck({ x: 1230, y: 810, scale: 0.82, turn: -7 }), [[420, 0.6], [490, 0.45], [1560, 0.6]].map(([x, scale]) => kelp({ x, y: 820, scale, color: '#2aa0c0' })),
  scatter({ count: 9, area: [1480, 60, 1800, 170] }, farFish), hill([790, 810, 830, 800, 810], '#6cc0d0', '#9cd4cc', { depth: 100 }), mist({ y: 800, height: 200, color: '#5cc0e4', opacity: 0.35 }),
  hill([850, 880, 865, 885, 850], '#f2e2b0', '#dcc088', { rim: '#fbf0c8' }), patches({ count: 12, area: [200, 920, 1700, 1060], color: '#fff8dc', opacity: 0.4 }), pebbles({ count: 14, area: [300, 920, 1650, 1070], color: '#c9b8b0' }),
  kelp({ x: 60, y: 820, scale: 1.25, color: '#1fa884' }), kelp({ x: 140, y: 820, scale: 0.9, color: '#3fc48f', mirror: true }), kelp({ x: 1870, y: 840, scale: 1.35, color: '#1fa884' }), kelp({ x: 1790, y: 840, scale: 0.8, color: '#3fc48f' }),
  staghorn({ x: 190, y: 850, scale: 1.05, color: '#ff7f9c' }), rock({ x: 110, y: 980, scale: 1.9, color: '#7f7fc4' }), sponges({ x: 330, y: 980, color: '#ffb43d' }), blob([[-40, 1100], [20, 990], [200, 1000], [330, 1100]], '#6666b0'),
  brainCoral({ x: 250, y: 1066, color: '#8fe0a0' }), anemone({ x: 80, y: 1030, scale: 1.1, color: '#ff8fc8' }),
  sponges({ x: 1830, y: 850, scale: 1.1, color: '#c08af5' }), rock({ x: 1820, y: 990, scale: 1.8, color: '#7f7fc4', mirror: true }), staghorn({ x: 1660, y: 1010, scale: 0.95, color: '#ff8f5c', mirror: true }),
  brainCoral({ x: 1850, y: 1080, scale: 1.2, color: '#ffd45e' }), anemone({ x: 1700, y: 1080, color: '#5cdcd0' }), seagrass({ x: 560, y: 920, scale: 0.7 }), seagrass({ x: 1330, y: 1070 }), seagrass({ x: 1480, y: 920, scale: 0.6 }),
  [[250, 560, 0.6], [226, 470, 0.9], [262, 370, 0.5], [200, 200, 1.2], [1730, 440, 0.6], [1760, 340, 1], [1724, 260, 0.5], [960, 90, 0.7]].map(([x, y, scale]) => bubble({ x, y, scale })),
  standingRoom([[1020, 1030]]),
);
