// A mountain meadow under a rainbow, with a windmill and a brook that runs into a pond.
import {
  bush, circle, cloud, flower, flowers, hill, limb, lilyPad, mist, mountain, painted, patches, path, pebbles, pine, placed, pond, rainbow, rect, reeds, repeat,
  ripples, rock, shadow, sky, stroke, svg, swell, tree, treeline, tufts, vertical,
} from '../../kit/landscape.mjs';
import { standingRoom } from './standingRoom.mjs';

function windmill(at) {
  const sail = (i) => placed({ y: -232, turn: 28 + i * 90 }, rect(4, -170, 44, 132, 4, '#fffaf0'), stroke('M26 -168V-40M4 -136H47M4 -104H47M4 -72H47', '#e2c9a0', 3), stroke('M0 0V-174', '#8a5732', 9));
  const tower = (fill) => path('M-78 0L-50 -210H50L78 0Q0 12 -78 0Z', fill);
  return placed(
    at, shadow({ x: 14, y: 4, width: 240 }), painted(tower, '#ffe9c4', path('M22 -210L38 12H90V-210Z', '#ecc99a')), path('M-62 -204Q-56 -272 0 -286Q56 -272 62 -204Z', '#e2574c'),
    path('M-22 6V-44A22 22 0 0 1 22 -44V6Z', '#8a5732'), circle(0, -116, 15, '#8fd4f5', { stroke: '#ffffff', strokeWidth: 5 }), repeat(4, sail), circle(0, -232, 13, '#6d4428'),
  );
}

function footbridge(at) {
  const posts = [[-104, 0], [-54, -22], [0, -30], [54, -22], [104, 0]].map(([x, y]) => stroke(`M${x} ${y}v-50`, '#a8703f', 10));
  return placed(at, posts, stroke('M-108 -46Q0 -106 108 -46', '#c98f55', 11), stroke('M-120 12Q0 -54 120 12', '#8a5732', 22), stroke('M-120 5Q0 -61 120 5', '#d9a468', 12));
}

const BROOK = [[1560, 590, 8], [1650, 612, 24], [1600, 650, 44], [1675, 705, 80], [1660, 770, 120]];
const POND = [[1100, 900], [1230, 790], [1560, 762], [1900, 790], [2000, 950], [1720, 1050], [1290, 1030]];

export default svg(
  1920, 1080,
  sky(['#62b4f5', '#b0e2ff', '#fff6dc'], 600), rainbow({ x: 960, y: 640, radius: 560, band: 20, opacity: 0.62 }),
  cloud({ x: 130, y: 130, scale: 0.9 }), cloud({ x: 1760, y: 120, shape: 1 }),
  [[120, 0.72], [1420, 0.6], [1800, 0.85], [470, 0.5]].map(([x, scale]) => mountain({ x, y: 590, scale, color: '#a9b8ec', snow: '#ffffff' })),
  mist({ y: 580, height: 220 }), treeline({ y: 590, size: 26, color: '#94cfae', seed: 3 }), hill([590, 580, 530, 545, 590, 575], '#bfe594', '#9ad76e', { depth: 160 }),
  windmill({ x: 950, y: 570, scale: 0.82 }), [[1110, 570, 0.24], [1160, 580, 0.19], [1840, 610, 0.36], [1900, 620, 0.44]].map(([x, y, scale]) => pine({ x, y, scale, color: '#52a878' })),
  flowers({ count: 40, area: [200, 590, 1500, 640], scale: [0.2, 0.3], seed: 9 }),
  hill([610, 640, 665, 650, 635, 650], '#a4df66', '#5fba4c', { rim: '#c2ee84' }), patches({ count: 10, area: [0, 700, 1200, 1060], color: '#d2f28c', seed: 4 }),
  tree({ x: 70, y: 700, scale: 0.95, color: '#f7a8c8', fruit: '#ffffff', seed: 6 }), bush({ x: 680, y: 676, scale: 0.5, color: '#62bb58', fruit: '#fff08a' }),
  flowers({ count: 46, area: [140, 710, 1500, 800], scale: [0.4, 0.62], seed: 3, avoid: [[1130, 740, 1920, 1080]] }), tufts({ count: 22, area: [0, 720, 1050, 1070], seed: 8 }),
  limb(BROOK.map(([x, y, width]) => [x, y, width * 1.3 + 4]), '#ead7a0'), path('M690 960Q760 890 1000 880L1240 800L1300 1050Q800 1070 690 960Z', '#ead7a0'),
  pond(POND, { bank: '#ead7a0' }, ripples({ count: 9, area: [1180, 830, 1900, 1020], seed: 2 })), limb(BROOK, vertical([0, '#a5e4fa'], [0.75, '#8adaf6'], [0.92, '#8adaf6', 0])), footbridge({ x: 1670, y: 716, scale: 0.8 }),
  swell({ x: 1420, y: 938 }), pebbles({ count: 7, area: [800, 985, 1120, 1020], seed: 5 }), lilyPad({ x: 1760, y: 900, bloom: '#ffb3d1' }), lilyPad({ x: 1670, y: 985, scale: 0.75 }),
  reeds({ x: 1880, y: 830, scale: 0.9 }), rock({ x: 1850, y: 1076, scale: 0.9 }), reeds({ x: 1740, y: 1100, scale: 0.7 }),
  flowers({ count: 15, area: [10, 1010, 760, 1090], scale: [0.9, 1.35], seed: 6, colors: ['#ff6b6b', '#ffffff', '#b596f5', '#ffd84a'] }), flower({ x: 50, y: 980, scale: 1.6, color: '#ff8fb8' }),
  standingRoom([[390, 950], [900, 975]]),
);
