// Animals of the sea.
import { blob, circle, discs, ellipse, limb, painted, path, placed, repeat, softPolygon, stroke } from '../../kit/landscape.mjs';
import { cheek, eye, figure, roundEye, smile } from './features.mjs';

export function starfish() {
  const arms = (fill, length, width) => repeat(5, (i) => placed({ x: 100, y: 106, turn: i * 72 }, limb([[0, -10, width], [0, -length * 0.55, width * 0.62], [3, -length, width * 0.3]], fill)));
  const dots = repeat(5, (i) => placed({ x: 100, y: 106, turn: i * 72 }, discs([[0, -46, 4.5], [1, -61, 3.6], [2, -74, 2.8]], '#ffe2c2')));
  return figure(arms('#f2684f', 84, 66), arms('#ff8a65', 80, 52), dots, eye(86, 100, 5.5), eye(114, 100, 5.5), smile(100, 114, 18), cheek(75, 113), cheek(125, 113));
}

export function seahorse() {
  const [skin, shade] = ['#ffb833', '#f08c1e'];
  const body = (fill) => limb([[108, 44, 36], [112, 72, 32], [98, 104, 54], [106, 136, 32], [120, 160, 18]], fill);
  const ribs = [88, 101, 114, 127].map((y) => stroke(`M68 ${y}q14 6 28 2`, skin, 2.5));
  return figure(
    path('M120 96L152 80Q164 104 152 126L120 118Z', '#ff7d8a'), stroke('M126 102l26 -8M126 112l26 3', '#ffb3bb', 2.5),
    [[96, 14], [114, 14], [128, 26], [134, 44], [133, 62]].map(([x, y]) => softPolygon([[x, y], [100, 40], [114, 50]], shade, 4)),
    stroke('M116 152C134 184 98 200 86 182C80 170 94 162 100 172', skin, 14), painted(body, skin, ellipse(76, 108, 22, 34, '#ffe9a8'), ribs),
    limb([[88, 48, 26], [66, 55, 15], [52, 58, 17]], skin), circle(100, 42, 25, skin), eye(94, 39), cheek(103, 53, 6), ellipse(46, 59, 2, 4, shade),
  );
}

export function clownfish() {
  const body = (fill) => blob([[10, 104], [40, 64], [96, 56], [152, 92], [152, 114], [98, 146], [42, 140]], fill);
  const fin = (d) => path(d, '#ff7a1f', { stroke: '#5a3a34', strokeWidth: 4, strokeLinejoin: 'round' });
  const band = (d, width) => [stroke(d, '#5a3a34', width + 6), stroke(d, '#ffffff', width)];
  return figure(
    fin('M146 98C164 70 194 68 194 102C194 138 164 136 146 110Z'), fin('M60 62C70 32 104 34 110 54C126 46 144 62 138 84Z'), fin('M100 138C108 164 138 152 134 120Z'),
    painted(body, '#ff8a26', ellipse(80, 152, 80, 24, '#f56f14'), band('M58 52Q74 100 58 150', 13), band('M108 52Q96 100 110 150', 14), band('M148 80V126', 7)),
    fin('M76 112C98 104 100 136 82 136Z'), roundEye(36, 93, 10), smile(25, 114, 16),
  );
}

export function seaTurtle() {
  const [skin, shade] = ['#8ad6a0', '#5fb584'];
  const shell = (fill) => path('M52 108C56 44 164 40 176 112Q112 132 52 108Z', fill);
  const plates = stroke('M92 76L116 68L138 80L134 102L96 102ZM92 76L76 62M116 68V50M138 80L160 70M134 102L148 124M96 102L84 122', '#e0b070', 4);
  return figure(
    path('M66 112Q40 130 36 156Q70 150 88 120Z', shade), path('M150 114Q176 116 196 138Q166 146 142 128Z', skin), ellipse(112, 116, 58, 19, '#f7e6b0'),
    limb([[66, 108, 26], [38, 94, 28]], skin), ellipse(31, 88, 27, 23, skin), painted(shell, '#a8703f', ellipse(104, 66, 40, 16, '#bd8650'), plates), stroke('M54 109Q112 130 175 113', '#8a5732', 8),
    path('M76 120C70 150 100 174 132 176C124 154 112 136 102 124Z', skin), discs([[92, 140, 3.5], [104, 152, 3], [114, 163, 2.5]], shade), eye(26, 83), smile(18, 97, 14), cheek(39, 96, 6),
  );
}

export function narwhal() {
  const body = (fill) => path('M32 122C32 80 74 70 104 84C130 96 146 118 160 106C166 100 166 92 164 84L178 84C188 134 150 168 96 168C56 168 32 152 32 122Z', fill);
  const tusk = (fill) => path('M46 102L6 26L60 92Z', fill, { stroke: fill, strokeWidth: 3, strokeLinejoin: 'round' });
  return figure(
    painted(tusk, '#ffeebb', stroke('M36 88l14 -10M26 70l12 -8M18 53l9 -6', '#e0b860', 3)), path('M171 92Q144 84 142 58Q164 58 172 74Q180 56 198 56Q200 84 171 92Z', '#7f93dc'),
    painted(body, '#97aaee', ellipse(80, 172, 70, 30, '#eef2ff'), discs([[92, 94, 4], [108, 102, 5], [96, 108, 3], [124, 114, 3.5]], '#7f93dc')),
    path('M92 138Q98 166 124 166Q122 146 110 134Z', '#7f93dc'), eye(62, 118, 5.5), smile(46, 132, 17), cheek(75, 131),
  );
}
