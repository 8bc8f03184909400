// The category's button: a lion stepping out of a sunny meadow.
import { cloud, flower, hill, noto, placed, sky, tree, tuft } from '../kit/landscape.mjs';
import { medallion } from '../kit/medallion.mjs';
import { lion } from './figures/beasts.mjs';

const lionParts = lion().replace(/^<svg[^>]*>|<\/svg>$/g, '').replace(/<defs>.*<\/defs>/, '');

export default medallion({
  rim: '#4cb848',
  scene: [
    sky(['#4db2f7', '#d8f4ff'], 360), cloud({ x: 330, y: 140, scale: 0.42 }), hill([[40, 330], [220, 300], [520, 330]], '#b3e07f'), tree({ x: 410, y: 330, scale: 0.4, fruit: '#f0544f' }),
    hill([[40, 370], [300, 350], [520, 375]], '#8fd458'), tuft({ x: 130, y: 410 }), flower({ x: 450, y: 390, scale: 0.8 }),
  ],
  shadow: [290, 452, 150],
  hero: [placed({ x: 34, y: 40, scale: 2.25 }, lionParts), placed({ x: 410, y: 20, scale: 1, turn: 20 }, noto('butterfly'))],
});
