// The props of the bridge game.
import { circle, ellipse, path, rect, repeat, stroke, svg } from '../kit/svg.mjs';
import { BLUE, CREAM, GLASS, IRON, RED, YELLOW, box, dark, light, panel, porthole } from './parts.mjs';

const STONE = '#f3d9b0';

// The whole deck. Its hinges are at (20, 70) and (880, 70), and it parts in the middle.
export const deck = svg(
  900,
  140,
  stroke(`M20 16H880M20 62${'l21.5-46l21.5 46'.repeat(20)}`, CREAM, 7),
  stroke('M20 14H880', RED, 12),
  path('M12 84H888v52Q690 92 450 96Q210 92 12 136z', dark(BLUE, 0.2)),
  panel(box(8, 56, 884, 34, 10), BLUE, 80),
  repeat(20, (i) => circle(42 + i * 43, 70, 4, light(BLUE, 0.6))),
  rect(402, 56, 96, 40, 0, YELLOW),
  repeat(4, (i) => path(`M${404 + i * 24} 96l10-40h11l-10 40z`, IRON)),
);

// The deck's hinge is behind the middle of the wheel, at (100, 360).
export const tower = svg(
  200,
  580,
  ellipse(100, 562, 100, 14, '#d8f4ff'),
  stroke('M100 50V6', IRON, 5),
  path('M102 4l46 14l-46 14z', YELLOW),
  panel(
    'M34 520V160h132v360z',
    STONE,
    400,
    rect(144, 160, 30, 360, 0, dark(STONE, 0.1)),
    [[44, 284], [112, 300], [50, 430], [108, 456], [60, 484]].map(([x, y]) => rect(x, y, 38, 16, 5, dark(STONE, 0.2), { opacity: 0.6 })),
  ),
  path('M24 152L92 46q8-12 16 0l68 106z', RED),
  path('M108 46l68 106h-48z', dark(RED, 0.14)),
  rect(16, 146, 168, 26, 10, CREAM),
  porthole(100, 112, 13, CREAM),
  path('M76 266v-44a24 24 0 0 1 48 0v44z', GLASS, { stroke: CREAM, strokeWidth: 9 }),
  rect(22, 346, 156, 28, 10, CREAM),
  circle(100, 360, 32, BLUE, { stroke: dark(BLUE), strokeWidth: 12, strokeDasharray: '10 10' }),
  circle(100, 360, 11, YELLOW),
  panel(box(16, 510, 168, 54, 12), dark(STONE, 0.16), 548),
);
