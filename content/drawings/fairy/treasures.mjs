// The wonderful things of the tales.
import { cloud } from '../kit/sky.mjs';
import { circle, ellipse, path, placed, rect, repeat, stroke } from '../kit/svg.mjs';
import { Skin, head } from './body.mjs';
import { arch, castle } from './buildings.mjs';
import { Gold, Snow, Wood, bothSides, box, crown, dark, figure, form, heart, jewel, light, limb, oval, shine, sleepingFace, star, twinkle } from './paint.mjs';

const Orange = '#ff9433';

const gourd = (color) => [
  bothSides(form(oval(-82, 4, 74, 104), dark(color, 0.08), 5), form(oval(-46, 4, 72, 114), color, 0, stroke(oval(-46, 4, 72, 114), dark(color, 0.12), 5))),
  form(oval(0, 6, 60, 116), light(color, 0.12), 0, stroke(oval(0, 6, 60, 116), dark(color, 0.12), 5)),
  shine('M-96-34Q-88-66-66-80', 9, 0.45),
];

const stalk = [
  stroke('M8-116C50-160 96-130 78-150C66-166 96-180 112-160', '#62c25a', 7),
  form('M-8-110C-40-160-92-150-108-120C-76-96-36-96-8-110Z', '#62c25a', 5),
  form('M-18-102Q-18-140 2-164L28-152Q14-130 20-102Q0-94-18-102Z', '#4a9f48', 5),
];

export const pumpkin = figure(gourd(Orange), stalk);

const wheel = (x, y, r) =>
  placed(
    { x, y },
    repeat(4, (i) => placed({ turn: i * 45 }, stroke(`M${-r} 0H${r}`, light(Gold, 0.3), 6))),
    stroke(oval(0, 0, r), dark(Gold), 15),
    stroke(oval(-1, -1, r), Gold, 10),
    jewel(0, 0, 13, '#ff5d86'),
  );

export const carriage = figure(
  limb('M-196 50C-226 60-216 104-180 104C-100 150 100 150 170 100Q196 80 200 44', Gold, 13),
  form(box(160, 26, 66, 22, 10), '#ff7fb8', 4),
  gourd('#ffa8cf'),
  bothSides(path(arch(-106, 10, 44, 68), Gold), path(arch(-106, 4, 32, 56), '#bdeaff')),
  path(arch(0, 100, 112, 176), Gold),
  form(arch(0, 92, 96, 160), '#fff0f6', 4),
  path(arch(0, 16, 72, 72), '#bdeaff'),
  bothSides(path('M0-56Q-8-14-36 0V-20A36 36 0 0 1 0-56Z', '#b183f5')),
  heart(0, 54, 20, '#ff5d86'),
  crown(0, -106, 0.9),
  wheel(-122, 140, 62),
  wheel(128, 150, 52),
);

export const treasureChest = figure(
  form('M-132 20L-148-84Q-140-130 0-130Q140-130 148-84L132 20Z', Gold, 5),
  form('M-116 20L-130-80Q-120-112 0-112Q120-112 130-80L116 20Z', '#8a4a34', 0),
  [[-92, 12, 40], [90, 12, 40], [-44, -12, 46], [40, -16, 50], [0, -34, 40]].map(([x, y, r]) => circle(x, y, r, Gold)),
  [[-86, -2], [-46, -30], [-8, 4], [6, -50], [84, 4], [50, -36]].map(([x, y]) => [ellipse(x, y + 3, 17, 11, dark(Gold)), ellipse(x, y, 17, 11, light(Gold))]),
  jewel(-50, 6, 16, '#ff4f7b'),
  jewel(40, -2, 17, '#4dc9f0'),
  form(box(-140, 24, 280, 136, 16), '#c47a42', 10, stroke('M-140 80H140M-140 120H140', dark('#c47a42'), 4), bothSides(rect(-112, 24, 28, 140, 0, Gold))),
  form(box(-148, 18, 296, 28, 10), Gold, 5),
  form(box(-28, 34, 56, 66, 18), Gold, 5),
  circle(0, 62, 9, '#7a4630'),
  stroke('M0 64V82', '#7a4630', 8),
  twinkle(-80, -62, 22),
  twinkle(84, -68, 16),
);

export const lamp = figure(
  limb('M104-10C190-70 214 50 96 56', Gold, 20),
  form('M-20 70H40Q36 104 76 116V130H-56V116Q-16 104-20 70Z', dark(Gold, 0.08), 6),
  form('M-214-66L-176-70C-150-24-110-14-60-26H80Q126-20 124 20C118 70 60 90 6 90C-100 90-166 30-214-66Z', Gold, 12, stroke('M-130 14Q0 48 130 14', '#e84a86', 15)),
  [-56, 10, 76].map((x) => jewel(x, x === 10 ? 31 : 27, 13, '#4dc9f0')),
  form('M-44-28C-40-84 60-84 64-28Z', light(Gold, 0.15), 8),
  form(box(-60, -36, 140, 18, 9), dark(Gold, 0.1), 3),
  jewel(10, -82, 16, '#e84a86'),
  shine('M-176-40Q-156-10-124-2M-20-48Q-10-60 6-62', 8),
);

export const potion = figure(
  form(box(-28, -158, 56, 54, 10), '#d99a5c', 6),
  form('M-36-112H36V-44C150 0 132 160 0 160C-132 160-150 0-36-44Z', '#e2f6ff', 6),
  form('M-96 30Q-48 8 0 28Q48 48 98 24C116 90 70 146 0 146C-70 146-112 96-96 30Z', '#f25fb8', 9),
  form(box(-50, -122, 100, 26, 13), '#c9ecff', 4),
  star(0, 88, 32, '#ffe98a'),
  [[-56, 70, 9], [58, 76, 11], [22, -6, 10], [-10, -40, 7]].map(([x, y, r]) => circle(x, y, r, '#ffb3e0')),
  shine('M-84 12Q-70-14-46-24', 10, 0.9),
);

export const royalCrown = figure(
  bothSides(circle(-150, 112, 13, Gold), form('M-156 118H-144L-134 158H-166Z', Gold, 3)),
  form('M-150 106Q-150 62-116 50Q0 30 116 50Q150 62 150 106Q130 152 0 152Q-130 152-150 106Z', '#9a63e8', 14, stroke('M-150 104Q0 132 150 104', Gold, 7)),
  form('M-84 20C-96-100 96-100 84 20Z', '#f0505f'),
  crown(0, 72, 2.2),
  bothSides(jewel(-58, 26, 12, '#4dc9f0')),
);

export const throne = figure(
  bothSides(limb('M-84 150Q-96 190-88 214', Gold, 26), jewel(-80, -102, 18, Gold)),
  form('M-90 110V-90Q-50-96 0-160Q50-96 90-90V110Z', Gold, 7),
  form('M-68 110V-70Q-36-78 0-126Q36-78 68-70V110Z', '#e8434f', 9),
  jewel(0, -168, 19, '#4dc9f0'),
  heart(0, -10, 32, Gold),
  form(box(-108, 128, 216, 36, 12), Gold, 6),
  form(box(-96, 84, 192, 52, 24), '#ff6470', 8),
  bothSides(limb('M-106 136V56', Gold, 24), form(oval(-108, 46, 23), Gold, 5)),
);

export const toadstoolHouse = figure(
  placed({ x: 84, y: -110, turn: 14 }, form(box(-16, -50, 32, 70, 5), '#d9a08a', 5), rect(-23, -58, 46, 16, 6, '#b9826e')),
  form('M-74 0H74C96 70 110 130 100 180Q0 198-100 180C-110 130-96 70-74 0Z', '#fff3da', 12),
  form(arch(-22, 188, 72, 116), Wood, 6, stroke('M-34 188V70M-10 188V70', dark(Wood), 3)),
  circle(2, 138, 5, Gold),
  circle(54, 84, 24, Wood),
  circle(54, 84, 18, '#ffe680'),
  stroke('M54 66v36M36 84h36', Wood, 4),
  form('M-170 6C-160-100-70-146 0-146C70-146 160-100 170 6C130 46-130 46-170 6Z', '#f0505f', 12, [[-100, -34, 27], [-26, -94, 25], [10, -14, 22], [86, -62, 28], [134, 2, 17]].map(([x, y, r]) => ellipse(x, y, r, r * 0.85, Snow))),
);

export const cloudCastle = figure(
  castle({ y: 160 }),
  bothSides(cloud({ x: -120, y: 166, scale: 0.62, shade: '#dcd2fa' })),
  cloud({ y: 180, scale: 0.6, shape: 1, shade: '#dcd2fa' }),
);

const Sand = '#efa94f';
const battlement = (x, y, width) => repeat(3, (i) => rect(x - width / 2 + (i * width * 3) / 8, y - 22, width / 4, 30, 5, Sand));

export const sandcastle = figure(
  stroke('M0-90V-176', Wood, 7),
  form('M3-178L72-154L3-130Z', '#ff5d73', 4),
  battlement(0, -76, 112),
  form('M-56-76H56L66 120H-66Z', Sand),
  form(box(-110, 36, 220, 100, 4), dark(Sand, 0.06), 4),
  [-122, 122].map((x) => [battlement(x, -2, 84), form(`M${x - 42}-2h84l10 138h-104Z`, Sand), path(arch(x, 62, 24, 38), '#b9783c')]),
  path(arch(0, 2, 28, 44), '#b9783c'),
  path(arch(0, 136, 66, 80), '#b9783c'),
  form('M-196 150Q-180 122-120 126H120Q180 122 196 150Q0 170-196 150Z', light(Sand, 0.2), 4),
  star(124, 102, 21, '#ff7a80', 12),
);

export const pearlShell = figure(
  [-66, 66, -44, 44, -22, 22, 0].map((turn) => placed({ y: 90, turn }, form('M0 0L-36-150C-36-204 36-204 36-150Z', turn % 44 ? '#ff9fd0' : '#ffb9dd', 4))),
  form('M-166 70Q0 30 166 70C150 140 70 156 0 156C-70 156-150 140-166 70Z', '#f07fbc', 8, [-100, -50, 0, 50, 100].map((x) => stroke(`M${x} 96L${x * 0.7} 160`, dark('#f07fbc'), 4))),
  ellipse(0, 72, 156, 32, '#ffe0f0'),
  form(oval(0, 30, 56), '#fdfaff', 8),
  twinkle(-22, 8, 20, '#bdeaff'),
);

const sail = (x, y, width, height) =>
  form(`M${x - width / 2} ${y}h${width}q26 ${height / 2} 6 ${height}q${-width / 2} -20 ${-width - 6} 0q20 ${-height / 2} 0 ${-height}Z`, Snow, 7, repeat(3, (i) => rect(x - width / 2 + ((i * 2 + 0.7) * width) / 5.4, y, width / 5.4, height, 0, '#ff6470')));

export const pirateShip = figure(
  limb('M-50 80V-196M82 80V-130M140 70L222 34', Wood, 11),
  form('M-45-200L24-180L-45-160Z', '#46508f', 3),
  star(-24, -180, 10, Snow),
  sail(-56, -144, 134, 176),
  sail(78, -104, 88, 136),
  form('M-190 14H-112V62H120L132 44H184C176 120 140 164 100 164H-120C-166 150-186 90-190 14Z', '#c47a42', 10, stroke('M-190 132H190', dark('#c47a42'), 4)),
  stroke('M-192 14H-112V62H120L132 44H186', Gold, 13),
  [-100, -36, 28, 92].map((x) => [circle(x, 102, 17, Gold), circle(x, 102, 11, '#bdeaff')]),
);

export const tinSoldier = figure(
  form(box(-40, 56, 80, 110, 20), '#f0505f', 7, stroke('M-36 64L36 130M36 64L-36 130', Snow, 9)),
  limb('M36 80Q92 84 78 22', '#f0505f', 24),
  form(oval(74, 12, 15), Snow, 3),
  limb('M-38 80Q-64 100-66 130', '#f0505f', 24),
  placed({ scale: 0.88, y: 6 }, head(Skin.fair)),
  form('M-60-18L-66-112Q0-132 66-112L60-18Q0-34-60-18Z', '#3f5fc4', 8, stroke('M-64-28Q0-46 64-28', Gold, 12), star(0, -80, 22, Gold)),
  form(oval(0, -138, 15, 22), '#f0505f', 3),
  form('M-200 92L0 150L200 92L126 226H-126Z', Snow, 6, path('M-200 92L0 150L-126 226Z', '#e4f1ff'), path('M0 150L126 226H-126Z', '#cfe2fa')),
);

export const sleepyMoon = figure(
  form('M10-150C-120-150-180-30-150 60C-110 180 70 196 150 70C80 104 6 80-10 10C-22-50 0-100 40-130Z', '#ffe066', 10),
  placed({ x: -78, y: 14, turn: -12 }, sleepingFace(0, 0, 0.95)),
  form('M-100-122C-70-200 60-214 124-120C80-150 50-140 30-104Z', '#8f7cf0', 7, stroke('M-40-200L-10-110M40-210L44-130', '#c9bdff', 16)),
  stroke('M-98-116Q-30-140 28-104', Snow, 26),
  form(oval(126, -108, 23), Snow, 4),
);

export const wand = figure(
  stroke('M0-30C-50 0-20 40-62 70', '#ff7fb8', 11),
  stroke('M0-30C50-10 24 30 64 52', '#6fd6c4', 11),
  form(box(-11, -70, 22, 270, 11), '#b183f5', 4, repeat(7, (i) => stroke(`M-14 ${i * 34 - 20}l28-16`, '#e6d6ff', 7))),
  star(2, -98, 94, dark(Gold, 0.14)),
  star(-1, -101, 89, '#ffd84a'),
  star(-1, -101, 46, light(Gold, 0.65)),
);

export const flyingBook = figure(
  bothSides(
    placed({ x: -120, y: 20, turn: -14 }, [[-50, -64, 44], [-62, -26, 16], [-48, 8, -8]].map(([x, y, turn]) => placed({ x, y, turn }, form(oval(0, 0, 70, 23), Snow, 5)))),
    form('M0-40L-146-66V102L0 126Z', '#9a63e8', 5),
    form('M0-50Q-60-98-132-76V86Q-60 66 0 110Z', '#fff6e0', 5),
  ),
  stroke('M0-48V108', '#e6cfa6', 4),
  star(-66, 0, 40, Gold, -8),
  repeat(4, (i) => stroke(`M26 ${i * 30 - 32}q40-26 82-16`, '#c9a6f0', 7)),
  path('M-10 108H12V166L1 154L-10 166Z', '#ff5d73'),
);
