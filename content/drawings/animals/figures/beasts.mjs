// Animals that walk.
import { blob, circle, discs, ellipse, limb, painted, path, repeat, softPolygon, stroke } from '../../kit/landscape.mjs';
import { INK, cheek, eye, figure, roundEye, snout, toes } from './features.mjs';

function anyBear({ fur, shade, light, muzzle }) {
  const leg = (x, width, fill) => [limb([[x, 112, width], [x + 2, 146, 31], [x, 168, 30]], fill), ellipse(x - 5, 173, 19, 11, fill), toes(x - 12, 183, shade)];
  const body = (fill) => blob([[52, 84], [96, 58], [150, 60], [181, 94], [173, 136], [120, 150], [62, 138]], fill);
  const ear = (x, y) => [circle(x, y, 14, fur), circle(x, y + 1, 7.5, muzzle)];
  return figure(
    leg(62, 34, shade), leg(138, 36, shade), circle(183, 88, 10, shade),
    painted(body, fur, ellipse(122, 158, 60, 22, shade), ellipse(128, 62, 44, 11, light), ellipse(58, 88, 46, 40, shade)),
    leg(94, 36, fur), leg(164, 38, fur),
    ear(24, 44), ear(80, 42), ellipse(52, 76, 43, 38, fur), ellipse(50, 50, 22, 8, light),
    ellipse(44, 91, 20, 16, muzzle), snout(43, 85), eye(28, 71), eye(63, 70), cheek(76, 86),
  );
}

export const bear = anyBear({ fur: '#ad7446', shade: '#8b5834', light: '#bf8858', muzzle: '#f0cfa4' });
export const polarBear = anyBear({ fur: '#f6f1e4', shade: '#cdd0d6', light: '#fffdf7', muzzle: '#e3d8c6' });

function anyFox({ fur, shade, bib, socks }) {
  const tail = (fill) => path('M104 184C160 196 198 160 190 112C187 92 176 76 166 68C160 92 136 100 134 128C133 144 122 152 104 152Z', fill);
  const body = (fill) => path('M50 88C40 120 44 160 52 184H118C140 176 134 134 98 92Z', fill);
  const head = (fill) => path('M68 30C96 30 108 50 110 62L122 76C108 98 84 108 64 108C44 108 24 98 12 76L25 62C27 48 40 30 68 30Z', fill);
  const ear = (points, inner) => [softPolygon(points, fur, 4), softPolygon(inner, socks, 2)];
  const leg = (x) => painted((fill) => [limb([[x, 136, 17], [x, 178, 15]], fill), ellipse(x - 3, 181, 11, 7, fill)], fur, ellipse(x, 184, 20, 22, socks));
  return figure(
    painted(tail, fur, path('M130 108l20 6l6 -10l12 14l8 -12l20 8V50H130Z', bib), ellipse(150, 196, 56, 26, shade)),
    painted(body, shade, ellipse(70, 136, 32, 54, fur), path('M46 96H92Q88 128 68 146Q46 128 46 96Z', bib)),
    ellipse(110, 160, 22, 24, fur), ellipse(106, 182, 17, 7, socks), leg(55), leg(80),
    ear([[30, 50], [28, 10], [58, 34]], [[35, 40], [34, 22], [47, 33]]), ear([[78, 34], [106, 10], [104, 50]], [[89, 33], [100, 22], [99, 40]]),
    painted(head, fur, path('M8 72Q44 62 62 90Q84 62 126 72V112H8Z', bib)),
    eye(45, 66), eye(83, 66), snout(63, 88, 6), cheek(34, 83, 6), cheek(95, 83, 6),
  );
}

export const fox = anyFox({ fur: '#ff8a30', shade: '#e56d1c', bib: '#fff4e2', socks: '#6b4034' });
export const arcticFox = anyFox({ fur: '#dfe8f2', shade: '#b9c8dc', bib: '#ffffff', socks: '#93a4bf' });

export function lion() {
  const [fur, shade, mane] = ['#ffc04a', '#e89d2c', '#c9662a'];
  const leg = (x, width, fill) => [limb([[x, 122, width], [x + 2, 154, 20], [x, 174, 20]], fill), ellipse(x - 4, 178, 15, 9, fill), toes(x - 9, 186, '#cf8420')];
  const curls = (radius, fill) => discs([[60, 70, radius], ...repeat(11, (i) => [60 + Math.cos(i * 0.571) * radius, 70 + Math.sin(i * 0.571) * radius, 16])], fill);
  const ear = (x) => [circle(x, 42, 10, fur), circle(x, 43, 5, shade)];
  return figure(
    stroke('M164 112C192 108 176 78 186 62', fur, 7), path('M186 70C172 62 180 46 192 40C198 52 200 66 186 70Z', mane),
    leg(60, 24, shade), leg(134, 26, shade),
    painted((fill) => blob([[52, 104], [100, 92], [152, 94], [172, 120], [156, 148], [106, 152], [58, 144]], fill), fur, ellipse(116, 156, 36, 14, '#ffe2a0')),
    leg(86, 27, fur), leg(158, 32, fur), curls(43, mane), curls(31, '#e07f35'),
    ear(33), ear(85), ellipse(58, 72, 33, 32, fur), ellipse(55, 87, 17, 13, '#fff0cc'), snout(55, 80, 6.5, '#8a4630'), eye(42, 66, 4.5), eye(71, 66, 4.5), cheek(80, 80, 5),
  );
}

export function frog() {
  const [skin, shade] = ['#27a85c', '#17874c'];
  const foot = (x, side) => [-14, 0, 14].map((spread) => [stroke(`M${x} 170l${spread + side * 5} 10`, shade, 8), circle(x + spread + side * 5, 181, 6, shade)]);
  const haunch = (x, side) => [ellipse(x, 144, 22, 32, shade, { transform: `rotate(${side * 28} ${x} 144)` }), foot(x + side * 6, side)];
  const arm = (x, side) => [limb([[x + side * 6, 124, 17], [x + side * 4, 148, 14], [x, 172, 12]], skin), [-11, 0, 11].map((spread) => [stroke(`M${x} 172l${spread} 10`, skin, 8), circle(x + spread, 183, 5.5, skin)])];
  return figure(
    haunch(42, -1), haunch(158, 1), ellipse(100, 134, 50, 46, '#1f9954'), ellipse(100, 144, 30, 33, '#eef5ae'), arm(72, -1), arm(128, 1),
    circle(66, 48, 23, skin), circle(134, 48, 23, skin), ellipse(100, 82, 64, 39, skin), ellipse(100, 56, 14, 6, '#5cc880'),
    roundEye(66, 47, 15), roundEye(134, 47, 15), stroke('M68 88Q100 114 132 88', '#0d5232', 4), discs([[94, 74, 2], [106, 74, 2]], '#0d5232'), cheek(54, 88, 9), cheek(146, 88, 9),
  );
}

export function chameleon() {
  const [skin, shade] = ['#35c2a0', '#1f9a86'];
  const leg = (x, fill) => [stroke(`M${x} 116l9 18l-8 16`, fill, 11), stroke(`M${x - 9} 153h19`, fill, 8)];
  const crest = repeat(7, (i) => circle(72 + i * 13, 58 + (i - 2) ** 2 * 1.5, 7, '#ffb83d'));
  const bands = [88, 110, 132].map((x) => stroke(`M${x} 54q12 26 2 52`, '#9be05a', 9));
  return figure(
    leg(66, shade), leg(116, shade), crest, stroke('M144 96C186 92 198 146 168 150C148 152 146 126 162 126C170 126 171 136 165 137', skin, 13),
    painted((fill) => blob([[54, 88], [84, 60], [128, 62], [158, 96], [134, 124], [80, 124]], fill), skin, bands, ellipse(104, 130, 50, 14, '#c8f09a')),
    leg(84, skin), leg(132, skin), path('M6 98C8 72 34 58 62 42C76 62 78 96 62 112C40 122 10 114 6 98Z', skin),
    stroke('M10 100Q30 110 48 101', '#12705f', 2.8), circle(40, 82, 15, shade), roundEye(40, 82, 11), cheek(58, 100, 6),
  );
}

export function walrus() {
  const [hide, shade] = ['#b98468', '#96634c'];
  const body = (fill) => path('M24 90C20 40 50 24 74 26C112 28 112 76 140 104C156 120 176 128 178 152C176 176 130 178 90 178C40 178 20 150 24 90Z', fill);
  const tusk = (x) => path(`M${x - 6} 90Q${x - 7} 122 ${x + 2} 142Q${x + 7} 116 ${x + 6} 90Z`, '#fffaf0');
  return figure(
    path('M160 146Q170 116 192 112Q196 128 188 140Q200 146 198 162Q178 170 160 164Z', shade), path('M44 148Q22 160 8 178Q36 186 62 172Z', shade),
    painted(body, hide, ellipse(60, 150, 32, 46, '#d3a588'), ellipse(150, 186, 70, 22, shade), stroke('M104 84q4 14 -2 26M122 102q4 12 -2 22', shade, 3)),
    path('M90 136Q90 170 104 183Q126 186 138 180Q120 162 116 136Z', shade), tusk(46), tusk(76),
    ellipse(45, 84, 20, 15, '#ecd0b4'), ellipse(77, 84, 20, 15, '#ecd0b4'), ellipse(61, 72, 8, 6, INK),
    discs([[36, 83, 1.6], [44, 89, 1.6], [47, 81, 1.6], [86, 83, 1.6], [78, 89, 1.6], [75, 81, 1.6]], shade), eye(43, 57), eye(80, 57),
  );
}
