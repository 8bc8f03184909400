// The bodies of buttons, panels and cards. The white ones are tinted where they are used.
import { blur, circle, ellipse, path, placed, radial, rect, stroke, svg, vertical } from '../kit/svg.mjs';
import { softPolygon } from '../kit/shapes.mjs';
import { starPoints } from './effects.mjs';

const WHITE = '#ffffff';

export const disc = svg(100, 100, circle(50, 50, 49.5, WHITE));
export const gloss = svg(
  100,
  100,
  circle(50, 50, 46, vertical([0, WHITE, 0.34], [0.55, WHITE, 0.04], [1, WHITE, 0])),
  stroke('M17 34Q23 20 36 14', WHITE, 5, { opacity: 0.6 }),
);
export const panel = svg(160, 160, rect(1, 1, 158, 158, 60, WHITE));
export const capsule = svg(132, 132, rect(1, 1, 130, 130, 64, WHITE));
export const panelShadow = svg(200, 200, rect(32, 32, 136, 136, 50, WHITE, { filter: blur(12) }));

/** A frame whose opening has round corners, laid over a picture to hide its square ones. */
export const frame = svg(160, 160, rect(12, 12, 136, 136, 32, 'none', { stroke: WHITE, strokeWidth: 22 }));

export const bubble = svg(
  100,
  100,
  circle(50, 50, 47, radial([0, WHITE], [0.7, '#f2fbff'], [1, '#c9ecff']), { stroke: WHITE, strokeWidth: 4 }),
  stroke('M15 38Q20 22 35 15', WHITE, 5),
);

export const newBadge = svg(
  100,
  100,
  softPolygon(starPoints(50, 54, 38, 21), WHITE, 11),
  softPolygon(starPoints(50, 54, 37, 20), '#f59f0a', 5),
  softPolygon(starPoints(50, 52, 34, 18), '#ffd23f', 5),
  stroke('M41 42L48 27', '#fff3b0', 5),
);

export const doneBadge = svg(
  100,
  100,
  circle(50, 50, 46, WHITE),
  circle(50, 50, 39, vertical('#74d65f', '#3fae49')),
  stroke('M31 51L45 65L70 37', WHITE, 11),
);

// The fingertip is at (70, 12).
const HAND =
  'M50 34A20 20 0 0 1 90 34V98A18 18 0 0 1 125 104A17 17 0 0 1 158 116A16 16 0 0 1 189 128V176Q189 226 150 236H92Q66 224 50 198L16 150C4 130 28 114 42 132L50 142Z';
export const hand = svg(
  220,
  290,
  placed({ x: 7, y: 12, opacity: 0.25 }, path(HAND, '#1d2a55', { filter: blur(4) })),
  path(HAND, vertical(WHITE, WHITE, '#e3ebfa'), { stroke: '#46587f', strokeWidth: 7, strokeLinejoin: 'round' }),
  stroke('M90 98V128M125 106V134M158 118V142', '#b4c1dc', 6),
  rect(78, 226, 92, 44, 18, '#ffa93c', { stroke: '#46587f', strokeWidth: 7 }),
  ellipse(104, 243, 12, 5, '#ffd89a'),
);
