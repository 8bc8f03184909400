// A river town. The drawbridge of the bridge game spans the gap between the two quays.
import { bush, circle, cloud, ellipse, farBird, glow, hill, lilyPad, mountain, noto, painted, path, placed, rect, reeds } from '../../kit/landscape.mjs';
import { repeat, ripples, rock, shaded, sky, softPolygon, stroke, sun, svg, tree, treeline, vertical } from '../../kit/landscape.mjs';
import { bunting, house, lampPost } from '../town.mjs';

const [ROAD, WATERLINE] = [560, 740];
const STONE = '#e6c9a0';

const arch = (x) => [
  path(`M${x - 62} ${WATERLINE}v-56a62 62 0 0 1 124 0v56z`, '#3f7fa8', { stroke: '#f7e4c4', strokeWidth: 14 }),
  rect(x - 55, WATERLINE - 22, 110, 30, 0, '#3c9fd6'),
];

function quay(left, width, arches) {
  const brick = (i) => rect(left + ((i * 157) % width), ROAD + 40 + ((i * 3) % 5) * 27, 50, 18, 6, shaded(STONE, 0.09));
  return [
    rect(left, WATERLINE, width, 70, 0, vertical([0, '#1d5f9a', 0.35], [1, '#1d5f9a', 0])),
    painted((fill) => rect(left, ROAD, width, WATERLINE - ROAD, 0, fill), vertical(STONE, shaded(STONE, 0.1)), repeat(22, brick), arches.map(arch)),
    rect(left, ROAD - 26, width, 34, 0, '#aeb4c4'),
    rect(left - 8, ROAD + 4, width + 16, 22, 8, '#fbeed6'),
    stroke(`M${left} ${WATERLINE}h${width}`, '#d8f4ff', 7, { strokeDasharray: '70 22 30 22' }),
  ];
}

const lighthouse = placed(
  { x: 1770, y: ROAD - 22 },
  glow({ y: -362, radius: 150 }),
  painted((fill) => path('M-72 0l26-320h92L72 0z', fill), '#fffaf0', [-100, -230].map((y) => rect(-80, y - 30, 160, 62, 0, '#f0544f')), path('M44 0l-16-320h50V0z', '#1d2a55', { opacity: 0.1 })),
  rect(-34, -392, 68, 66, 4, '#ffe98a', { stroke: '#3f5f7d', strokeWidth: 8 }),
  softPolygon([[-46, -396], [0, -438], [46, -396]], '#f0544f'),
  rect(-64, -332, 128, 18, 8, '#3f5f7d'),
  path('M-20 0v-36a20 20 0 0 1 40 0V0z', '#3f5f7d'),
  circle(0, -164, 13, '#9fd6f2', { stroke: '#3f5f7d', strokeWidth: 5 }),
);

const buoy = (x, y, color) =>
  placed(
    { x, y, turn: 6 },
    ellipse(0, 2, 44, 9, '#d8f4ff', { opacity: 0.7 }),
    softPolygon([[-22, -8], [-8, -62], [8, -62], [22, -8]], color, 4),
    path('M-17-44h34l5 18h-44z', '#ffffff'),
    rect(-32, -12, 64, 16, 8, shaded(color)),
    circle(0, -74, 9, '#ffe066'),
  );

export default svg(
  1920,
  1080,
  sky(['#55b8f7', '#aee3ff', '#fff4dc'], 470),
  sun({ x: 1440, y: 130, scale: 0.75 }),
  cloud({ x: 470, y: 130, scale: 0.9 }),
  cloud({ x: 110, y: 190, scale: 0.55, shape: 2 }),
  cloud({ x: 1330, y: 330, scale: 0.5, shape: 1 }),
  [[1590, 250], [1640, 210], [690, 230]].map(([x, y]) => farBird({ x, y })),
  mountain({ x: 800, y: 480, scale: 0.42, color: '#b5c9ec', snow: '#ffffff' }),
  hill([420, 400, 440, 455, 410, 430], '#b4d8d0', '#c8e6cc'),
  rect(0, 478, 1920, 602, 0, vertical('#b4ebfa', '#58c2ee', '#2f9be0')),
  treeline({ y: 482, left: 1180, size: 26, color: '#93cfa4' }),
  path('M1920 470H1190q-60 14 40 30t250 70h440z', '#a9dc86'),
  treeline({ y: 486, right: 900, size: 28, color: '#93cfa4', seed: 4 }),
  path('M0 474h900q70 14-50 34t-290 62H0z', '#a9dc86'),
  [[760, 508, 0.22], [690, 520, 0.3], [1340, 506, 0.24], [1420, 524, 0.32]].map(([x, y, scale], seed) => tree({ x, y, scale, seed, color: '#6cc070' })),
  ripples({ count: 9, area: [760, 540, 1300, 720], scale: [0.4, 0.8] }),
  ripples({ count: 24, area: [40, 800, 1880, 1060], seed: 5 }),
  [['#ffd9a8', 3], ['#bfe3e0', 2], ['#ffc4c0', 3], ['#e0d2f5', 2]].map(([color, floors], i) => house({ x: 66 + i * 142, y: ROAD - 24, color, floors, stepped: i % 2, roof: '#e8a496' })),
  house({ x: 1600, y: ROAD - 24, color: '#fff0b8', roof: '#5f9fd6' }),
  lighthouse,
  bunting([1600, 326], [1712, 214], 14),
  quay(-20, 615, [100, 290, 480]),
  quay(1440, 500, [1570, 1780]),
  lampPost({ x: 1490, y: ROAD, scale: 0.7 }),
  bush({ x: 1890, y: ROAD - 8, scale: 0.6, fruit: '#ff9ec4' }),
  buoy(700, 830, '#f0544f'),
  buoy(1330, 810, '#3fb45a'),
  rock({ x: 20, y: 1100, scale: 1.1 }),
  reeds({ x: 70, y: 1090 }),
  reeds({ x: 1880, y: 1100, scale: 1.15, mirror: true }),
  lilyPad({ x: 800, y: 1040, bloom: '#ffb3d1', scale: 0.9 }),
  lilyPad({ x: 910, y: 1060, scale: 0.7 }),
  placed({ x: 1130, y: 980, scale: 0.6 }, noto('swan')),
);
