// The mermaids' bay. The sky is left open for the rainbow, and the wide sand for what the spyglass finds.
import * as kit from '../../kit/landscape.mjs';
import { arch } from '../buildings.mjs';
import { Gold, Snow, form, star, twinkle } from '../paint.mjs';

const { cloud, curve, ellipse, glow, palm, path, placed, rect, repeat, rock, scatter, stroke, vertical } = kit;
const Horizon = 500;

const lighthouse = placed(
  { x: 1780, y: 520, scale: 0.9 },
  ellipse(0, 16, 190, 20, Snow, { opacity: 0.6 }),
  form('M-170 14C-150-40-90-60 0-60C90-60 160-40 180 14Q0 32-170 14Z', '#b9a3dc', 10, ellipse(0, -62, 140, 34, '#8fd678')),
  glow({ y: -290, radius: 130, color: '#fff7c2' }),
  form('M-50-44L-32-260H32L50-44Q0-34-50-44Z', Snow, 9, [-226, -146].map((y) => path(`M-60 ${y + 14}L60 ${y - 14}v40L-60 ${y + 54}Z`, '#ff7fa8'))),
  rect(-25, -310, 50, 50, 4, '#ffe98a'),
  rect(-46, -266, 92, 14, 7, '#9a7cf0'),
  form('M-42-306Q-12-330 0-372Q12-330 42-306Z', '#9a7cf0', 4),
  star(0, -382, 15, Gold),
  path(arch(0, -40, 28, 42), '#9a7cf0'),
);

const shoreline = [[-40, 690], [300, 700], [620, 750], [1000, 790], [1400, 800], [1700, 770], [1960, 740]];
const ashore = (lift, fill, more) => placed({ y: -lift }, path(`${curve(shoreline)}V1200H-40Z`, fill, more));

const scallop = (x, y, scale, color) =>
  placed({ x, y, scale, turn: (x % 50) - 25 }, repeat(5, (i) => placed({ turn: i * 24 - 48 }, form('M0 0L-10-38C-10-54 10-54 10-38Z', color, 2))), rect(-11, -5, 22, 10, 4, color));

export default kit.svg(
  1920,
  1080,
  kit.sky(['#55b4f5', '#b0e0ff', '#ffe6ee'], Horizon),
  kit.sun({ x: 470, y: 120, scale: 0.75 }),
  cloud({ x: 1560, y: 130, scale: 0.7 }),
  cloud({ x: 820, y: 460, scale: 0.5, shape: 1, opacity: 0.8 }),
  kit.wisp({ x: 1100, y: 110 }),
  kit.farBird({ x: 1500, y: 270 }),
  kit.farBird({ x: 1560, y: 310, scale: 0.7 }),
  path('M330 502Q430 410 520 460Q590 430 690 502Z', '#b5c4ee'),
  rect(0, Horizon, 1920, 400, 0, vertical('#3fa9e8', '#4fd0e6', '#a8f5e6')),
  kit.ripples({ count: 26, area: [0, 520, 1920, 730] }),
  scatter({ count: 12, seed: 4, area: [300, 520, 1700, 640] }, ({ x, y, scale }) => twinkle(x, y, 11 * scale)),
  lighthouse,
  ashore(34, Snow, { opacity: 0.4 }),
  ashore(14, Snow),
  ashore(0, '#f0cf94'),
  ashore(-24, vertical('#ffeabd', '#fad692')),
  kit.patches({ count: 10, area: [0, 860, 1920, 1060], color: '#fff6dc' }),
  kit.pebbles({ count: 26, area: [0, 850, 1920, 1070], color: '#e6bd7c' }),
  stroke('M300 1050C500 1000 700 1070 900 1040S1300 1010 1480 1044', '#e0a868', 7, { strokeDasharray: '4 24' }),
  stroke('M1510 1026l44 36m0-36l-44 36', '#f0707a', 11),
  palm({ x: 30, y: 790, scale: 0.85, color: '#55c070' }),
  palm({ x: 110, y: 830, scale: 1.15 }),
  rock({ x: 60, y: 870, scale: 1.1, color: '#c4aee0' }),
  rock({ x: 1870, y: 860, scale: 1.2, color: '#c4aee0', mirror: true }),
  scallop(130, 1040, 1.2, '#ff9fc8'),
  scallop(1740, 1050, 1, '#c9b3ff'),
  star(1840, 1010, 44, '#ff8a70', 16),
  star(220, 1046, 24, '#ffb13d', -10),
);
