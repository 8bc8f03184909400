// The covers, tools and hidden boxes of the wiping games. Covers are nearly white, so that the game can tint them.
import { circle, discs, ellipse, painted, path, placed, rect, repeat, sparkle, stroke, svg } from '../../kit/landscape.mjs';

const lobes = (count, reach, radius) => [[100, 100, reach + 8], ...repeat(count, (i) => [100 + Math.cos((i * 6.283) / count) * reach, 100 + Math.sin((i * 6.283) / count) * reach, radius - (i % 3) * 3])];
const heap = (list, edge, ...marks) => svg(200, 200, discs(list, edge), discs(list.map(([x, y, radius]) => [x - 1.5, y - 2, radius - 4]), '#ffffff'), marks);

export const cloudPuff = heap(lobes(7, 57, 40), '#dbe8f8', stroke('M60 108q14 18 34 8q14 14 32 0', '#e8f0fb', 5));
export const sandHeap = heap(lobes(5, 34, 64), '#efe6da', discs([[60, 70, 3], [72, 62, 2], [130, 84, 3], [112, 136, 2.5], [124, 144, 3], [66, 124, 2], [144, 110, 2]], '#d4c0a4'), stroke('M70 100q15 -10 30 0t30 0', '#efe6da', 4));
export const snowDrift = heap(lobes(6, 44, 54), '#dceafb', repeat(3, (i) => placed({ x: 92, y: 96, turn: i * 60 }, stroke('M0 -20V20M-6 -18L0 -12L6 -18M-6 18L0 12L6 18', '#bcd8f8', 3))), discs([[140, 120, 3], [62, 136, 2.5], [128, 58, 2.5]], '#bcd8f8'));

export const spade = svg(
  200, 200,
  rect(90, 96, 20, 66, 6, '#2b86d4'), rect(76, 156, 48, 34, 16, 'none', { stroke: '#3d9fec', strokeWidth: 13 }),
  painted((fill) => path('M100 6C140 20 152 50 150 96Q150 108 138 108H62Q50 108 50 96C48 50 60 20 100 6Z', fill), '#4fb3f6', rect(100, 0, 60, 110, 0, '#3d9fec'), stroke('M100 60V108', '#2b86d4', 14), stroke('M64 80Q64 44 84 30', '#b4e2ff', 6)),
);

export const broom = svg(
  200, 200,
  stroke('M100 10V110', '#b9772f', 14), painted((fill) => path('M82 100H118Q150 140 158 186Q100 200 42 186Q50 140 82 100Z', fill), '#ffc93d', stroke('M88 124Q70 160 68 194M100 124V198M112 124Q130 160 132 194', '#e6a020', 5)), rect(72, 104, 56, 18, 8, '#f0544f'),
);

// The blades turn about a point 0.15 of the fan's size above its middle.
export const fan = svg(200, 200, rect(84, 110, 32, 84, 16, '#ff7a59'), circle(100, 164, 8, '#fff6e6'), circle(100, 70, 64, '#e4f6ff', { fillOpacity: 0.8, stroke: '#ff7a59', strokeWidth: 9 }));
export const fanBlades = svg(200, 200, ['#ffd23f', '#4fb3f6', '#7ed957', '#ff7ac8'].map((fill, i) => placed({ x: 100, y: 100, turn: i * 90 }, path('M0 0C-50 -40 -30 -98 10 -96C56 -92 44 -30 0 0Z', fill))), circle(100, 100, 20, '#ff7a59'), circle(100, 100, 9, '#fff6e6'));

const GOLD = '#ffc93d';
const straps = (top, height) => [40, 142].map((x) => rect(x, top, 18, height, 0, GOLD));
const chestBox = [painted((fill) => rect(18, 108, 164, 78, 12, fill), '#a8642f', stroke('M18 140H182M18 164H182', '#8a4e24', 3), straps(108, 78)), rect(14, 104, 172, 14, 6, '#f0a824')];
const lock = [rect(84, 98, 32, 40, 10, '#ffe07a'), circle(100, 114, 5.5, '#6d3c1c'), stroke('M100 116v11', '#6d3c1c', 5)];

export const chest = svg(200, 200, painted((fill) => path('M18 108V88Q18 42 62 42H138Q182 42 182 88V108Z', fill), '#c47c3c', stroke('M18 66H182M18 88H182', '#a8642f', 3), straps(40, 70)), chestBox, lock);

export const openChest = svg(
  200, 200,
  path('M26 106L16 44Q14 18 44 18H156Q186 18 184 44L174 106Z', '#f0a824'), path('M36 106L28 46Q27 30 46 30H154Q173 30 172 46L164 106Z', '#7a4220'),
  repeat(8, (i) => circle(41 + i * 17, 102 - Math.sin((i / 7) * Math.PI) * 14 + (i % 2) * 6, 15, i % 2 ? GOLD : '#ffe07a')), sparkle({ x: 68, y: 62, scale: 0.7 }), sparkle({ x: 136, y: 54, scale: 0.5 }), chestBox, lock,
);

const present = (paper, dots, ribbon) =>
  svg(
    200, 200,
    [false, true].map((mirror) => placed({ x: 100, y: 60, mirror }, path('M0 0C14 -56 72 -44 54 -10Q40 4 0 0Z', 'none', { stroke: ribbon, strokeWidth: 13, strokeLinejoin: 'round' }))),
    rect(30, 84, 140, 104, 12, paper), discs([[54, 124, 8], [66, 164, 8], [146, 128, 8], [134, 166, 8]], dots), rect(30, 90, 140, 14, 0, '#1d2a55', { opacity: 0.18 }), rect(20, 60, 160, 36, 10, paper), rect(86, 60, 28, 128, 0, ribbon), ellipse(100, 58, 16, 12, ribbon),
  );

export const redPresent = present('#f0544f', '#ffb4a8', GOLD);
export const greenPresent = present('#3fbf6a', '#b4f0b8', '#ff6b8a');

// What is left of either present once its paper is off.
export const openPresent = svg(
  200, 200,
  path('M42 84H158L170 104H30Z', '#8a4e24'), discs([[58, 94, 19], [100, 84, 24], [142, 94, 19]], '#ff9cb8'), discs([[78, 98, 18], [122, 98, 18]], '#fff0f5'),
  rect(30, 102, 140, 86, 12, '#dc9a56'), rect(86, 102, 28, 86, 0, GOLD),
  [false, true].map((mirror) => placed({ x: 100, y: 102, mirror }, path('M70 2L96 -26L82 -42L58 -18Z', '#c47c3c'))), rect(26, 98, 148, 14, 6, '#c47c3c'),
  sparkle({ x: 62, y: 46, scale: 0.7 }), sparkle({ x: 136, y: 38, scale: 0.5 }),
);
