// The category's button: a unicorn leaps out of the land of the castle.
import { cloud, rainbow } from '../kit/landscape.mjs';
import { medallion } from '../kit/medallion.mjs';
import { ellipse, placed, rect, vertical } from '../kit/svg.mjs';
import { castle } from './buildings.mjs';
import { unicorn } from './creatures.mjs';
import { partsOf, twinkle } from './paint.mjs';

export default medallion({
  rim: '#d65fd6',
  scene: [
    rect(0, 0, 560, 560, 0, vertical('#5f6cf0', '#b49cff', '#ffc9e6')),
    rainbow({ x: 300, y: 380, radius: 270, band: 14, opacity: 0.75 }),
    cloud({ x: 450, y: 340, scale: 0.5 }),
    castle({ x: 176, y: 340, scale: 0.5 }),
    ellipse(250, 500, 380, 170, vertical('#9be07a', '#45b86b')),
    twinkle(250, 108, 14),
  ],
  shadow: [290, 462, 130],
  hero: placed({ x: 318, y: 256, scale: 1.08, turn: -4 }, partsOf(unicorn)),
});
