// The category's button: a rocket that bursts out of a starry medallion.
import { circle, placed, rect, star, starfield, vertical } from '../kit/landscape.mjs';
import { medallion } from '../kit/medallion.mjs';
import { globe, ringed, wave } from './heavens.mjs';
import { crater, nebula } from './scenery.mjs';
import { rocketInFlight } from './ships.mjs';
import { orange, pink, yellow } from './toy.mjs';

const scene = [
  rect(0, 0, 560, 560, 0, vertical('#1a1150', '#5a32b0', '#d86ac0')),
  nebula(280, 260, 240, 80, -40, '#7fa8ff', 0.5),
  starfield({ count: 46, area: [70, 70, 490, 440], seed: 5 }),
  placed(
    { x: 196, y: 150, scale: 0.56 },
    ringed({ turn: -18, size: 0.64, ring: pink }, globe(yellow, wave(-40, orange.base, 22), wave(30, orange.base, 22))),
  ),
  star({ x: 436, y: 318 }),
  circle(330, 690, 290, '#cdd2ea'),
  crater({ x: 350, y: 432, scale: 0.42, color: '#b8bfdd' }),
  crater({ x: 270, y: 462, scale: 0.3, color: '#b8bfdd' }),
];

export default medallion({ rim: '#2f4fd0', scene, hero: placed({ x: 292, y: 268, scale: 2.3 }, rocketInFlight) });
