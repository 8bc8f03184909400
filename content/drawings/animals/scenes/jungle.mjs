// Deep in the rain forest, where a waterfall drops into a green pool.
import {
  blob, branch, bush, circle, curve, discs, ellipse, fern, foliage, hill, leaf, lilyPad, mist, painted, palm, patches, path, placed, pond, rect, repeat, ripples, rock, shadow, sky,
  stroke, sunbeams, svg, treeline, trunk, tufts, vertical,
} from '../../kit/landscape.mjs';
import { standingRoom } from './standingRoom.mjs';

const BARK = '#85583c';

function waterfall() {
  const cliff = (fill) => path('M640 760L670 560Q672 520 710 510L730 430Q736 396 780 392H1140Q1184 396 1192 436L1210 520Q1250 528 1256 570L1290 760Z', fill);
  const ledges = [[740, 520, 70], [700, 640, 90], [1150, 500, 60], [1190, 630, 80]].map(([x, y, width]) => [ellipse(x, y + 14, width, 16, '#6f9c98'), ellipse(x, y, width, 14, '#a8ccbc')]);
  const streaks = repeat(9, (i) => stroke(`M${884 + i * 19} ${420 + ((i * 67) % 130)}v${90 + ((i * 41) % 110)}`, '#ffffff', 6, { opacity: 0.6 }));
  return [
    painted(cliff, vertical('#94bcb0', '#74a49c'), ledges), bush({ x: 780, y: 420, scale: 0.62, color: '#62c088' }), bush({ x: 1140, y: 420, scale: 0.62, color: '#62c088', seed: 4 }),
    rect(864, 384, 192, 390, 26, vertical('#8fe2f0', '#d8f8fb')), streaks,
  ];
}

const spray = () => discs(repeat(9, (i) => [840 + i * 30, 768 - (i % 2) * 14, 24 + ((i * 5) % 3) * 6]), '#ffffff');

function vine(points) {
  const leaves = points.slice(1).map(([x, y], i) => leaf({ x, y, turn: i % 2 ? 125 : -125, scale: 0.48, color: '#5cc24e' }));
  return [stroke(curve(points), '#2f8444', 9), leaves];
}

const bigLeaves = ({ color, ...at }) => placed(at, [[-58, 2], [56, 2], [-28, 2.5], [26, 2.4], [-2, 2.8]].map(([turn, scale]) => leaf({ turn, scale, width: 26, color })));

function hibiscus({ color, ...at }) {
  const petal = (i) => placed({ turn: i * 72 }, blob([[0, 0], [-20, -26], [-10, -46], [12, -46], [20, -26]], color));
  return placed(at, repeat(5, petal), circle(0, 0, 14, '#c2185b', { opacity: 0.5 }), stroke('M0 0l14 -20', '#ffe066', 5), circle(15, -22, 6, '#ffe066'));
}

const POOL = [[720, 790], [960, 748], [1220, 790], [1200, 900], [1130, 990], [1200, 1140], [760, 1140], [820, 980], [740, 890]];

export default svg(
  1920, 1080,
  sky(['#8fe0d0', '#dcf7cf', '#c4eec0'], 640), treeline({ y: 470, size: 80, color: '#b0e4bc', seed: 2 }), hill([480, 480], '#b0e4bc'),
  [[380, 0.75, false], [1560, 0.8, true], [600, 0.55, true]].map(([x, scale, mirror]) => palm({ x, y: 720, scale, mirror, color: '#8fd6ac', bark: '#a8ccac' })),
  mist({ y: 420, height: 500, color: '#d4f4cc', opacity: 0.55 }), treeline({ y: 660, size: 62, color: '#7ccb98', seed: 5 }), waterfall(),
  [[330, 1.1], [560, 0.9], [1370, 1], [1600, 1.15]].map(([x, scale], seed) => bush({ x, y: 740, scale, seed, color: '#4fb474' })),
  hill([710, 725, 750, 725, 705], '#7fcb58', '#3a9a4c', { rim: '#9cdc6c' }), patches({ count: 10, area: [0, 780, 1920, 1060], color: '#b4e470', seed: 3 }),
  tufts({ count: 26, area: [100, 770, 1850, 1070], seed: 4, colors: ['#2f9444', '#9cdc6c'] }), blob([[1180, 830], [1330, 890], [1540, 920], [1610, 990], [1440, 1050], [1230, 1110], [1100, 1000]], '#cdb87c'),
  pond(POOL, { bank: '#cdb87c', colors: ['#9cecec', '#28b0c4'] }, ripples({ count: 8, area: [830, 820, 1130, 1060], seed: 5 })), spray(),
  rock({ x: 770, y: 800, scale: 0.62, color: '#8fa8a4' }), rock({ x: 1160, y: 796, scale: 0.5, color: '#8fa8a4', mirror: true }), lilyPad({ x: 960, y: 985, bloom: '#ffb3d1' }),
  sunbeams({ x: 900, y: -200, from: -26, to: 20, opacity: 0.35, seed: 3 }),
  branch([[100, 530, 70], [280, 486, 48], [460, 482, 36], [630, 462, 16]], BARK), branch([[1830, 560, 70], [1660, 516, 48], [1480, 512, 36], [1310, 490, 16]], BARK),
  [[626, 462, 70], [620, 466, 130], [1314, 490, -70], [1320, 494, -130]].map(([x, y, turn]) => leaf({ x, y, turn, scale: 0.7, color: '#3fae52' })),
  [100, 1830].map((x) => [shadow({ x, y: 860, width: 400, height: 54 }), trunk({ x, y: 860, width: 140, height: 860, color: BARK })]),
  stroke('M40 720Q150 690 160 620M44 420Q140 390 156 320M1770 700Q1880 670 1892 600M1774 400Q1870 370 1886 300', '#3f9f4c', 11),
  vine([[690, 0], [704, 90], [686, 160], [702, 230]]), vine([[1240, 0], [1228, 100], [1246, 170], [1232, 250], [1242, 300]]),
  foliage([[560, -30, 130], [340, 0, 150], [90, 70, 200], [1370, -30, 130], [1590, 10, 150], [1840, 80, 200]], '#2f9c54', 3),
  bigLeaves({ x: 60, y: 1130, turn: 18, color: '#1f8450' }), bigLeaves({ x: 1860, y: 1130, turn: -18, color: '#1f8450' }), fern({ x: 1660, y: 1110, scale: 0.8, color: '#237a48' }),
  hibiscus({ x: 130, y: 1010, color: '#ff5c8a' }), hibiscus({ x: 220, y: 1056, scale: 0.7, color: '#ffa43d' }), hibiscus({ x: 1790, y: 1000, color: '#ff7a59' }), 
  standingRoom([[470, 990], [1400, 985]]),
);
