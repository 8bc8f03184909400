// The frog prince's pond under a willow. Its middle is open water, where his mini-game lays its lily pads.
import * as kit from '../../kit/landscape.mjs';
import { castle } from '../buildings.mjs';
import { Gold, Snow, bothSides, form, jewel, twinkle } from '../paint.mjs';

const { bush, cloud, ellipse, hill, leaf, lilyPad, placed, rect, reeds, repeat, rock, stroke } = kit;

const pavilion = placed(
  { x: 1660, y: 560 },
  kit.shadow({ width: 340 }),
  [-44, 44].map((x) => rect(x - 8, -190, 16, 176, 4, '#e0d0f0')),
  stroke(`M-104-72H104${repeat(9, (i) => `M${i * 24 - 96}-72v54`).join('')}`, '#f5ecff', 7),
  bothSides(form('M-120-190h24v174h-24Z', Snow, 5)),
  form('M-134-186C-130-270-30-280 0-324C30-280 130-270 134-186Z', '#ff9fc8', 12),
  rect(-144, -196, 288, 20, 10, Gold),
  jewel(0, -330, 13, Gold),
  rect(-146, -20, 292, 24, 8, '#eee2fa'),
);

const frond = ([x, length]) => [
  stroke(`M${x} 60V${length}`, '#5fae4f', 4),
  repeat(Math.floor((length - 60) / 26), (i) => leaf({ x, y: 76 + i * 26, turn: i % 2 ? 152 : 208, scale: 0.5, color: i % 3 ? '#7fd060' : '#a3e070' })),
];

const willow = [
  kit.trunk({ x: 90, y: 660, width: 130, height: 640 }),
  [[20, 440], [170, 400], [230, 330], [290, 370], [350, 270], [410, 220], [470, 160]].map(frond),
  kit.foliage([[430, 10, 90], [260, 30, 130], [50, 70, 160]], '#6cc455', 5),
];

const shore = [[290, 700], [520, 590], [1000, 560], [1500, 590], [1830, 690], [1860, 880], [1500, 1010], [980, 1020], [560, 950], [400, 830]];

export default kit.svg(
  1920,
  1080,
  kit.sky(['#7cc8f7', '#cdeeff', '#fff6d6'], 480),
  kit.sun({ x: 1380, y: 120, scale: 0.7, rays: false }),
  cloud({ x: 760, y: 130, scale: 0.65 }),
  cloud({ x: 1750, y: 130, scale: 0.75, shape: 2 }),
  hill([440, 400, 450, 410, 430], '#c4d9f0', '#dcf0e6'),
  castle({ x: 600, y: 440, scale: 0.45, wall: '#f5eeff', roof: '#b9aaf0', door: '#c9b3dc' }),
  kit.treeline({ y: 470, size: 34, color: '#a3d9a8', seed: 3 }),
  hill([480, 466, 490, 470], '#b5e684', '#52b34f', { rim: '#d0f2a0' }),
  bush({ x: 1420, y: 544, scale: 0.6, fruit: '#ff9ec4' }),
  bush({ x: 340, y: 570, scale: 0.7, fruit: Snow, seed: 2 }),
  pavilion,
  bush({ x: 1870, y: 600, scale: 0.8, fruit: '#c6a6ff', seed: 3 }),
  kit.flowers({ count: 14, seed: 8, area: [480, 512, 1340, 540], scale: [0.45, 0.55] }),
  kit.tufts({ count: 50, area: [0, 600, 1920, 1076] }),
  kit.pond(
    shore,
    { colors: ['#a3ecf2', '#38aee0'] },
    ellipse(1100, 620, 460, 30, Snow, { opacity: 0.25 }),
    kit.ripples({ count: 20, area: [420, 620, 1780, 980] }),
    kit.scatter({ count: 8, seed: 2, area: [500, 600, 1700, 700] }, ({ x, y }) => twinkle(x, y, 11)),
  ),
  lilyPad({ x: 1740, y: 720, scale: 0.7, bloom: '#ffb3d1' }),
  lilyPad({ x: 900, y: 600, scale: 0.5, bloom: Snow }),
  lilyPad({ x: 1300, y: 990, scale: 0.8, bloom: '#ffb3d1' }),
  willow,
  reeds({ x: 440, y: 630, scale: 0.7 }),
  rock({ x: 1740, y: 1020, scale: 0.9 }),
  reeds({ x: 1850, y: 1020, scale: 1.4 }),
  jewel(600, 1020, 26, Gold),
  kit.flowers({ count: 16, seed: 2, area: [0, 1040, 1700, 1080], avoid: [[550, 0, 650, 1080]] }),
);
