// The props of the traffic game.
import { circle, define, path, rect, shadow, svg } from '../kit/landscape.mjs';
import { IRON, STEEL, YELLOW, box, dark, panel, shine } from './parts.mjs';

// The lamps' sockets are at y = 76, 184 and 292.
export const trafficLight = svg(
  200,
  640,
  shadow({ x: 100, y: 624, width: 170, height: 24 }),
  rect(86, 350, 28, 270, 0, STEEL),
  rect(104, 350, 10, 270, 0, dark(STEEL, 0.14)),
  panel('M62 626v-26q0-34 38-34t38 34v26z', IRON, 612),
  rect(74, 356, 52, 34, 10, IRON),
  panel(box(14, 2, 172, 364, 52), YELLOW, 350),
  path(box(30, 16, 140, 336, 42), '#3f4a5a'),
  [76, 184, 292].map((y) => circle(100, y, 51, '#232a36')),
  shine('M23 110V58q0-28 18-40', 5),
);

const lens = define('radialGradient', 'cx=".4" cy=".35" r=".7"', '<stop offset=".5" stop-color="#fff"/><stop offset="1" stop-color="#ccc"/>');

// White, to be tinted.
export const lamp = svg(100, 100, circle(50, 50, 49, lens));
