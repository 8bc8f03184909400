// Dragons, magic horses and the other animals of the tales.
import { circle, ellipse, noto, path, placed, repeat, stroke } from '../kit/svg.mjs';
import { Gold, Rainbow, Snow, bothSides, cheek, crown, dark, eye, face, figure, foam, form, light, limb, oval, shine, smile, star, twinkle } from './paint.mjs';

const Belly = '#fff0b8';
const spike = (x, y, turn, color, scale = 1) => placed({ x, y, turn, scale }, form('M-20 8Q-14-24 0-32Q14-24 20 8Z', color, 4));

const dragonWing = (color, bone) => [
  form('M0 0C-10-70-50-124-104-140C-140-110-164-70-170-26Q-138-48-116-14Q-86-34-66 2Q-36-14 0 20Z', color, 7),
  stroke('M-104-136Q-118-80-116-20M-104-136Q-74-70-66-4', dark(color), 5),
  limb('M0 4C-10-70-50-124-104-140', bone, 14),
];

/** A dragon's head, looking right. */
const dragonHead = (color, trim) => [
  spike(-70, -16, -76, trim),
  spike(-66, 26, -104, trim, 0.85),
  [[-34, -52, -22], [10, -62, -4]].map(([x, y, turn]) => placed({ x, y, turn }, form('M-15 8Q-16-30 0-50Q16-28 15 8Z', Belly, 4))),
  form('M-74 0C-74-50-36-70 0-70C36-70 58-48 68-24C112-34 138-8 136 22C134 58 90 72 20 72C-40 72-74 46-74 0Z', color, 8),
  ellipse(10, -14, 22, 26, Snow),
  eye(15, -12, 1.6),
  cheek(-18, 28, 17),
  ellipse(108, 0, 6, 8, dark(color, 0.45)),
  path('M26 32Q76 46 130 36Q110 62 76 60Q40 58 26 32Z', '#a32a4e'),
  ellipse(76, 54, 20, 6, '#ff8a9b'),
  shine('M-52-26Q-44-48-22-54', 8, 0.4),
];

const bellyLines = (x, y, count) => repeat(count, (i) => stroke(`M${x - 50} ${y + i * 30}q50 16 100 0`, '#f0d080', 4));

const Green = '#5fcf6a';
const Coral = '#ff9a52';

export const dragon = figure(
  placed({ x: -44, y: 62 }, dragonWing('#ffb870', Green)),
  [[-82, 110, -66], [-112, 164, -36], [-160, 178, 4], [-210, 106, -14, 1.3]].map(([x, y, turn, scale]) => spike(x, y, turn, Coral, scale)),
  form('M-60 140C-110 190-186 200-200 104L-218 106C-232 220-140 252-30 232Z', Green, 8),
  form(oval(76, 226, 44, 20), dark(Green, 0.12), 4),
  limb('M60 70Q96 92 122 78', dark(Green, 0.12), 30),
  form('M-34-30C-50 40-98 90-96 160C-92 222-40 240 10 240C70 240 108 206 104 150C100 90 62 50 60-30Z', Green, 10, ellipse(52, 140, 52, 100, Belly), bellyLines(56, 90, 5).map((line) => placed({ x: 4 }, line))),
  form(oval(-38, 186, 52, 48), Green, 7),
  form(oval(-16, 228, 50, 19), Green, 4),
  [8, 24].map((x) => ellipse(x, 232, 6, 8, Belly)),
  limb('M-14 78Q6 116 40 112', Green, 32),
  placed({ x: 16, y: -62, scale: 1.1 }, dragonHead(Green, Coral)),
);

const Violet = '#b183f5';

export const flyingDragon = figure(
  placed({ x: 30, y: 40, turn: 42, scale: 0.85 }, dragonWing('#f08ac0', dark(Violet))),
  [[-90, 62, -16], [-140, 80, -8], [-226, 36, -44, 1.3]].map(([x, y, turn, scale]) => spike(x, y, turn, Gold, scale)),
  limb('M-20 130L-48 166M76 110L104 140', dark(Violet, 0.12), 30),
  form('M70 0C40 36-20 34-70 58C-130 86-186 92-218 34L-232 46C-204 130-130 130-80 128C-20 168 110 150 132 30Z', Violet, 9, ellipse(44, 134, 100, 34, Belly, { transform: 'rotate(-16 44 134)' })),
  limb('M-50 112Q-60 150-90 160', Violet, 36),
  limb('M46 104Q48 140 72 152', Violet, 30),
  placed({ x: 0, y: 62, turn: 16 }, dragonWing('#ffa8d6', Violet)),
  placed({ x: 116, y: -8, scale: 0.92 }, dragonHead(Violet, Gold)),
);

const hatchling = (color, trim, ...extras) =>
  figure(
    bothSides(placed({ x: -40, y: 120, scale: 0.62, turn: -6 }, dragonWing(trim, color))),
    spike(126, 166, 24, trim),
    form('M40 170Q104 206 116 164L136 172Q122 240 30 224Z', color, 6),
    form(oval(0, 150, 68, 80), color, 9, ellipse(0, 160, 42, 58, Belly), repeat(3, (i) => stroke(`M-32 ${140 + i * 24}q32 12 64 0`, '#f0d080', 4))),
    bothSides(form(oval(-54, 214, 31, 26), color, 4), ellipse(-54, 218, 15, 13, light(color, 0.55)), limb('M-54 112Q-60 140-38 148', color, 25)),
    bothSides(spike(-48, -58, -26, Belly, 1.05), spike(-88, 0, -76, trim, 0.9)),
    spike(0, -70, 0, trim, 0.9),
    form(oval(0, 6, 94, 80), color, 8, ellipse(0, 48, 52, 34, light(color, 0.35))),
    eye(-38, 2, 1.6),
    eye(38, 2, 1.6),
    bothSides(cheek(-66, 34, 14), ellipse(-12, 30, 4, 5, dark(color, 0.45))),
    smile(0, 48, 1.2),
    shine('M-68-24Q-58-46-38-54', 8, 0.4),
    extras,
  );

const shellCap = placed({ x: 16, y: -52, turn: 12 }, form('M-60 0C-56-76 56-76 60 0L40-14L22 6L0-14L-22 6L-40-14Z', '#fffaf0', 5, circle(-18, -36, 9, '#8fc8ff'), circle(20, -32, 7, '#8fc8ff')));
const bow = placed({ x: 50, y: -58, turn: 24 }, bothSides(form('M0 0C-50-44-54 40 0 0Z', '#ff4f7b', 3)), circle(0, 0, 10, '#ff8aa8'));

export const pinkHatchling = hatchling('#ff9cc8', '#b183f5', bow);
export const blueHatchling = hatchling('#6cc0ff', '#ffd24d', shellCap);
export const goldHatchling = hatchling('#ffb547', '#f0606f');
export const mintHatchling = hatchling('#63dcae', '#ff9cc8', crown(0, -70, 0.7));

const Sea = '#8f7cf0';

export const seaSerpent = figure(
  [[-150, 70, -34], [-104, 54, 0], [-58, 70, 34], [-246, 96, -16, 1.2]].map(([x, y, turn, scale]) => spike(x, y, turn, '#ff9cc8', scale)),
  form('M-186 170C-194 14-14 14-22 170H-76C-74 94-134 94-132 170Z', Sea, 8),
  form('M-200 170Q-216 130-238 96L-254 102Q-256 140-240 170Z', Sea, 5),
  form('M14 170C40 110 20 60 40-20H116C104 50 132 110 112 170Z', Sea, 8, ellipse(114, 110, 30, 100, Belly)),
  placed({ x: 80, y: -40, scale: 0.88 }, dragonHead(Sea, '#ff9cc8')),
  foam(-264, 134, 170),
);

const hoofedLeg = (d, [x, y, turn], color, hoof) => [
  limb(d, color, 31),
  placed({ x, y, turn }, form('M-17-8H17L20 18Q0 24-20 18Z', hoof, 3)),
];

/** A horse at a gallop, facing right. */
function horse({ coat, mane, hoof, behind, onHead, onBack }) {
  const far = dark(coat, 0.14);
  const locks = (d) => mane.map((color, i) => stroke(d(i - (mane.length - 1) / 2), color, 24));
  return figure(
    behind,
    locks((i) => `M-104 62C${-150 - i * 6} ${14 - i * 16} ${-160 - i * 14} ${110 - i * 10} ${-204 - i * 6} ${102 - i * 19}`),
    hoofedLeg('M-50 120L-44 168L-66 200', [-70, 206, 28], far, dark(hoof)),
    hoofedLeg('M60 104L124 112L134 150', [135, 156, -10], far, dark(hoof)),
    locks((i) => `M${84} ${-104 + i * 6}C${10 + i * 12} ${-116 + i * 16} ${24 + i * 12} ${-30 + i * 6} ${-14 + i * 18} ${14 + i * 6}`),
    hoofedLeg('M-80 110L-100 158L-138 184', [-144, 188, 52], coat, hoof),
    hoofedLeg('M46 120L76 162L72 202', [72, 208, 4], coat, hoof),
    form('M-120 84C-120 30-70 24-20 30C20 30 34-10 44-56L124-30C108 10 112 50 100 90C86 140 40 150-10 148C-70 152-120 140-120 84Z', coat, 8),
    form('M50-92Q36-130 52-152Q80-132 82-100Z', coat, 3, path('M58-104Q52-122 56-134Q68-122 70-104Z', '#ffb3d1')),
    form('M38-56C38-124 128-132 152-76C160-60 192-54 192-22C190 12 150 18 118 8C70 4 38-16 38-56Z', coat, 6, circle(186, -18, 40, '#ffd3e2')),
    eye(110, -56, 1.35),
    cheek(94, -24, 15),
    ellipse(172, -30, 4, 6, '#d9759c'),
    stroke('M146-8Q158 2 172-4', '#c25a84', 4),
    onHead,
    form('M64-102C84-134 128-126 138-92C116-84 98-104 64-102Z', mane[0], 4),
    onBack,
  );
}

export const unicorn = horse({
  coat: '#fffaff',
  mane: ['#ff7fb8', Rainbow[2], '#6fd6c4', Rainbow[5]],
  hoof: '#b183f5',
  onHead: placed({ x: 118, y: -108, turn: 24 }, form('M-16 6L-3-78Q0-84 3-78L16 6Z', Gold, 4, stroke('M-16-12L16-22M-16-34L16-44M-16-54L16-64', light(Gold, 0.6), 4))),
  onBack: [star(-72, 76, 18, '#ff9fd0'), twinkle(-42, 98, 10, '#b183f5')],
});

const featheredWing = (color) =>
  form('M0 0C10-70-40-130-136-152C-156-130-138-104-118-94C-152-88-142-58-106-50C-128-36-108-14-78-16C-84 8-40 24 0 0Z', color, 7, stroke('M-118-94L-64-70M-106-50L-56-40M-78-16L-42-18', dark(color), 4));

export const pegasus = horse({
  coat: '#cfeaff',
  mane: ['#8f7cf0', '#6cb4ff', '#b9a4ff'],
  hoof: Gold,
  behind: placed({ x: 0, y: 30, turn: 22, scale: 0.95 }, featheredWing('#e6defc')),
  onBack: placed({ x: 10, y: 76, scale: 1.1 }, featheredWing(Snow)),
});

export const carriageHorse = horse({
  coat: '#fffaff',
  mane: [Gold, '#ffe08a', '#ffb13d'],
  hoof: Gold,
  onHead: form('M92-112C66-160 92-196 124-190C116-166 124-140 92-112Z', '#ff7fb8', 5),
  onBack: [form('M-64 28Q-24 36 14 24V88Q-24 112-64 88Z', '#ff7fb8', 5, stroke('M-64 88Q-24 112 14 88', Gold, 14)), stroke('M28 6Q50 56 104 56', '#e84a86', 13), circle(60, 44, 11, Gold)],
});

const FrogGreen = '#74d14c';

const frogParts = [
  bothSides(placed({ x: -92, y: 136, turn: -24 }, form(oval(0, 0, 38, 56), dark(FrogGreen, 0.06), 6)), form(oval(-104, 186, 44, 15), FrogGreen, 4)),
  form(oval(0, 116, 82, 78), FrogGreen, 8, ellipse(0, 130, 50, 58, '#eaf9b8')),
  bothSides(limb('M-54 104Q-56 150-42 184', FrogGreen, 24), [-60, -42, -24].map((x) => circle(x, 192, 11, FrogGreen))),
  bothSides(circle(-56, -34, 40, FrogGreen)),
  form(oval(0, 24, 110, 66), FrogGreen, 7),
  bothSides(circle(-56, -34, 28, Snow), cheek(-76, 32, 17), circle(-10, 8, 3.5, dark(FrogGreen, 0.4))),
  eye(-53, -33, 1.6),
  eye(53, -33, 1.6),
  path('M-52 30Q0 46 52 30Q36 70 0 70Q-36 70-52 30Z', '#a32a4e'),
  ellipse(0, 62, 20, 8, '#ff8a9b'),
];

export const frog = figure(frogParts);
export const frogKing = figure(form(oval(0, 192, 176, 28), '#3aa65a', 7), frogParts, crown(0, -42, 0.9));

export const royalSwan = figure(placed({ x: -192, y: -150, scale: 3 }, noto('swan')), crown(-86, -104, 0.62, 2));

export const goldfish = figure(
  form('M-70 60C-120 0-170-20-196-4C-196 30-176 50-160 62C-180 80-190 110-182 134C-150 138-110 110-70 70Z', '#ff8a3d', 7, stroke('M-90 60L-166 18M-90 68L-160 110', '#ffc070', 5)),
  form('M-50 0Q-50-56 20-28Z', '#ff8a3d', 4),
  form(oval(20, 60, 112, 88), Gold, 10, [[-44, 36], [-44, 76], [-14, 18], [-14, 56]].map(([x, y]) => stroke(`M${x} ${y - 14}q-18 14 0 28`, light(Gold, 0.6), 5))),
  form('M16 86Q-34 96-20 132Q18 132 16 86Z', '#ff8a3d', 4),
  circle(70, 40, 25, Snow),
  eye(75, 41, 1.5),
  cheek(60, 84, 15),
  stroke('M90 90Q108 102 124 86', '#c2502a', 5),
  crown(56, -20, 0.72, 16),
  foam(-120, 140, 146),
);

export const wiseOwl = figure(
  placed({ x: -192, y: -140, scale: 3 }, noto('owl')),
  placed({ y: -96 }, form('M-56 0Q-34-80 6-134Q34-70 56 0Z', '#8348cf', 8, star(0, -48, 20, Gold)), form(oval(0, 0, 84, 15), '#9a63e8', 4)),
);

const Sky = '#58b6ff';

export const bluebird = figure(
  [-14, 6, 26].map((turn) => placed({ x: -60, y: 96, turn }, form(oval(-56, 0, 66, 17), dark(Sky, 0.1), 4))),
  stroke('M-6 140V182M-20 184H14M34 140V182M20 184H54', '#ff9f43', 9),
  form('M112-14L156 4L112 24Z', '#ffb13d', 3),
  form('M-22 10C-26-84 118-90 120 0C136 90 90 154 14 154C-50 154-84 120-88 74Q-30 66-22 10Z', Sky, 9, ellipse(76, 108, 66, 66, '#ffe2c2')),
  form('M34 62C30 120-30 134-70 84C-30 84-10 30 34 62Z', '#3f94ee', 5),
  eye(76, -8, 1.35),
  cheek(68, 26, 14),
  crown(42, -58, 0.62, -8),
);

const plume = (d, [x, y], color) => [limb(d, color, 20), circle(x, y, 25, color), circle(x, y, 14, Gold), circle(x, y, 6, '#4dc9f0')];

export const firebird = figure(
  plume('M-30 80C-100 90-140 40-200 56', [-206, 58], '#ff5d73'),
  plume('M-30 86C-90 120-150 100-204 128', [-210, 132], '#ff8a3d'),
  plume('M-24 92C-70 140-110 140-140 180', [-144, 186], '#ff5d73'),
  placed({ x: 40, y: 40, turn: 44, scale: 0.9 }, featheredWing('#ff5d73')),
  [-34, -4, 26].map((turn) => placed({ x: 104, y: -50, turn }, form(oval(0, -26, 10, 28), '#ff5d73', 3))),
  form('M150-30L192-10L148 4Z', Gold, 3),
  form('M60-14C60-80 160-76 158-14C156 20 140 30 130 60C104 130 0 134-54 84C0 70 60 50 60-14Z', '#ff8a3d', 8, ellipse(100, 84, 60, 44, '#ffd966')),
  placed({ x: 46, y: 72, turn: 4 }, featheredWing('#ffc247')),
  eye(124, -24, 1.15),
  cheek(112, 4),
);

export const wishingStar = figure(
  ['#ff8fc0', '#8fe0d0', '#b9a4ff'].map((color, i) => stroke(`M20 ${-6 + i * 34}Q-90 ${-10 + i * 40} ${-190 + i * 22} ${64 + i * 38}`, color, 36)),
  star(64, 14, 132, dark(Gold, 0.14), 12),
  star(60, 10, 126, '#ffd84a', 12),
  placed({ x: 60, y: 6, turn: 8 }, face(0, 0, 1.05)),
);
