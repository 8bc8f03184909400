// The garden game's beds, plants and watering can.
import { blob, circle, discs, ellipse, leaf, limb, painted, path, placed, repeat, shadow, stroke, svg } from '../../kit/landscape.mjs';

export function bed() {
  const mound = (fill) => blob([[12, 118], [44, 90], [100, 80], [156, 90], [188, 118], [150, 142], [50, 142]], fill);
  const crumbs = discs([[50, 112, 3.5], [70, 126, 3], [140, 108, 3], [152, 120, 4], [122, 128, 2.5], [72, 97, 2.5]], '#8a5732');
  const stone = (i) => {
    const [x, y] = [100 - Math.cos(0.2 + i * 0.39) * 84, 120 + Math.sin(0.2 + i * 0.39) * 26];
    return [ellipse(x, y + 2, 12, 9, '#cfc4b4'), ellipse(x - 1, y, 11, 7, '#f2ebde')];
  };
  return svg(200, 200, shadow({ x: 100, y: 136, width: 186, height: 44 }), painted(mound, '#9c6a42', ellipse(98, 104, 72, 23, '#b98554'), crumbs), [-50, 50].map((turn) => leaf({ x: 100, y: 108, turn, scale: 0.2, width: 44, color: '#8fd460' })), repeat(8, stone));
}

export const sprout = svg(
  200, 200,
  stroke('M100 190Q94 110 100 40', '#46a83e', 12), leaf({ x: 98, y: 176, turn: -64, scale: 0.98, width: 34 }), leaf({ x: 100, y: 172, turn: 62, scale: 0.98, width: 34 }), ellipse(100, 34, 14, 20, '#8fd460'),
);

// White, so that the game can give each flower its own colour.
export const petals = svg(200, 200, [[22.5, '#d8d8e0'], [0, '#ffffff']].map(([offset, fill]) => repeat(8, (i) => placed({ x: 100, y: 100, turn: offset + i * 45 }, ellipse(0, -48, 17, 30, fill)))));

export const flowerFace = svg(
  200, 200,
  circle(100, 100, 31, '#f5a623'), circle(99, 98, 28, '#ffd84a'), discs([[89, 95, 3.6], [111, 95, 3.6]], '#6b4034'), discs([[82, 105, 4.5], [118, 105, 4.5]], '#ffa88a'), stroke('M92 106q8 8 16 0', '#6b4034', 2.8),
);

export function wateringCan() {
  const body = (fill) => path('M78 66H156L166 158Q166 168 156 170Q116 176 78 170Q68 168 68 158Z', fill);
  const daisy = placed({ x: 114, y: 122 }, repeat(6, (i) => placed({ turn: i * 60 }, ellipse(0, -14, 7, 10, '#ffffff'))), circle(0, 0, 8, '#ffd84a'));
  return svg(
    200, 200,
    stroke('M156 82C200 72 200 146 162 146', '#2b86d4', 12), stroke('M90 66C90 20 144 20 144 66', '#2b86d4', 11), limb([[78, 142, 28], [50, 104, 17], [28, 76, 13]], '#3d9fec'),
    painted(body, '#4fb3f6', path('M140 60L148 180H180V60Z', '#3d9fec'), stroke('M84 84L79 150', '#9bd8ff', 6), daisy), ellipse(117, 66, 42, 10, '#8ad0fc'), ellipse(117, 66, 33, 5.5, '#2070b8'),
    placed({ x: 22, y: 68, turn: -38 }, path('M-8 18L-22 0H22L8 18Z', '#f5a623'), ellipse(0, 0, 22, 8, '#ffd84a'), discs([[-11, 0, 2], [0, 0, 2], [11, 0, 2]], '#b9772f')),
  );
}
