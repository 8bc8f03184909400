// An autumn glade with a great hollow oak and a stream.
import {
  blob, branch, bush, ellipse, fern, foliage, glow, hill, leaf, mist, mushroom, painted, patches, path, pine, placed, pond, random, rect, repeat, ripples, rock, scatter,
  shadow, sky, stroke, sunbeams, svg, trunk, tufts,
} from '../../kit/landscape.mjs';
import { standingRoom } from './standingRoom.mjs';

const AUTUMN = ['#f58a2e', '#ffc23d', '#e2573c'];

function farTrunks({ count, foot, width, color, seed }) {
  const next = random(seed);
  return repeat(count, (i) => {
    const x = ((i + next(0.2, 0.8)) * 1920) / count;
    const fork = next(200, 380);
    return [path(`M${x - width * 0.7} ${foot}L${x - width * 0.4} 0h${width * 0.8}L${x + width * 0.7} ${foot}Z`, color), stroke(`M${x} ${fork}q${i % 2 ? 70 : -70} -50 ${i % 2 ? 96 : -96} -260`, color, width * 0.4)];
  });
}

function oak() {
  return [
    shadow({ x: 210, y: 880, width: 560, height: 70 }), branch([[220, 520, 84], [400, 474, 54], [600, 470, 38], [780, 446, 18]], '#8d5a36'),
    [[776, 446, 60], [770, 450, 125], [786, 446, 92]].map(([x, y, turn], i) => leaf({ x, y, turn, scale: 0.64, color: AUTUMN[i] })),
    trunk({ x: 180, y: 880, width: 220, height: 800, color: '#8d5a36' }), ellipse(165, 590, 58, 78, '#b07a4c'), ellipse(165, 592, 44, 63, '#4a2c22'), ellipse(165, 630, 32, 20, '#6b4030'),
    foliage([[420, 10, 170], [60, 60, 220], [250, 130, 160], [40, 250, 130]], '#f58a2e', 2),
  ];
}

function log(at) {
  const bark = painted((fill) => rect(-110, -64, 220, 64, 26, fill), '#96623a', rect(-110, -20, 220, 20, 0, '#7a4c30'), ellipse(-30, -66, 60, 16, '#7cbd4a'), stroke('M-80 -38h60M10 -30h50', '#7a4c30', 4));
  return placed(at, shadow({ width: 280 }), bark, ellipse(96, -32, 24, 32, '#ecc48a'), ellipse(96, -32, 12, 18, 'none', { stroke: '#c99a5c', strokeWidth: 4 }));
}

const STREAM = [[2000, 700], [1800, 730], [1700, 800], [1760, 900], [1640, 1010], [1300, 1070], [1300, 1180], [2050, 1180]];

export default svg(
  1920, 1080,
  sky(['#a8dfe0', '#fdf3c4', '#fbe6a6'], 640), farTrunks({ count: 13, foot: 680, width: 26, color: '#e0dcae', seed: 3 }), glow({ x: 1150, y: 280, radius: 560, color: '#fffbe0' }),
  repeat(12, (i) => pine({ x: 60 + i * 168, y: 660, scale: 0.5 + ((i * 7) % 4) * 0.07, color: '#a8cfa0', bark: '#b9b48c' })), mist({ y: 620, height: 260, color: '#fdf3c4', opacity: 0.7 }),
  hill([630, 610, 640, 620, 600], '#c6d880', '#a6c862', { depth: 120 }), [[900, 40], [1560, 52]].map(([x, width]) => trunk({ x, y: 660, width, height: 660, color: '#c9a070' })),
  foliage([[720, 0, 130], [930, 20, 140], [1180, -50, 130], [1380, -20, 130], [1570, 50, 150]], '#ffd05a', 5),
  bush({ x: 780, y: 680, scale: 0.7, color: '#e9b04a', seed: 2 }), bush({ x: 1440, y: 676, scale: 0.62, color: '#8fbf58', fruit: '#e2573c' }),
  hill([690, 670, 690, 680, 660], '#a3cb58', '#5c9f45', { rim: '#c0dd74' }), patches({ count: 12, area: [200, 730, 1600, 1060], color: '#e8d870', seed: 7 }),
  pine({ x: 1680, y: 700, scale: 1.05, color: '#3f9466' }), trunk({ x: 1850, y: 715, width: 96, height: 700, color: '#96623a' }), foliage([[1880, 70, 200], [1740, 10, 140]], '#e2573c', 8),
  sunbeams({ x: 1300, y: -120, from: -6, to: 38, opacity: 0.4 }),
  scatter({ count: 46, area: [200, 720, 1700, 1070], seed: 4, scale: [0.2, 0.36] }, ({ x, y, scale, i, pick }) => leaf({ x, y, scale, turn: 60 + ((i * 83) % 70) + (i % 2) * 170, color: pick(AUTUMN) })),
  tufts({ count: 16, area: [300, 730, 1600, 1060], seed: 2, colors: ['#5c9f3c', '#b8d868'] }), blob([[1720, 800], [1620, 880], [1400, 915], [1290, 980], [1270, 1070], [1760, 1000]], '#dcc48a'),
  pond(STREAM, { bank: '#dcc48a', colors: ['#9fe0e8', '#3aa6d0'] }, ripples({ count: 7, area: [1720, 780, 1920, 1070], seed: 3 })), rock({ x: 1860, y: 960, scale: 0.55, grounded: false }),
  oak(), log({ x: 640, y: 730, scale: 0.7 }), mushroom({ x: 330, y: 915, scale: 0.8 }), mushroom({ x: 270, y: 935, scale: 0.55, turn: -10 }), mushroom({ x: 1030, y: 1056, scale: 0.75, color: '#f59a3c' }),
  mushroom({ x: 1090, y: 1066, scale: 0.5, color: '#f59a3c' }), fern({ x: 110, y: 1100, scale: 1.2, color: '#2f8448' }), fern({ x: 290, y: 1110, scale: 0.8, color: '#3f9450' }),
  standingRoom([[620, 1000], [1070, 900], [1510, 975]]),
);
