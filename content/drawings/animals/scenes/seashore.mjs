// A sandy bay with a lighthouse on its rocks.
import {
  circle, cloud, curve, ellipse, farBird, glow, hill, painted, palm, patches, path, pebbles, placed, rect, repeat, ripples, rock, shadow, sky, softPolygon, stroke, sun, svg, swell, tuft, vertical,
} from '../../kit/landscape.mjs';
import { standingRoom } from './standingRoom.mjs';

const HORIZON = 450;
const TIDELINE = [[-20, 690], [240, 740], [520, 790], [820, 775], [1120, 820], [1440, 795], [1700, 830], [1940, 800]];

function lighthouse(at) {
  const tower = (fill) => path('M-64 0L-40 -270H40L64 0Q0 14 -64 0Z', fill);
  const stripes = [-64, -172].map((y) => path(`M-70 ${y}Q0 ${y + 14} 70 ${y}v-54Q0 ${y - 40} -70 ${y - 54}Z`, '#ee5048'));
  return placed(
    at, glow({ y: -312, radius: 150 }), painted(tower, '#fffaf0', stripes, path('M18 -270L30 14H70V-270Z', '#3b4a8c', { opacity: 0.14 })),
    rect(-30, -340, 60, 64, 4, '#ffe680'), stroke('M-30 -338v60M0 -338v60M30 -338v60', '#44577f', 5), rect(-56, -282, 112, 16, 7, '#44577f'),
    softPolygon([[-42, -342], [0, -378], [42, -342]], '#ee5048', 5), circle(0, -388, 8, '#44577f'), path('M-15 6V-26A15 15 0 0 1 15 -26V6Z', '#44577f'), circle(0, -138, 11, '#6cc4ff'),
  );
}

const sailboat = (at) =>
  placed(at, path('M-50 -16H54L36 4H-34Z', '#ee5048'), path('M4 -22V-120Q44 -70 50 -22Z', '#ffffff'), path('M-4 -22V-100L-44 -22Z', '#ffe08a'), stroke('M-60 8H66', '#ffffff', 4, { opacity: 0.6 }));

function sandcastle(at) {
  const tower = (x, width, height) => [
    repeat(3, (i) => rect(x - width / 2 + i * width * 0.38, -height - 14, width * 0.24, 20, 3, '#eab868')), rect(x - width / 2, -height, width, height, 4, '#eab868'), rect(x + width * 0.22, -height, width * 0.28, height, 3, '#d9a050'),
  ];
  return placed(
    at, shadow({ width: 260, color: '#8a5a1c' }), stroke('M0 -130V-190', '#8a5732', 4), path('M2 -190L44 -176L2 -162Z', '#ee5048'), tower(0, 70, 124), rect(-70, -58, 140, 58, 0, '#f0c478'), tower(-76, 50, 84), tower(76, 50, 84),
    path('M-17 0V-22A17 17 0 0 1 17 -22V0Z', '#a8703f'), rect(-10, -104, 14, 22, 7, '#a8703f'),
  );
}

const scallop = ({ color, ...at }) => placed(at, [-48, 48, -24, 24, 0].map((turn) => placed({ turn }, ellipse(0, -20, 9, 21, color, { stroke: '#ffffff', strokeWidth: 2 }))), rect(-11, -4, 22, 9, 4, color));

const tideBand = (y, color, width, opacity) => placed({ y, opacity }, stroke(curve(TIDELINE), color, width));

export default svg(
  1920, 1080,
  sky(['#3fb0f5', '#9fe0ff', '#f0fcff'], HORIZON), sun({ x: 1330, y: 130, scale: 0.75 }), cloud({ x: 560, y: 110, shape: 1, scale: 0.75 }), cloud({ x: 1800, y: 90, shape: 2, scale: 0.8 }),
  [[300, 0.6], [1240, 0.45], [1480, 0.6]].map(([x, scale], shape) => cloud({ x, y: HORIZON - 30, scale, shape, opacity: 0.8 })), farBird({ x: 1490, y: 240 }), farBird({ x: 1540, y: 280, scale: 0.7 }),
  path(`M-20 ${HORIZON}Q120 370 260 416Q380 400 480 ${HORIZON}Z`, '#8fcdc4'), rect(0, HORIZON, 1920, 420, 0, vertical([0, '#1c68c4'], [0.5, '#1f84d6'], [0.68, '#3cbce0'], [0.85, '#8fecdf'])),
  ripples({ count: 34, area: [0, 475, 1920, 740], seed: 3, scale: [0.5, 1.3] }), sailboat({ x: 1010, y: 476, scale: 0.55 }),
  swell({ x: 640, y: 682 }), swell({ x: 1300, y: 702 }),
  ellipse(1760, 590, 250, 22, '#ffffff', { opacity: 0.6 }), rock({ x: 1760, y: 580, scale: 1.7, color: '#9aa0b8', grounded: false }), ellipse(1745, 440, 92, 24, '#7cc860'), lighthouse({ x: 1745, y: 440, scale: 0.92 }),
  rock({ x: 1610, y: 594, scale: 0.75, color: '#a9aec4', grounded: false }), rock({ x: 1890, y: 600, scale: 0.95, color: '#8f96b0', grounded: false, mirror: true }),
  tideBand(-48, '#ffffff', 6, 0.5), hill(TIDELINE, '#fdeab4', '#f5d088'), tideBand(22, '#e6c68a', 44, 0.7), tideBand(-2, '#ffffff', 20, 1),
  patches({ count: 10, area: [0, 900, 1920, 1060], color: '#e6b868', seed: 5 }), pebbles({ count: 16, area: [60, 880, 1880, 1070], color: '#e6c08a', scale: [0.4, 0.8] }),
  palm({ x: 110, y: 900, scale: 1.36, turn: -5 }), [[50, 1.7], [180, 1.3]].map(([x, scale]) => tuft({ x, y: 920, scale, color: '#7cb84c' })), sandcastle({ x: 1730, y: 1020, scale: 1.05 }),
  scallop({ x: 180, y: 1030, turn: -14, color: '#ffa8b8' }), scallop({ x: 940, y: 1046, turn: 18, scale: 0.8, color: '#c6a6ff' }), scallop({ x: 1530, y: 1050, scale: 0.7, color: '#ffb880' }),
  standingRoom([[520, 1040], [1200, 1045]]),
);
