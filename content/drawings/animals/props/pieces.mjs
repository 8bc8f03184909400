// What floats, flutters and falls in the balloon games. The white ones are tinted by the game.
import { circle, discs, ellipse, glow, horizontal, painted, path, placed, radial, repeat, shaded, stroke, svg } from '../../kit/landscape.mjs';
import { cheek, eye, smile } from '../figures/features.mjs';

const [SHADE, MARK] = ['#d6d6de', '#5c5460'];

/** A balloon with the face of an animal; `ears` go behind it and `marks` on it. */
function balloon(ears, marks) {
  const skin = (fill) => path('M100 26C150 26 178 60 178 100C178 146 138 186 100 192C62 186 22 146 22 100C22 60 50 26 100 26Z', fill);
  return svg(
    200, 280,
    stroke('M100 200c-16 22 16 40 -2 74', '#ffffff', 3.5), path('M100 184l13 20q-13 6 -26 0Z', SHADE), ears, painted(skin, SHADE, ellipse(92, 94, 78, 82, '#ffffff')),
    [72, 128].map((x) => ellipse(x, 104, 7, 8.5, MARK)), [52, 148].map((x) => ellipse(x, 124, 11, 8, '#f0c4cc')), marks,
  );
}

const mouth = stroke('M100 122v8m-13 3q8 8 13 -3q5 11 13 3', MARK, 3.5);
const bothSides = (...parts) => [false, true].map((mirror) => placed({ x: 100, mirror }, parts));

export const bearBalloon = balloon(bothSides(circle(56, 38, 25, '#ffffff'), circle(57, 38, 14, SHADE)), [mouth, ellipse(100, 119, 10, 7, MARK)]);
export const catBalloon = balloon(bothSides(path('M24 34L64 6Q72 2 73 12L72 68Z', '#ffffff'), path('M40 36L63 19V52Z', SHADE)), [mouth, path('M92 116h16l-8 9Z', MARK), bothSides(stroke('M46 112l22 -4M48 136l18 6', MARK, 2.5))]);
export const pigBalloon = balloon(bothSides(path('M30 34Q56 8 80 18Q84 46 70 66Z', SHADE)), [ellipse(100, 128, 23, 16, SHADE), bothSides(ellipse(8, 128, 3.5, 5.5, MARK)), smile(100, 152, 20, MARK)]);
export const balloonShine = svg(200, 280, stroke('M42 86Q46 58 72 47', '#ffffff', 9, { opacity: 0.7 }));

export const soapBubble = svg(
  200, 200,
  circle(100, 100, 94, radial([0, '#bfeaff', 0.25], [0.72, '#a8dcff', 0.4], [1, '#ffffff', 0.9])), circle(100, 100, 94, 'none', { stroke: horizontal('#5cc8ff', '#b596f5', '#ff9ed8'), strokeWidth: 6 }),
  stroke('M34 84A68 68 0 0 1 76 36', '#ffffff', 11), circle(97, 31, 5.5, '#ffffff'), stroke('M168 118A70 70 0 0 1 122 166', '#ffc4ec', 7, { opacity: 0.9 }),
);

function butterfly(color, spots) {
  const wing = (d, ...marks) => [path(d, color, { stroke: shaded(color, 0.3), strokeWidth: 6, strokeLinejoin: 'round' }), marks];
  return svg(
    200, 200,
    bothSides(
      wing('M4 108C50 100 80 124 72 154C62 184 16 172 4 124Z', circle(44, 140, 13, spots)), wing('M4 96C16 44 66 18 90 40C106 70 76 112 4 110Z', circle(60, 64, 17, spots), circle(32, 90, 7, '#ffffff')),
      stroke('M4 56Q8 34 22 26', '#5c4a5a', 4), circle(22, 26, 5, '#5c4a5a'),
    ),
    ellipse(100, 114, 10, 42, '#5c4a5a'), circle(100, 68, 16, '#6f5a6c'), discs([[94, 66, 3], [106, 66, 3]], '#ffffff'), smile(100, 73, 9, '#ffffff'),
  );
}

export const pinkButterfly = butterfly('#ff7ab8', '#ffe680');
export const orangeButterfly = butterfly('#ffa033', '#fff4d6');
export const violetButterfly = butterfly('#a883f0', '#9fecff');

export const firefly = svg(
  200, 200,
  glow({ x: 100, y: 124, radius: 76, color: '#fff04a', opacity: 1 }), bothSides(placed({ y: 84, turn: 104 }, ellipse(0, -42, 19, 40, '#e4f6ff', { stroke: '#8fc4e8', strokeWidth: 3 })), stroke('M8 38Q12 18 26 14', '#7a4c8c', 4), circle(26, 14, 5.5, '#ffd23f')),
  ellipse(100, 126, 31, 38, radial('#ffffff', '#fff04a', '#ffc21f')), ellipse(100, 92, 24, 16, '#7a4c8c'), circle(100, 60, 28, '#ff9a6b'), eye(89, 57, 4), eye(111, 57, 4), smile(100, 69, 13),
);

export function snowflake() {
  const arms = (color, width) => repeat(6, (i) => placed({ x: 100, y: 100, turn: i * 60 }, stroke('M0 0V-84M-20 -72L0 -54L20 -72', color, width)));
  return svg(200, 200, arms('#5cb4f0', 22), circle(100, 100, 40, '#5cb4f0'), arms('#ffffff', 12), circle(100, 100, 35, '#ffffff'), eye(88, 96, 4), eye(112, 96, 4), smile(100, 107, 14), cheek(79, 107, 5), cheek(121, 107, 5));
}

export const snowball = svg(
  200, 200,
  painted((fill) => circle(100, 100, 90, fill), '#b4d4f8', circle(88, 86, 86, '#ffffff'), stroke('M50 110q10 10 22 8M112 56q14 0 20 10M104 134q14 2 24 -8', '#d4e6fb', 6)), circle(100, 100, 90, 'none', { stroke: '#7fb4ea', strokeWidth: 5 }),
);

export const birchLeaf = svg(200, 200, stroke('M100 170V194', SHADE, 7), placed({ x: 100, y: 176, scale: 1.7 }, path('M0 0C-52 -14 -44 -70 0 -100C44 -70 52 -14 0 0Z', '#ffffff'), path('M0 -100C44 -70 52 -14 0 0Z', '#e8e8ec'), stroke('M0 0V-82M-22 -40L0 -20L22 -40M-15 -62L0 -46L15 -62', '#bcbcc4', 3)));

const lobedLeaf = (half, veins) =>
  svg(200, 200, placed({ x: 100 }, path(half, '#e8e8ec', { stroke: '#e8e8ec', strokeWidth: 8, strokeLinejoin: 'round' })), placed({ x: 100, mirror: true }, path(half, '#ffffff', { stroke: '#ffffff', strokeWidth: 8, strokeLinejoin: 'round' })), stroke('M100 194V40', '#bcbcc4', 6), bothSides(stroke(veins, '#bcbcc4', 4.5)));

export const mapleLeaf = lobedLeaf('M0 10L18 44L36 36L30 84L58 58L64 74L90 68L78 104L88 114L46 144L50 162L0 152Z', 'M0 144L60 92');
export const oakLeaf = lobedLeaf('M0 10C22 10 26 30 22 44C52 28 60 60 36 80C72 68 74 106 40 120C62 126 44 160 0 168Z', 'M0 76L30 54M0 114L42 94M0 146L28 134');
