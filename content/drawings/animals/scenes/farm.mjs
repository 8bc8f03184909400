// A summer farmyard. The middle of the lawn stays open, because the garden game lays its beds there.
import {
  berry, branch, bush, circle, clipped, cloud, curve, discs, ellipse, farBird, fence, flowers, foliage, hill, leaf, painted, patches, path, pebbles,
  placed, rect, repeat, shadow, sky, softPolygon, stroke, sun, svg, tree, treeline, trunk, tufts, vertical,
} from '../../kit/landscape.mjs';
import { standingRoom } from './standingRoom.mjs';

const TRIM = '#fff6e0';

function barn(at) {
  const front = (fill) => path('M-170 0V-180L-112 -292L0 -346L112 -292L170 -180V0Z', fill);
  const roof = 'M-190 -164L-120 -298L0 -356L120 -298L190 -164';
  const door = (x) => [rect(x, -146, 76, 146, 2, '#b93a36'), stroke(`M${x} -146h76V-4h-76Zl76 142m0 -142l-76 142`, TRIM, 9)];
  const window = (x) => [rect(x - 21, -128, 42, 48, 6, TRIM), rect(x - 15, -122, 30, 36, 3, '#8fd4f5'), stroke(`M${x} -122v36M${x - 15} -104h30`, TRIM, 4)];
  const loft = [path('M-40 -186V-240A40 40 0 0 1 40 -240V-186Z', '#6d3630', { stroke: TRIM, strokeWidth: 9 }), discs([[-19, -205, 16], [3, -211, 20], [21, -204, 14]], '#ffd45e')];
  const silo = [
    painted((fill) => rect(160, -270, 112, 270, 4, fill), '#e4ebf3', rect(238, -270, 40, 270, 0, '#c3cfe0'), [-210, -140, -70].map((y) => stroke(`M160 ${y}q56 14 112 0`, '#aebcd2', 4))),
    painted((fill) => path('M152 -266A64 64 0 0 1 280 -266Q216 -254 152 -266Z', fill), '#6f8fc0', ellipse(196, -306, 34, 20, '#8dabd8')),
  ];
  return placed(
    at, shadow({ x: 50, y: 4, width: 560, height: 50 }), silo,
    painted(front, vertical('#f0655a', '#dc4a44'), repeat(12, (i) => stroke(`M${-154 + i * 28} -350V0`, '#c9403c', 3)), placed({ y: 20 }, stroke(roof, '#a8322f', 26, { opacity: 0.5 }))),
    stroke(roof, '#74463c', 26), placed({ y: -6 }, stroke(roof, '#93604f', 10)), door(-76), door(0), window(-124), window(124), loft,
  );
}

function hayBale(at) {
  const straws = repeat(5, (i) => stroke(`M${-50 + (i % 2) * 34} ${-62 + i * 12}h${40 + (i % 3) * 12}`, '#e0a93a', 3));
  return placed(at, shadow({ width: 170 }), painted((fill) => rect(-66, -76, 132, 76, 16, fill), '#f7cb55', rect(-66, -76, 132, 14, 0, '#ffe38a'), straws, stroke('M-30 -76V0M30 -76V0', '#b9772f', 5)));
}

function sunflower(at) {
  const petals = repeat(12, (i) => placed({ turn: i * 30 }, ellipse(0, -34, 10, 19, i % 2 ? '#ffc21f' : '#ffd84a')));
  const leaves = [leaf({ y: -50, turn: 58, scale: 0.62 }), leaf({ y: -84, turn: -56, scale: 0.56 })];
  return placed(at, stroke('M0 0Q8 -90 0 -170', '#3f9a3c', 9), leaves, placed({ y: -178 }, petals, circle(0, 0, 24, '#8a5732'), circle(-3, -3, 14, '#a8703f')));
}

function fields() {
  const slope = [[560, 520], [860, 440], [1200, 425], [1600, 470], [1940, 450]];
  const furrows = repeat(22, (i) => stroke(`M${760 + i * 44} 410q${-50 + i * 3} 70 ${-190 + i * 12} 150`, '#e6c65e', 7));
  return [hill(slope, '#f8e28c'), clipped(path(`${curve(slope)}V600H560Z`), furrows)];
}

function appleTree() {
  const apples = [[1600, 130], [1700, 250], [1770, 110], [1850, 300], [1880, 170], [1660, 50]].map(([x, y]) => berry({ x, y, scale: 1.45 }));
  return [
    shadow({ x: 1760, y: 806, width: 420, height: 56 }), branch([[1770, 520, 64], [1620, 478, 46], [1440, 470, 34], [1270, 452, 18]]),
    [[1280, 452, -70], [1300, 456, -140], [1262, 452, -105]].map(([x, y, turn]) => leaf({ x, y, turn, scale: 0.62 })),
    trunk({ x: 1780, y: 805, width: 124, height: 560 }), foliage([[1830, 60, 220], [1640, 70, 160], [1900, 270, 150], [1740, 240, 150]], '#4cae4f', 4), apples,
  ];
}

export default svg(
  1920, 1080,
  sky(['#4db2f7', '#9cdcff', '#eefaf0'], 500), sun({ x: 640, y: 120, scale: 0.72 }),
  cloud({ x: 150, y: 110, shape: 1, scale: 0.9 }), cloud({ x: 1280, y: 110, scale: 0.8 }), cloud({ x: 760, y: 350, shape: 1, scale: 0.45, opacity: 0.8 }), farBird({ x: 1180, y: 270, scale: 0.8 }),
  hill([400, 350, 420, 380, 350, 410, 380], '#a9cdea', '#cfe8ea', { depth: 140 }), treeline({ y: 462, size: 30, color: '#8fcaa6' }), fields(),
  hill([470, 480, 505, 530, 520, 500], '#b3e07f', '#8fd060', { depth: 140 }),
  [[770, 520, 0.3], [1130, 536, 0.26], [1195, 540, 0.2]].map(([x, y, scale], seed) => tree({ x, y, scale, seed, color: '#6cbf68' })),
  hill([545, 540, 560, 565, 550], '#9bdb60', '#5cb548', { rim: '#b8e878' }), patches({ count: 12, area: [0, 660, 1920, 1060], color: '#c4ec80' }),
  path('M236 596C230 690 60 720 -20 760V900C160 800 400 740 384 596Z', vertical('#f5e0a8', '#e9c583')), pebbles({ count: 7, area: [150, 690, 300, 735], color: '#d9b06c', scale: [0.5, 0.8] }),
  tree({ x: 60, y: 580, scale: 0.8, seed: 2 }), fence({ from: [620, 572], to: [1900, 580], posts: 21, scale: 0.72 }),
  barn({ x: 310, y: 600 }), hayBale({ x: 110, y: 636, scale: 0.8 }), hayBale({ x: 124, y: 578, scale: 0.68 }), bush({ x: 590, y: 606, scale: 0.42, fruit: '#ffffff' }),
  tufts({ count: 34, area: [420, 630, 1900, 1070], seed: 5, scale: [0.5, 1.05] }), appleTree(), berry({ x: 1650, y: 830, scale: 1.3 }),
  flowers({ count: 22, area: [200, 1020, 1700, 1080], seed: 2, scale: [0.7, 0.95] }), bush({ x: 40, y: 1110, scale: 1.2, color: '#3f9f4c', fruit: '#ff9ec4' }),
  sunflower({ x: 1760, y: 1090, scale: 0.85, turn: -8 }), sunflower({ x: 1862, y: 1090, scale: 1.08, turn: 2 }), bush({ x: 1850, y: 1130, scale: 0.9, color: '#3f9f4c', seed: 3 }),
  standingRoom([[340, 990], [840, 930], [1360, 1000]]),
);
