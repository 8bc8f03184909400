// What the child catches things with.
import { circle, ellipse, limb, painted, path, placed, rect, repeat, stroke, svg } from '../../kit/landscape.mjs';

/** A bag of netting inside the outline `d`. */
function netting(d, color) {
  const threads = repeat(26, (i) => stroke(`M${i * 28 - 380} 0l400 400M${i * 28} 0l-400 400`, color, 3));
  return [painted((fill) => path(d, fill), '#ffffff66', threads), stroke(d, color, 5)];
}

export function basket() {
  const weave = repeat(4, (row) => repeat(7, (column) => rect(10 + column * 56 - (row % 2) * 28, 100 + row * 37, 48, 29, 13, '#e8b068')));
  const twists = repeat(11, (i) => stroke(`M${44 + i * 29} ${82 + Math.sin((i / 10) * Math.PI) * 18}l10 -14`, '#b9772f', 4));
  return svg(
    380, 260,
    ellipse(190, 66, 168, 34, '#7a4c28', { stroke: '#c98a44', strokeWidth: 20 }), painted((fill) => path('M24 70Q190 122 356 70L322 222Q316 250 286 250H94Q64 250 58 222Z', fill), '#b9772f', weave, ellipse(340, 200, 50, 120, '#7a4c28', { opacity: 0.2 })),
    stroke('M22 68Q190 124 358 68', '#f0c078', 26), twists,
    placed({ x: 190, y: 112 }, [false, true].map((mirror) => placed({ mirror }, path('M0 0C30 -34 62 -20 54 6C48 28 20 18 0 0ZM4 4L34 50L14 46L6 58Z', '#f0544f'))), circle(0, 0, 13, '#d13c3c')),
  );
}

export const butterflyNet = svg(
  400, 460,
  netting('M150 18C270 14 380 110 390 250C340 226 250 250 150 238Z', '#ffffff'), ellipse(150, 128, 84, 110, '#ffd9ea', { opacity: 0.55 }), stroke('M150 240V446', '#c98a44', 20), stroke('M150 380V446', '#f0544f', 26),
  ellipse(150, 130, 84, 112, 'none', { stroke: '#e0457f', strokeWidth: 20 }), ellipse(149, 128, 84, 112, 'none', { stroke: '#ff7ab0', strokeWidth: 11 }), rect(134, 234, 32, 34, 8, '#ffd23f'),
);

export const scoopNet = svg(
  320, 360,
  ellipse(160, 160, 140, 26, 'none', { stroke: '#c9552a', strokeWidth: 16 }), stroke('M24 158L160 36L296 158M160 36V134', '#f0d9a4', 8), netting('M22 166C30 290 100 350 160 350C220 350 290 290 298 166Q160 206 22 166Z', '#fff3d0'),
  stroke('M20 160A140 26 0 0 0 300 160', '#ff7a3d', 18), [70, 160, 250].map((x) => ellipse(x, x === 160 ? 187 : 180, 17, 15, '#ffd23f')), circle(160, 30, 17, 'none', { stroke: '#ffd23f', strokeWidth: 10 }),
);

// Repeats seamlessly from top to bottom.
export const rope = svg(16, 48, rect(1, 0, 14, 48, 0, '#f0d9a4'), repeat(4, (i) => stroke(`M2 ${i * 16 - 4}l12 -10`, '#b98f4c', 3)));

export const jar = svg(
  260, 340,
  path('M66 50H194V76Q244 96 244 150V280Q244 330 194 330H66Q16 330 16 280V150Q16 96 66 76Z', '#d4f4ff', { fillOpacity: 0.7, stroke: '#3d9fec', strokeWidth: 10, strokeLinejoin: 'round' }),
  ellipse(130, 298, 92, 18, '#8fd4f0', { opacity: 0.6 }), stroke('M44 250V156Q44 126 66 112', '#ffffff', 13), ellipse(130, 42, 82, 24, '#8fd4f0', { stroke: '#2b86d4', strokeWidth: 13 }),
  stroke('M64 78Q130 98 196 78', '#f0544f', 12), stroke('M170 80q30 10 26 44M170 80q-4 26 -18 40', '#f0544f', 9),
);

export function mitten() {
  const hand = (fill) => [limb([[166, 110, 180], [160, 230, 164]], fill), limb([[110, 220, 76], [44, 160, 64]], fill)];
  const flake = repeat(3, (i) => placed({ x: 166, y: 140, turn: i * 60 }, stroke('M0 -42V42M-12 -38L0 -26L12 -38M-12 38L0 26L12 38', '#ffffff', 7)));
  return svg(
    280, 360,
    painted(hand, '#f0544f', ellipse(280, 190, 52, 170, '#d13c3c'), flake, stroke(`M70 236${'l14 -14l14 14'.repeat(7)}`, '#ffd23f', 7)),
    rect(68, 266, 184, 82, 32, '#fff6e6'), repeat(6, (i) => stroke(`M${98 + i * 25} 286v42`, '#e6d4bc', 6)),
  );
}
