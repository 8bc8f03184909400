// Evening on the plains: an acacia, a waterhole and a snow-capped volcano.
import {
  blob, branch, discs, ellipse, farBird, hill, limb, mist, painted, patches, path, pebbles, placed, pond, reeds, repeat, ripples, rock, shadow, sky, stroke, sun, svg, tuft, tufts,
  vertical, wisp,
} from '../../kit/landscape.mjs';
import { standingRoom } from './standingRoom.mjs';

const BARK = '#8a5236';

/** The flat, layered crown of an acacia, 600 wide. */
function canopy({ colors: [dark, middle, light], ...at }) {
  const layer = (y, width, fill) => [ellipse(0, y, width, 34, fill), discs(repeat(9, (i) => [(i - 4) * width * 0.21, y - 22 + (i - 4) ** 2 * 1.3, 42 - Math.abs(i - 4) * 3]), fill)];
  return placed(at, layer(0, 300, dark), layer(-20, 262, middle), placed({ x: -36 }, layer(-46, 160, light)));
}

const farAcacia = ({ color, ...at }) => placed(at, stroke('M0 0Q6 -140 -110 -300M2 -110Q40 -200 130 -300M-30 -180L10 -300', color, 26), canopy({ y: -310, colors: [color, color, color] }));

function volcano(at) {
  const cone = (fill) => path('M-520 0Q-240 -90 -120 -250Q-60 -268 0 -256Q60 -270 110 -248Q240 -90 520 0Z', fill);
  const snow = path('M-190 -176L-120 -196L-84 -160L-40 -200L6 -156L50 -200L96 -168L124 -198L180 -176L130 -290H-130Z', '#fff1e6');
  return placed(at, painted(cone, vertical('#c583a8', '#f0a890'), snow, path('M30 -280Q60 -100 190 0H520V-280Z', '#7a4a8c', { opacity: 0.13 })));
}

function acacia() {
  const colors = ['#5c7f38', '#7aa040', '#9cba4c'];
  return [
    shadow({ x: 1700, y: 832, width: 460, height: 50, color: '#7a3a1c' }), branch([[1720, 540, 50], [1580, 492, 38], [1420, 488, 30], [1250, 470, 14]], BARK),
    limb([[1730, 800, 96], [1722, 620, 68], [1750, 400, 54], [1690, 150, 34]], BARK), limb([[1748, 420, 42], [1840, 290, 32], [1880, 190, 24]], BARK),
    path('M1640 834Q1686 800 1686 720H1764Q1776 804 1826 834Q1730 856 1640 834Z', BARK), stroke('M1756 810Q1738 660 1756 520M1704 700q-3 -40 2 -70', '#6f402c', 9),
    canopy({ x: 1880, y: 210, scale: 0.7, colors }), canopy({ x: 1640, y: 120, scale: 1.08, colors }), canopy({ x: 1236, y: 468, scale: 0.17, colors }),
  ];
}

const WATERHOLE = [[-80, 900], [120, 850], [300, 900], [420, 985], [700, 1030], [720, 1130], [-80, 1150]];

export default svg(
  1920, 1080,
  sky(['#f58a7c', '#ffb870', '#ffeaa6'], 620), sun({ x: 270, y: 440, scale: 1.5, rays: false, color: '#ffe27a' }),
  wisp({ x: 220, y: 150, color: '#ffe2c4' }), wisp({ x: 1080, y: 100, scale: 1.2, color: '#ffd2b8' }), wisp({ x: 380, y: 470, scale: 0.8, color: '#ffc48a', opacity: 0.8 }),
  [[170, 270], [240, 240], [310, 276]].map(([x, y]) => farBird({ x, y, scale: 0.8, color: '#b85c54' })), volcano({ x: 900, y: 625, scale: 0.9 }), mist({ y: 610, height: 120, color: '#ffe0a0' }),
  hill([600, 590, 615, 605, 585, 600], '#eeb872', '#f2c878', { depth: 80 }), [[110, 0.3], [480, 0.2], [1380, 0.22], [1500, 0.15]].map(([x, scale]) => farAcacia({ x, y: 625, scale, color: '#c98a5c' })),
  hill([660, 645, 665, 650, 660], '#f0e09a', '#adad50', { rim: '#fbeeb4' }), patches({ count: 14, area: [0, 700, 1920, 1060], color: '#8f9c3c', opacity: 0.22, seed: 2 }),
  tufts({ count: 48, area: [0, 675, 1920, 1070], seed: 3, scale: [0.5, 1.3], colors: ['#b39a3a', '#8f9c3c', '#f5e8a4'] }),
  rock({ x: 150, y: 720, scale: 0.95, color: '#cf9468' }), rock({ x: 250, y: 728, scale: 0.5, color: '#d9a478', mirror: true }), blob([[120, 860], [400, 862], [640, 900], [720, 970], [740, 1040], [400, 1000]], '#cf9858'),
  pond(WATERHOLE, { bank: '#cf9858', colors: ['#a8e2e0', '#4ab0d4'] }, ellipse(170, 905, 100, 12, '#fff1b8', { opacity: 0.7 }), ripples({ count: 6, area: [20, 950, 400, 1070] })),
  reeds({ x: 50, y: 880, scale: 0.85, color: '#7f9c3c' }), pebbles({ count: 6, area: [740, 1020, 1100, 1066], color: '#c98a58' }), acacia(),
  [[1700, 2.6], [1800, 3.4], [1890, 2.8]].map(([x, scale], i) => tuft({ x, y: 1090, scale, color: i % 2 ? '#7a8a30' : '#969634' })),
  standingRoom([[480, 945], [940, 930], [1400, 1020]]),
);
