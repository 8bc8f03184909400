// Birds and other fliers.
import { blob, circle, discs, ellipse, limb, painted, path, placed, repeat, stroke } from '../../kit/landscape.mjs';
import { cheek, eye, figure, roundEye, smile } from './features.mjs';

const leg = (x, top, color) => stroke(`M${x} ${top}V184m-13 2l13 -3l9 3`, color, 5.5);

export function hen() {
  const [plumage, shade] = ['#d9813f', '#b5602b'];
  const body = (fill) => path('M34 56C34 24 80 22 84 56C86 80 110 88 134 78C150 70 170 80 170 104C168 144 136 164 100 164C56 164 26 134 32 92Z', fill);
  const feather = (turn, fill) => placed({ x: 140, y: 102, turn }, ellipse(0, -30, 14, 32, fill));
  return figure(
    leg(88, 156, '#f5a623'), leg(116, 156, '#f5a623'), feather(62, shade), feather(8, shade), feather(36, '#964b22'),
    discs([[44, 28, 9], [57, 21, 11], [71, 27, 9]], '#ee4740'), painted(body, plumage, discs([[56, 50, 36], [38, 84, 13], [60, 86, 13], [80, 78, 13]], '#f0ad66')),
    path('M78 112C96 98 130 102 146 108C146 118 138 120 134 121C136 130 128 133 122 132C112 148 80 140 78 112Z', shade),
    ellipse(33, 72, 7, 11, '#ee4740'), path('M38 48L14 58L38 66Z', '#ffc933'), eye(52, 50), cheek(62, 63, 6),
  );
}

function swimmer({ head, body, wing, breast, collar }) {
  const hull = (fill) => path('M30 128C30 100 66 98 96 104C130 110 160 106 186 84C196 126 172 166 120 166H72C44 166 30 150 30 128Z', fill);
  return [
    painted(hull, body, ellipse(44, 132, 32, 44, breast), ellipse(110, 174, 90, 16, wing, { opacity: 0.5 })),
    path('M84 126C102 110 138 118 160 116C158 128 150 131 144 132C142 140 134 142 128 141C114 152 88 148 84 126Z', wing),
    limb([[64, 70, 36], [62, 94, 32]], head), collar && stroke('M47 103q15 9 31 0', collar, 6),
    path('M40 60Q22 68 6 66Q4 82 42 80Z', '#ff9a26'), circle(64, 62, 30, head), eye(54, 58), cheek(66, 73, 6),
  ];
}

export const mallard = figure(swimmer({ head: '#27a862', body: '#dcd2c6', wing: '#96806e', breast: '#9a5c3c', collar: '#ffffff' }));
export const duckling = figure(stroke('M64 34q-2 -10 -8 -12M66 34q3 -9 9 -11', '#ffd43b', 5), swimmer({ head: '#ffd43b', body: '#ffd43b', wing: '#f7b020', breast: '#ffe57a' }));

export function toucan() {
  const bill = (fill) => path('M92 34C50 16 10 34 4 74C28 62 62 70 92 72Z', fill);
  const body = (fill) => path('M84 50C84 14 140 12 144 56C148 80 168 110 162 148C140 172 100 164 88 128C80 104 84 76 84 50Z', fill);
  return figure(
    path('M140 140L188 168Q184 184 168 184L128 156Z', '#2c2f42'), leg(112, 152, '#5aa9e6'), leg(134, 152, '#5aa9e6'),
    painted(body, '#3c4058', ellipse(96, 72, 30, 46, '#fff3b8'), ellipse(136, 166, 22, 10, '#ee4740')), path('M126 84C156 82 170 122 170 152C140 148 116 120 126 84Z', '#565b7a'),
    painted(bill, '#ffb020', path('M0 76Q40 46 94 56V80Z', '#f57c1f'), ellipse(8, 58, 17, 28, '#e0443c'), stroke('M44 35Q62 30 78 36', '#ffe08a', 4)),
    circle(106, 48, 10, '#6cc4ff'), eye(106, 48),
  );
}

export function puffin() {
  const body = (fill) => path('M54 52C54 8 120 8 122 54C124 76 150 100 152 134L174 156Q150 172 104 170C56 170 44 130 54 92Z', fill);
  const bill = (fill) => path('M58 34Q28 38 18 62Q36 78 60 72Z', fill);
  const foot = (x) => [stroke(`M${x} 164v16`, '#ff7f2a', 7), path(`M${x + 7} 178q-18 -4 -30 10h32Z`, '#ff7f2a')];
  return figure(
    foot(84), foot(116), painted(body, '#3c4058', ellipse(78, 134, 42, 48, '#ffffff'), ellipse(78, 53, 27, 23, '#f3f4f8')),
    path('M108 92C136 92 148 126 146 152C118 146 100 122 108 92Z', '#565b7a'),
    painted(bill, '#ff6a33', stroke('M50 30Q44 54 52 78', '#ffd23f', 7), stroke('M20 61H58', '#c8451f', 2)), eye(76, 50), cheek(88, 63, 6),
  );
}

export function gull() {
  const wing = (fill) => path('M76 108C70 70 96 50 118 42C140 34 160 22 176 10C178 50 150 70 138 80C130 92 128 104 128 114Z', fill);
  const farWing = (fill) => path('M70 108C50 80 56 46 44 14C84 30 104 66 106 108Z', fill);
  const body = (fill) => path('M24 112C24 86 56 82 70 100C100 100 136 110 160 118L192 112Q194 132 184 144L154 136C120 160 64 156 44 134C32 132 24 124 24 112Z', fill);
  return figure(
    painted(farWing, '#9fb0c6', circle(44, 14, 26, '#4a526b')), stroke('M122 144l22 16h10M108 148l20 20h10', '#ff9a26', 5),
    path('M28 106Q10 108 2 119Q16 122 30 120Z', '#ffb020'), painted(body, '#ffffff', ellipse(112, 162, 80, 22, '#d9e2ee')),
    painted(wing, '#c3d0e0', circle(178, 10, 34, '#4a526b'), stroke('M100 92q8 -22 30 -32', '#9fb0c6', 3)), eye(43, 107, 4.5), cheek(52, 119, 5),
  );
}

export function swallow() {
  const body = (fill) => path('M20 92C20 66 54 62 68 80C96 84 120 100 138 114L196 118L154 130L186 168L130 134C90 140 48 128 34 110Q20 104 20 92Z', fill);
  return figure(
    path('M70 116C66 150 84 178 122 192C108 168 110 146 112 122Z', '#27448f'), path('M24 86L4 94L24 100Z', '#ffb020'),
    painted(body, '#3560c0', ellipse(74, 132, 54, 26, '#fff4e2'), ellipse(30, 106, 20, 13, '#ee6a45')),
    path('M66 94C62 48 106 14 170 10C150 26 146 34 136 42L142 46L124 60L128 66C114 78 112 92 112 106Z', '#4a7be0'), stroke('M84 80Q92 50 122 32', '#7ba4f5', 3.5),
    roundEye(40, 85, 7),
  );
}

export function hummingbird() {
  const body = (fill) => path('M50 76C50 48 88 44 96 72C120 90 130 124 132 146C96 142 62 120 58 94Q50 86 50 76Z', fill);
  const plume = (x, y, turn, length, fill) => placed({ x, y, turn }, ellipse(0, -length, 11, length, fill));
  return figure(
    [128, 152, 176].map((turn, i) => plume(124, 134, turn, 27, i % 2 ? '#8a5fe0' : '#1f9a86')), plume(100, 92, 14, 40, '#8a5fe0'),
    path('M54 69L2 84L54 80Z', '#4a4256'), painted(body, '#2cc49a', ellipse(78, 126, 36, 22, '#e9fbe0'), ellipse(62, 96, 19, 13, '#ff5c93')),
    [[74, 34], [56, 44], [38, 50]].map(([turn, length], i) => plume(100, 98, turn, length, i % 2 ? '#7fd0ff' : '#4fb3f6')), eye(69, 70),
  );
}

export function snowyOwl() {
  const body = (fill) => blob([[100, 14], [148, 34], [158, 100], [144, 162], [100, 178], [56, 162], [42, 100], [52, 34]], fill);
  const wing = (mirror) => placed({ x: 100, mirror }, path('M48 84C74 100 72 146 50 166C34 146 32 106 48 84Z', '#c8d3e4'), stroke('M46 116q6 5 12 0M46 134q5 5 10 0', '#7d8aa5', 3));
  const flecks = [[86, 118], [112, 118], [99, 134], [84, 150], [114, 150]].map(([x, y]) => smile(x, y, 11, '#a3afc6'));
  const bigEye = (x) => [circle(x, 62, 24, '#ffffff'), circle(x, 62, 14, '#ffcf33'), eye(x, 62, 8)];
  return figure(
    painted(body, '#e9eef7', ellipse(100, 136, 38, 44, '#ffffff'), flecks), wing(false), wing(true), bigEye(77), bigEye(123), path('M92 74Q100 68 108 74L100 92Z', '#565b7a'),
    [82, 118].map((x) => [-8, 0, 8].map((spread) => ellipse(x + spread, 179, 5, 8, '#f0b45a'))),
  );
}

export function dragonfly() {
  const wing = (turn, length, fill) => placed({ x: 76, y: 104, turn }, ellipse(0, -length, 16, length, fill), stroke(`M0 -10V${-length * 1.7}`, '#ffffff', 2.5));
  const tail = repeat(6, (i) => circle(182 - i * 16, 132 - i * 3 - i * i * 0.2, 8.5 + i * 0.7, i % 2 ? '#8a5fe0' : '#a883f0'));
  return figure(
    wing(-8, 47, '#ffe9f6'), wing(32, 46, '#ffc9ea'), wing(192, 42, '#ffe9f6'), wing(152, 42, '#ffc9ea'), tail, ellipse(74, 106, 25, 17, '#8a5fe0'),
    stroke('M30 82q-4 -12 -12 -14M44 80q2 -12 -2 -18', '#6b45bd', 3), circle(36, 102, 25, '#a883f0'), roundEye(26, 97, 8), roundEye(45, 97, 8), smile(35, 112, 14),
  );
}

export function ladybird() {
  const wing = (turn, length, fill) => placed({ x: 96, y: 84, turn }, ellipse(0, -length, 19, length, fill), stroke(`M0 -10V${-length * 1.6}`, '#ffffff', 2.5));
  const shell = (fill) => path('M62 132C54 52 184 46 188 132Q126 148 62 132Z', fill);
  const spots = discs([[96, 104, 11], [132, 88, 11], [130, 124, 10], [164, 112, 11]], '#4a3a48');
  return figure(
    wing(8, 38, '#fff6fb'), wing(44, 42, '#ffe9f6'), stroke('M88 146l-4 20h-8M122 150l2 20h-8M154 144l8 20h-8', '#4a3a48', 6), ellipse(122, 134, 58, 21, '#4a3a48'),
    painted(shell, '#f0443f', ellipse(126, 150, 76, 18, '#d12f34'), spots), stroke('M32 90q-2 -18 -14 -24M54 86q4 -16 -2 -28', '#4a3a48', 4), discs([[18, 66, 6], [52, 58, 6]], '#4a3a48'),
    circle(44, 116, 33, '#5c4a5a'), roundEye(31, 110, 10), roundEye(55, 110, 10), smile(43, 129, 17, '#ffffff'),
  );
}
