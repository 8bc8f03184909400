// The props of the skydiving game.
import { circle, ellipse, path, placed, rect, stroke, svg } from '../kit/svg.mjs';
import { GLASS, IRON, ORANGE, RED, YELLOW, dark, light, shine } from './parts.mjs';

const FUR = '#c58a52';

const side = (mirror) =>
  placed(
    { x: 100, mirror },
    stroke('M16 150l18 30', ORANGE, 26),
    ellipse(39, 186, 17, 12, dark(FUR)),
    stroke('M22 112l40-16', ORANGE, 23),
    circle(70, 91, 14, FUR),
    circle(38, 22, 17, FUR),
    circle(38, 22, 9, light(FUR, 0.5)),
  );

// A teddy bear in helmet and goggles.
export const diver = svg(
  200,
  200,
  [false, true].map(side),
  ellipse(100, 130, 36, 38, ORANGE),
  stroke('M82 100v56M118 100v56M68 134h64', IRON, 7),
  circle(100, 134, 9, YELLOW),
  ellipse(100, 58, 47, 44, FUR),
  path('M53 54a47 46 0 0 1 94 0q-47-22-94 0z', RED),
  shine('M72 28q10-10 22-12', 5),
  rect(52, 48, 96, 10, 4, IRON),
  [82, 118].map((x) => [circle(x, 54, 15, GLASS, { stroke: '#ffffff', strokeWidth: 5 }), circle(x, 55, 6, '#3a2a26'), circle(x - 2, 53, 2, '#ffffff')]),
  ellipse(100, 83, 20, 15, light(FUR, 0.6)),
  ellipse(100, 76, 7, 5, '#3a2a26'),
  stroke('M91 86q9 9 18 0', '#3a2a26', 3),
);

// White, to be tinted. Its lines meet at the middle of the bottom edge.
export const canopy = svg(
  310,
  310,
  stroke('M8 130L140 300M66 130L146 300M244 130L164 300M302 130L170 300M125 130l26 170M185 130l-26 170', '#8c8c8c', 3),
  path(`M6 134C6 50 70 6 155 6s149 44 149 128${'q-29.8-26-59.6 0'.repeat(5)}z`, '#ffffff'),
  [false, true].map((mirror) => placed({ x: 155, mirror }, path('M0 6Q84 26 89.4 134q-29.8-26-59.6 0Q30 50 0 6z', '#d2d2d2'))),
);
