// The category's button: a red car on a road, with a helicopter above it.
import { cloud, hill, noto, placed, rect, sky, stroke } from '../kit/landscape.mjs';
import { medallion } from '../kit/medallion.mjs';
import { skyline } from './town.mjs';

export default medallion({
  rim: '#ff9426',
  scene: [
    sky(['#4fb3f6', '#c9eeff'], 360),
    cloud({ x: 380, y: 160, scale: 0.42 }),
    skyline({ y: 360, right: 560, height: 170, color: '#a9cdf0' }),
    hill([350, 350], '#8fd460'),
    rect(0, 384, 560, 120, 0, '#8792ad'),
    stroke('M110 462H470', '#ffffff', 7, { strokeDasharray: '44 36' }),
  ],
  shadow: [290, 446, 190],
  hero: [
    placed({ x: 290, y: -40, scale: 1.7, mirror: true, turn: 8 }, noto('helicopter')),
    placed({ x: 536, y: -12, scale: 3.75, mirror: true }, noto('automobile')),
  ],
});
