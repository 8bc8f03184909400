// A glade at dusk. The great tree's two boughs carry the dragon's lanterns, and the cauldron stands in the middle.
import * as kit from '../../kit/landscape.mjs';
import { arch } from '../buildings.mjs';
import { Gold, form } from '../paint.mjs';

const { branch, circle, fern, flowers, foliage, glow, hill, mist, mushroom, path, placed, scatter, stroke, trunk, tufts } = kit;
const Bark = '#8a5a66';

const farTrees = (places, color, foot) =>
  places.map(([x, scale]) =>
    placed({ x, y: foot, scale }, path('M-34 0Q-14-60-16-330H16Q14-60 34 0Z', color), kit.discs([[0, -400, 110], [-92, -340, 78], [92, -340, 78]], color)),
  );

const glowingMushroom = (x, y, scale, color) => [glow({ x, y: y - 60 * scale, radius: 110 * scale, color, opacity: 0.55 }), mushroom({ x, y, scale, color })];

const litWindow = (x, y) => [
  glow({ x, y, radius: 90, color: '#ffe98a', opacity: 0.6 }),
  circle(x, y, 34, '#6b4252'),
  circle(x, y, 26, '#ffe98a'),
  stroke(`M${x} ${y - 26}v52M${x - 26} ${y}h52`, '#6b4252', 5),
];

const greatTree = [
  branch([[1800, 250, 84], [1600, 158, 62], [1320, 142, 50], [1060, 140, 40], [900, 110, 20]], Bark),
  branch([[1800, 520, 76], [1640, 478, 58], [1440, 474, 46], [1290, 450, 22]], Bark),
  trunk({ x: 1820, y: 850, width: 210, height: 860, color: Bark }),
  path(arch(1812, 846, 112, 166), '#6b4252'),
  form(arch(1812, 846, 92, 154), '#f08a5a', 6, stroke('M1796 846V690M1828 846V690', '#c9663f', 3)),
  circle(1842, 780, 6, Gold),
  litWindow(1830, 590),
  foliage([[1270, 430, 44]], '#3fb58f', 4),
  foliage([[880, 60, 76], [1060, 0, 110], [1290, -10, 120], [1520, 0, 120], [1740, 10, 140], [1910, 110, 150]], '#2fa389', 2),
];

const fireflies = scatter({ count: 34, seed: 9, area: [120, 220, 1720, 760] }, ({ x, y, scale }) => [
  glow({ x, y, radius: 22 * scale, color: '#fff7a8' }),
  circle(x, y, 3.5 * scale, '#fffde0'),
]);

export default kit.svg(
  1920,
  1080,
  kit.sky(['#5a55c8', '#a77fe0', '#ffb8cf', '#ffe2b8'], 680),
  kit.starfield({ count: 50, area: [200, 20, 1500, 330], seed: 3 }),
  farTrees([[280, 0.8], [520, 0.6], [760, 0.5], [1130, 0.55], [1380, 0.7], [1620, 0.85]], '#bf9be0', 690),
  mist({ y: 640, height: 260, color: '#ffe2d0', opacity: 0.6 }),
  kit.treeline({ y: 668, size: 44, color: '#8f9fd6', seed: 5 }),
  hill([660, 690, 670, 650, 680], '#7fcfb0', '#5fbf9f'),
  kit.bush({ x: 330, y: 726, scale: 0.8, color: '#45b096', fruit: '#ffb3e0' }),
  kit.bush({ x: 1500, y: 722, scale: 0.75, color: '#45b096', fruit: '#c9b3ff', seed: 3 }),
  hill([740, 715, 735, 720, 745], '#66cc8f', '#2f9f78', { rim: '#9be6a8' }),
  kit.blob([[980, 728], [1080, 730], [1060, 800], [1300, 900], [1330, 1110], [640, 1110], [800, 920], [900, 810]], '#c9e6a8', { opacity: 0.5 }),
  kit.patches({ count: 10, area: [0, 780, 1920, 1060], color: '#a8f0b0' }),
  glowingMushroom(690, 738, 0.7, '#ff8fc8'),
  glowingMushroom(742, 744, 0.45, '#7fd8ff'),
  glowingMushroom(1260, 742, 0.6, '#ffb35c'),
  trunk({ x: 60, y: 820, width: 150, height: 830, color: Bark }),
  foliage([[400, -20, 100], [220, 30, 130], [20, 120, 160]], '#2fa389', 6),
  greatTree,
  fireflies,
  tufts({ count: 36, area: [0, 790, 1920, 1070], colors: ['#2a9470', '#8fe0a0'] }),
  flowers({ count: 22, seed: 4, area: [120, 1010, 1800, 1075] }),
  fern({ x: 40, y: 1090, scale: 1.3, color: '#1f8570' }),
  glowingMushroom(110, 1050, 1.7, '#ff6f9f'),
  glowingMushroom(200, 1072, 0.9, '#7fd8ff'),
  fern({ x: 1890, y: 1090, scale: 1.3, color: '#1f8570' }),
  glowingMushroom(1790, 1060, 1.5, '#b98cff'),
  glowingMushroom(1700, 1074, 0.8, '#ffb35c'),
);
