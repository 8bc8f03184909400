// The dragons' warm crystal cave. Its floor begins high enough for the three nests of the egg game.
import * as kit from '../../kit/landscape.mjs';
import { castle, crystals } from '../buildings.mjs';
import { Gold, dark, form, jewel, light, twinkle } from '../paint.mjs';

const { blob, circle, ellipse, glow, hill, path, placed, rect, scatter, vertical } = kit;

const opening = [[1230, 610], [1240, 380], [1350, 220], [1520, 180], [1680, 270], [1750, 450], [1740, 620], [1500, 660]];

const daylight = [
  blob(opening, 'none', { stroke: '#b890e0', strokeWidth: 70 }),
  kit.painted(
    (fill) => blob(opening, fill),
    vertical('#6cc4ff', '#e6f8ff'),
    kit.cloud({ x: 1380, y: 340, scale: 0.5 }),
    kit.cloud({ x: 1660, y: 400, scale: 0.4, shape: 1 }),
    ellipse(1560, 600, 260, 100, '#b5e6a0'),
    castle({ x: 1560, y: 512, scale: 0.42 }),
    ellipse(1330, 630, 280, 90, '#8fd678'),
  ),
];

const stalactite = (color) => ([x, length, width]) =>
  form(`M${x - width} 0C${x - width / 2} ${length * 0.5} ${x - 26} ${length} ${x} ${length}C${x + 26} ${length} ${x + width / 2} ${length * 0.5} ${x + width} 0Z`, color, 14);

const shiningCrystals = (x, y, scale, color) => [
  glow({ x, y: y - 100 * scale, radius: 230 * scale, color, opacity: 0.55 }),
  crystals({ x, y, scale, color }),
  kit.rock({ x, y: y + 26 * scale, scale: scale * 0.62, color: '#8a68bf' }),
  twinkle(x - 20 * scale, y - 180 * scale, 22 * scale),
];

const coin = ({ x, y, scale }) => placed({ x, y, scale }, ellipse(0, 4, 19, 10, dark(Gold)), ellipse(0, 0, 19, 10, light(Gold, 0.3)));

const hoard = placed(
  { x: 330, y: 650 },
  glow({ y: -60, radius: 300, color: '#ffe98a', opacity: 0.55 }),
  form('M-220 10C-150-30-100-150 0-150C100-150 140-40 230 10Q0 50-220 10Z', Gold, 12),
  scatter({ count: 16, seed: 2, area: [-150, -30, 160, 14] }, coin),
  scatter({ count: 8, seed: 5, area: [-70, -124, 70, -50], scale: [0.8, 0.9] }, coin),
  jewel(-84, -58, 17, '#ff4f7b'),
  jewel(96, -44, 15, '#4dc9f0'),
  jewel(10, -30, 14, '#62d26f'),
  twinkle(40, -150, 22),
);

export default kit.svg(
  1920,
  1080,
  rect(0, 0, 1920, 1080, 0, vertical('#6a4fb8', '#a37fdb', '#d9a8e0')),
  blob([[330, 640], [380, 300], [640, 170], [960, 240], [1110, 470], [1090, 680]], '#c9a3ec', { opacity: 0.45 }),
  blob([[500, 640], [540, 400], [720, 310], [910, 390], [960, 660]], '#e6bff0', { opacity: 0.45 }),
  scatter({ count: 40, seed: 6, area: [80, 120, 1900, 540] }, ({ x, y, scale, pick }) => twinkle(x, y, 9 * scale, pick(['#ffffff', '#bdf4ff', '#ffd6f0']), 0.7)),
  daylight,
  [[420, 230, 80], [560, 150, 70], [1020, 250, 84], [1150, 170, 70], [820, 130, 90]].map(stalactite('#8662cc')),
  hill([590, 610, 596, 606, 590], '#dcb0dc', '#a87cc8', { rim: '#f0cfe8' }),
  path('M1250 610H1740L1560 1080H620Z', vertical([0, '#fff3c8', 0.5], [1, '#fff3c8', 0])),
  kit.patches({ count: 12, area: [0, 680, 1920, 1060], color: '#f5d9f0' }),
  shiningCrystals(1130, 606, 0.62, '#ff9fd8'),
  shiningCrystals(640, 604, 0.42, '#7fe0f5'),
  hoard,
  blob([[-80, -60], [260, -40], [190, 180], [100, 380], [120, 620], [60, 800], [-80, 820]], '#5f45a8'),
  blob([[2000, -60], [1700, -40], [1800, 160], [1860, 400], [1830, 640], [1880, 790], [2000, 800]], '#5f45a8'),
  [[250, 250, 100], [470, 110, 110], [700, 96, 130], [930, 120, 90], [1280, 120, 120], [1500, 84, 130], [1720, 190, 100]].map(stalactite('#5f45a8')),
  shiningCrystals(1830, 740, 0.9, '#8ff0c0'),
  kit.pebbles({ count: 22, area: [100, 700, 1820, 1060], color: '#9a74c0' }),
  scatter({ count: 9, seed: 8, area: [260, 1010, 1700, 1060], scale: [1, 1.2] }, coin),
  [[150, 760, 7], [176, 776, 4]].map(([x, y, r]) => circle(x, y, r, '#bdf4ff')),
  shiningCrystals(70, 1050, 1.3, '#7fe0f5'),
  shiningCrystals(1860, 1060, 1.1, '#ff9fd8'),
);
