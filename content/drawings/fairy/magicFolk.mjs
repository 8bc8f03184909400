// The people who can do magic.
import { circle, ellipse, path, placed, rect, repeat, stroke } from '../kit/svg.mjs';
import { Skin, arms, beard, belt, hair, head, legs, longHair, tunic } from './body.mjs';
import { Gold, Snow, Wood, blossom, bothSides, box, dark, figure, foam, form, jewel, light, limb, oval, shine, star, twinkle } from './paint.mjs';

const pointedHat = (color, band, ...markings) => [
  form('M-64-44C-50-100-30-150 14-176C44-186 72-166 84-136C64-146 48-146 38-136C44-100 56-72 64-44Z', color, 9, markings, stroke('M-64-58Q0-76 64-58', band, 16)),
  form('M-108-34Q0-84 108-34Q104-16 70-26Q0-48-70-26Q-104-16-108-34Z', color, 4),
];

const Robe = '#5b7cf0';

// His open hand is held out to the right, where the ball of light grows in his mini-game.
export const wizard = figure(
  limb('M-106 236V10C-106-20-140-24-138 2', Wood, 12),
  bothSides(form(oval(-30, 232, 28, 10), '#7a4630', 3)),
  arms('out', 'out', Robe, Skin.fair),
  form('M46 84L92 88Q100 120 82 146Q56 128 40 112Z', Robe, 5),
  form(oval(116, 104, 24, 12), Skin.fair, 3),
  form('M-38 58H38Q66 140 82 222Q0 244-82 222Q-66 140-38 58Z', Robe, 12, star(-44, 190, 14, Gold), star(42, 176, 12, Gold), star(2, 200, 10, Gold), stroke('M-82 222Q0 244 82 222', Gold, 16)),
  bothSides(form(oval(-66, 6, 20, 40), '#f3efff', 4)),
  head(Skin.fair),
  beard('#f8f5ff', 158, Skin.fair),
  pointedHat(Robe, Gold, star(-8, -104, 17, Gold), star(22, -150, 9, Gold)),
);

export const gnome = figure(
  placed({ y: -22 }, legs('#8a5a3c', '#5f3d2e')),
  arms('down', 'waving', '#45b86b', Skin.fair),
  form(oval(0, 122, 66, 64), '#45b86b', 10, placed({ y: 10 }, rect(-70, 130, 140, 18, 0, '#7a4630'), belt())),
  head(Skin.fair),
  beard('#f8f5ff', 126, Skin.fair),
  form('M-76-14C-66-90-36-150-4-196C30-150 66-90 76-14Q0-44-76-14Z', '#f0505f', 12, [[-24, -70, 12], [30, -62, 9], [8, -116, 11]].map(([x, y, r]) => circle(x, y, r, Snow))),
);

export const witch = figure(
  limb('M-130 178L178 136', Wood, 14),
  form('M-106 160C-150 136-196 142-232 160L-206 174L-236 190L-206 200L-224 222C-180 226-136 214-102 190Z', '#ffce5c', 7, stroke('M-120 172L-190 166M-120 184L-188 202', '#e0a030', 4)),
  stroke('M-112 158L-107 194', '#f0505f', 11),
  form('M-70-20C-110 10-140 40-132 80C-100 110-20 100 60 70C88 50 84 10 72-20Z', '#f07f2f'),
  [14, 46].map((x) => placed({ x }, limb('M0 164L14 184L6 218', '#9be07a', 22), form('M-8 210H18Q44 216 44 228Q20 240-8 234Z', '#5b3f8f', 3))),
  form('M-32 60H32L38 120Q76 140 74 176Q0 196-72 182Q-56 120-32 60Z', '#a566e8', 10, star(-26, 154, 13, Gold)),
  limb('M22 86Q56 116 92 138', '#a566e8', 26),
  form(oval(102, 144, 16), Skin.fair, 3),
  head(Skin.fair),
  hair('parted', '#f07f2f'),
  placed({ y: -14, turn: -8, mirror: true }, pointedHat('#8348cf', '#9be07a')),
);

export const fairy = figure(
  bothSides(
    form('M-10 100C-70-10-176-30-186 30C-190 84-110 116-10 112Z', '#b6ecff', 8, ellipse(-134, 42, 28, 20, Snow, { opacity: 0.7 })),
    form('M-10 106C-90 100-150 130-136 176C-110 206-50 170-10 116Z', '#ffc9ec', 8, circle(-104, 156, 13, Snow, { opacity: 0.7 })),
  ),
  limb('M-16 160Q-14 200-26 232', Skin.tan, 21),
  limb('M18 160L30 196L2 214', Skin.tan, 21),
  form(oval(-28, 238, 13, 17), '#45b86b', 3),
  form(oval(-4, 218, 16, 12), '#45b86b', 3),
  stroke('M102 56L128-24', Snow, 8),
  star(132, -40, 32, Gold, 14),
  arms('out', 'waving', Skin.tan, Skin.tan),
  [-44, 44, -22, 22, 0].map((turn) => placed({ y: 112, turn }, form('M0-10Q40 36 0 78Q-40 36 0-10Z', turn % 44 ? '#9be07a' : '#62d26f', 4))),
  form('M-30 62H30L26 124Q0 132-26 124Z', '#62d26f', 6),
  blossom(0, 122, 13, '#ff9fd0'),
  form(oval(0, -88, 32, 28), '#ff7fb8', 5),
  head(Skin.tan),
  hair('parted', '#ff7fb8'),
  blossom(-50, -52, 20, Snow),
);

const Tail = '#2fc9b8';

export const mermaid = figure(
  longHair('#f2564d'),
  placed({ x: 138, y: 140, turn: 18 }, bothSides(form('M0 14C-44 0-62-36-56-70C-26-62-4-44 0-20Z', '#7fe6d6', 5))),
  arms('waving', 'down', Skin.fair, Skin.fair),
  form('M-30 60H30L34 134H-34Z', Skin.fair, 5),
  form(
    'M-36 124H36C42 160 70 178 96 170Q118 160 128 134L148 142C146 206 96 238 40 234C-26 228-54 178-36 124Z',
    Tail,
    10,
    [[-18, 160], [10, 166], [-4, 188], [26, 192], [56, 198], [86, 194]].map(([x, y]) => stroke(`M${x - 10} ${y}q10 14 20 0`, light(Tail), 4)),
  ),
  stroke('M-34 126Q0 142 34 126', '#7fe6d6', 13),
  form('M-33 80Q0 88 33 80V108Q0 116-33 108Z', '#b07cf0', 4),
  jewel(0, 97, 7, Snow),
  head(Skin.fair),
  hair('swept', '#f2564d'),
  star(50, -52, 24, Gold, 14),
  foam(-64, 150, 222),
);

const turban = (color, gem) => [
  form('M0-84C-14-120 0-150 26-158C30-130 22-104 0-84Z', '#ff7fb8', 4),
  form('M-74-10C-108-70-50-104 0-104C50-104 108-70 74-10Q30-22 0-44Q-30-22-74-10Z', color, 7, bothSides(stroke('M0-46Q-40-50-80-40M0-54Q-30-76-62-80', dark(color, 0.14), 4))),
  circle(0, -62, 19, Gold),
  jewel(0, -62, 12, gem),
];

const GenieBlue = '#6cc4ff';

export const genie = figure(
  form('M-48 140C-64 214-10 240 34 240C62 242 64 266 40 284C104 272 104 212 62 200C42 192 44 166 48 140Z', '#8fa8ff', 9, shine('M-26 178Q-14 212 24 220', 7, 0.4)),
  limb('M-44 84Q-104 104-52 136', GenieBlue, 30),
  limb('M44 86Q100 98 124 56', GenieBlue, 30),
  stroke('M106 60L132 74', Gold, 13),
  form(oval(132, 38, 22, 19), GenieBlue, 3),
  form('M-46 60H46Q62 100 48 150H-48Q-62 100-46 60Z', GenieBlue, 7, bothSides(path('M-64 56H-22Q-14 110-36 140H-64Z', '#a566e8'), stroke('M-22 56Q-14 110-36 140', Gold, 5))),
  form(box(-55, 136, 110, 26, 12), '#ff5d86', 4),
  head(GenieBlue),
  bothSides(stroke(oval(-72, 32, 10), Gold, 5)),
  turban('#fff6e0', '#ff4f7b'),
);

const tassel = (x, y, turn) => placed({ x, y, turn }, circle(0, 4, 8, Gold), form('M-5 8H5L12 36H-12Z', Gold, 3));

export const carpetRider = figure(
  [[-206, 196, 30], [186, 182, -20], [-160, 140, 70], [222, 122, -40]].map((at) => tassel(...at)),
  path('M-160 140C-60 104 90 190 222 122L186 190C70 250-80 164-208 206Z', dark('#d9407a', 0.3)),
  form('M-160 136C-60 100 90 180 222 118L186 180C70 240-80 154-206 196Z', '#e84a86', 4),
  stroke('M-152 148C-60 120 80 190 196 140L178 172C70 222-70 144-178 178Z', Gold, 6),
  twinkle(-112, 154, 13, Gold),
  twinkle(132, 174, 13, Gold),
  placed(
    { y: 6, scale: 0.92 },
    arms('down', 'waving', Skin.brown, Skin.brown),
    placed({ y: 2, scale: 0.92 }, tunic('#fff6e0', bothSides(path('M-60 60H-16L-24 150H-60Z', '#2fb8a8')))),
    form('M-46 140H46C104 150 92 192 40 190H-40C-92 192-104 150-46 140Z', '#ffb13d', 6),
    bothSides(form(oval(-18, 186, 22, 11), '#a566e8', 3)),
    stroke('M-42 142H42', '#a566e8', 16),
    head(Skin.brown),
    turban('#fff6e0', '#2fb8a8'),
  ),
);

const petal = (turn, color) => placed({ y: 190, turn }, form('M0 10C-56-20-46-90 0-128C46-90 56-20 0 10Z', color, 7));

export const thumbelina = figure(
  form(oval(0, 196, 170, 30), '#52bf63', 7),
  [-50, 50].map((turn) => petal(turn, '#ff8fc0')),
  placed({ y: -6, scale: 0.9 }, longHair('#9a5a34'), arms('waving', 'waving', Skin.fair, Skin.fair), tunic('#ffe066'), head(Skin.fair), hair('parted', '#9a5a34'), repeat(3, (i) => blossom(-40 + i * 40, i === 1 ? -72 : -58, 17, Snow))),
  [-78, 78].map((turn) => petal(turn, '#ffa8cf')),
  placed({ y: 52, scale: 0.76 }, [-38, 38].map((turn) => petal(turn, '#ffc4df')), petal(0, '#ffdcec')),
);
