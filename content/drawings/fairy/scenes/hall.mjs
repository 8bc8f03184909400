// The palace ballroom. The genie's lamp stands on the round carpet in its middle.
import * as kit from '../../kit/landscape.mjs';
import { arch } from '../buildings.mjs';
import { Gold, Snow, blossom, bothSides, box, dark, form, jewel, light, oval, twinkle } from '../paint.mjs';

const { clipped, ellipse, glow, path, placed, rect, repeat, stroke, vertical } = kit;
const FloorY = 690;
const Velvet = '#e8558a';

const tallWindow = (x, width, height) => [
  path(arch(x, 580, width + 44, height + 32), Snow),
  kit.painted(
    (fill) => path(arch(x, 566, width, height), fill),
    vertical('#6cc4ff', '#e6f8ff'),
    kit.cloud({ x: x - 60, y: 330, scale: 0.5 }),
    ellipse(x + 100, 580, 260, 100, '#b5e6a0'),
    kit.tree({ x: x + 70, y: 520, scale: 0.26 }),
    ellipse(x - 120, 600, 260, 90, '#8fd678'),
    stroke(`M${x} 60V570M${x - width} 300h${2 * width}`, Snow, 9),
  ),
  form(box(x - width / 2 - 40, 570, width + 80, 24, 10), Snow, 4),
];

const curtains = (x) =>
  placed(
    { x },
    bothSides(
      form('M-180 130H-10C-30 280-90 390-146 440Q-120 540-124 630H-180Z', Velvet, 9, stroke('M-70 140Q-90 320-156 430M-126 140Q-134 300-166 430', dark(Velvet), 5)),
      stroke('M-180 446L-142 438', Gold, 16),
      jewel(-196, 128, 15, Gold),
    ),
    stroke('M-190 128H190', Gold, 13),
  );

const column = (x) => [
  form(box(x - 42, 60, 84, 640, 4), '#fff8f0', 12, stroke(`M${x - 20} 110V660M${x + 4} 110V660`, '#eedcec', 6)),
  form(box(x - 60, 62, 120, 38, 14), Gold, 5),
  form(box(x - 60, 676, 120, 42, 12), Gold, 5),
];

function chequeredFloor() {
  const rows = [FloorY, 730, 782, 850, 940, 1080];
  const across = (file, y) => 960 + file * 130 * (1 + (y - FloorY) / 300);
  const tile = (file, row) => {
    const [top, bottom] = [rows[row], rows[row + 1]];
    return path(`M${across(file, top)} ${top}H${across(file + 1, top)}L${across(file + 1, bottom)} ${bottom}H${across(file, bottom)}Z`, '#dcc4f2');
  };
  return [
    rect(0, FloorY, 1920, 390, 0, '#f7e8fa'),
    repeat(5, (row) => repeat(8, (i) => tile(2 * i - 8 + (row % 2), row))),
    rect(0, FloorY, 1920, 120, 0, vertical([0, '#8a5ab8', 0.25], [1, '#8a5ab8', 0])),
  ];
}

const roundCarpet = [
  ellipse(960, 888, 520, 116, dark(Velvet, 0.3)),
  ellipse(960, 882, 520, 114, Velvet),
  stroke(oval(960, 880, 480, 97), Gold, 8),
  ellipse(960, 878, 330, 62, light(Velvet, 0.2)),
];

const balustrade = [
  repeat(11, (i) => [rect(753 + i * 40, 600, 14, 90, 4, '#f0e6ff'), ellipse(760 + i * 40, 656, 13, 20, '#f0e6ff')]),
  rect(724, 590, 472, 18, 4, Snow),
];

const candle = (x, y) => [
  glow({ x, y: y - 54, radius: 46, color: '#fff3a8' }),
  rect(x - 7, y - 40, 14, 40, 4, Snow),
  path(`M${x} ${y - 70}q16 26 0 28q-16-2 0-28Z`, '#ffa63d'),
  ellipse(x, y, 18, 7, Gold),
];

const chandelier = placed(
  { x: 960, y: 130 },
  stroke('M0-130V34', Gold, 9),
  bothSides(stroke('M0 10C-40 70-150 70-150 0M0 10C-20 44-74 44-74-6', Gold, 9), candle(-150, 0), candle(-74, -6), twinkle(-104, 72, 15, '#bdeaff')),
  jewel(0, 34, 19, '#ff7fb8'),
);

const roses = (x) =>
  placed(
    { x, y: 1070 },
    kit.foliage([[0, -190, 84]], '#4cb562', 3),
    [[-44, -214], [10, -244], [50, -196], [-8, -180]].map(([dx, dy], i) => blossom(dx, dy, 24, i % 2 ? Snow : '#ff7fb8')),
    form('M-66-130H66C70-60 30-44 20-30L44 0H-44L-20-30C-30-44-70-60-66-130Z', '#6cb4f5', 9, rect(-70, -112, 140, 14, 0, Gold)),
  );

export default kit.svg(
  1920,
  1080,
  kit.sky(['#ffc9dc', '#ffe9dc'], FloorY),
  repeat(32, (i) => rect(i * 60 + 15, 0, 30, FloorY, 0, Snow, { opacity: 0.18 })),
  rect(0, 610, 1920, 80, 0, '#c9a6ec'),
  rect(0, 604, 1920, 12, 0, Gold),
  path(arch(960, FloorY, 500, 450), Gold),
  path(arch(960, FloorY, 472, 436), vertical('#8f7cf0', '#cbb8ff')),
  clipped(path(arch(960, FloorY, 472, 436)), kit.starfield({ count: 36, area: [700, 120, 1220, 660], color: '#fff3c8' })),
  balustrade,
  [330, 1590].map((x) => [tallWindow(x, 230, 410), curtains(x)]),
  chequeredFloor(),
  roundCarpet,
  [40, 610, 1310, 1880].map(column),
  repeat(12, (i) => [ellipse(80 + i * 160, 34, 86, 52, Gold), ellipse(80 + i * 160, 26, 84, 50, '#9a63e8')]),
  rect(0, 0, 1920, 30, 0, '#8348cf'),
  chandelier,
  roses(70),
  roses(1850),
);
