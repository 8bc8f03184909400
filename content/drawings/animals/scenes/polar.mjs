// The edge of the ice at dusk, with an igloo under the northern lights.
import {
  blur, circle, curve, ellipse, glow, group, limb, moon, mountain, painted, patches, path, pine, placed, rect, repeat, ripples, scatter, shadow, sky, softPolygon, starfield, stroke, svg, swell, vertical,
} from '../../kit/landscape.mjs';
import { standingRoom } from './standingRoom.mjs';

const HORIZON = 600;
const SHELF = [[-20, 590], [500, 600], [960, 640], [1130, 720], [1200, 820], [1390, 910], [1420, 1010], [1300, 1100]];

function aurora(points, color) {
  const curtain = (rise, opacity) => placed({ y: -rise, opacity }, limb(points.map(([x, y], i) => [x, y, i ? 70 : 4]), color));
  return group({ filter: blur(16) }, curtain(0, 0.6), curtain(50, 0.3), curtain(100, 0.13));
}

function igloo(at) {
  const dome = (fill) => path('M-190 0C-190 -250 190 -250 190 0Q0 30 -190 0Z', fill);
  const courses = [-44, -96, -144].map((y) => stroke(`M-200 ${y}Q0 ${y + 32} 200 ${y}`, '#a9c4ea', 4));
  const joints = stroke('M-130 6l4 -42M-50 14v-42M-150 -36l16 -50M-80 -30l8 -52M10 -28v-52M-100 -84l22 -48M-24 -80l4 -48M60 -82l-10 -48M130 -86l-26 -48M10 -128v-56', '#a9c4ea', 4);
  return placed(
    at, shadow({ x: 20, y: 12, width: 500, height: 50, color: '#3b4a9c' }), painted(dome, '#fafdff', path('M60 -200Q150 -90 120 30H200V-200Z', '#d4e4fa'), courses, joints),
    path('M10 22V-36A72 72 0 0 1 154 -36V22Z', '#eef6ff', { stroke: '#a9c4ea', strokeWidth: 4 }), path('M38 22V-32A44 44 0 0 1 126 -32V22Z', vertical('#f59a3c', '#ffe08a')), glow({ x: 82, y: 10, radius: 130, color: '#ffd67a', opacity: 0.5 }),
  );
}

const iceberg = (at) =>
  placed(at, softPolygon([[-150, 0], [-110, -90], [-60, -110], [-10, -210], [50, -150], [90, -140], [150, 0]], '#e4f2ff', 6), softPolygon([[-10, -210], [50, -150], [90, -140], [150, 0], [30, 0], [6, -100]], '#a9ccf5', 5), ellipse(0, 14, 170, 9, '#ffffff', { opacity: 0.35 }));

function floe(at) {
  const slab = [[-80, 0], [-44, -18], [50, -16], [84, 4], [30, 20], [-50, 16]];
  return placed(at, placed({ y: 14 }, softPolygon(slab, '#8fc0ee', 6)), softPolygon(slab, '#eaf4ff', 6));
}

function iceShelf() {
  const outline = `${curve(SHELF)}H-20Z`;
  const drifts = patches({ count: 12, area: [0, 680, 1250, 1060], color: '#ffffff', opacity: 0.3, seed: 6 });
  return [placed({ x: 26, y: 44, opacity: 0.35 }, path(outline, '#bfe8ff')), placed({ x: 12, y: 28 }, path(outline, '#7fb4ea')), painted((fill) => path(outline, fill), vertical('#d4dcf8', '#9cbcf0'), drifts), stroke(curve(SHELF), '#f4f9ff', 8)];
}

export default svg(
  1920, 1080,
  sky(['#2f3f94', '#5c78d0', '#b0a8ea', '#ffd0d4'], HORIZON), starfield({ count: 90, area: [0, 0, 1920, 380], seed: 4 }),
  aurora([[-300, 320], [-60, 300], [300, 190], [700, 270], [1100, 150], [1500, 220], [1980, 110]], '#6cf5c0'), aurora([[300, 60], [900, 110], [1400, 100], [1980, 300]], '#f59ae6'), moon({ x: 1760, y: 130, scale: 0.62 }),
  [[130, 0.75], [860, 0.5], [520, 0.62]].map(([x, scale]) => mountain({ x, y: HORIZON, scale, color: '#93a0e0', snow: '#f0f0ff' })),
  rect(0, HORIZON - 6, 1920, 500, 0, vertical('#7fa8e6', '#3a78cc', '#2458ac')), iceberg({ x: 1740, y: 616, scale: 0.9 }), iceberg({ x: 1300, y: 604, scale: 0.42, mirror: true }),
  ripples({ count: 16, area: [1200, 650, 1920, 1060], seed: 6, opacity: 0.4 }), swell({ x: 1630, y: 910 }), floe({ x: 1330, y: 690, scale: 0.7 }), floe({ x: 1800, y: 1020, scale: 1.1 }), floe({ x: 1580, y: 1050, scale: 0.55 }), iceShelf(),
  [[60, 660, 0.62], [170, 640, 0.44]].map(([x, y, scale]) => pine({ x, y, scale, color: '#3f7f94', snow: '#f4f9ff' })), igloo({ x: 520, y: 660, scale: 0.88 }),
  scatter({ count: 60, area: [0, 200, 1920, 1060], seed: 8, scale: [2.5, 6] }, ({ x, y, scale }) => circle(x, y, scale, '#ffffff', { opacity: 0.75 })),
  repeat(3, (i) => ellipse(30 + i * 130, 1090 + i * 8, 130, 64 - i * 8, '#f0f6ff')),
  standingRoom([[260, 1000], [720, 1030], [1130, 930]]),
);
