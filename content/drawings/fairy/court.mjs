// The people of the palace and the village.
import { circle, ellipse, path, placed, rect, repeat, stroke } from '../kit/svg.mjs';
import { Skin, arms, beard, belt, cape, gown, hair, head, legs, longHair, tunic } from './body.mjs';
import { Gold, Ink, Snow, Wood, blossom, bothSides, box, cheek, crown, dark, eye, face, figure, form, heart, jewel, light, limb, oval, shine, star } from './paint.mjs';

export const princess = figure(
  longHair('#ffc94d'),
  arms('down', 'waving', Skin.fair, Skin.fair),
  gown(
    '#ff7fb8',
    path('M-12 126H12Q44 180 52 250H-52Q-44 180-12 126Z', '#ffd3e8'),
    repeat(9, (i) => circle(-112 + i * 28, 243 - (i - 4) ** 2 * 1.3, 16, Snow)),
    stroke('M-32 122Q0 134 32 122', Gold, 9),
  ),
  bothSides(form(oval(-38, 80, 21, 19), '#ffb3d6', 4)),
  heart(0, 98, 13, Snow),
  head(Skin.fair),
  hair('parted', '#ffc94d'),
  crown(0, -68, 0.72),
);

export const prince = figure(
  cape('#f0505f'),
  legs('#f4f0ff', '#7a4630'),
  arms('waving', 'down', '#4d9df5', Skin.tan),
  tunic('#4d9df5', stroke('M-36 72L46 136', Gold, 13), belt()),
  bothSides(form(oval(-40, 76, 20, 12), Gold, 3)),
  head(Skin.tan),
  hair('swept', '#7a4630'),
  crown(10, -68, 0.75, 9),
);

const ermine = (d) => [stroke(d, '#e4dcf2', 30), stroke(d, Snow, 23)];

export const king = figure(
  legs('#8a5ad6', '#7a4630'),
  limb('M124 10V236', Gold, 11),
  jewel(124, 0, 22, '#4dc9f0'),
  placed({ x: 18 }, arms('down', 'out', '#e8434f', Skin.fair)[1]),
  placed({ x: -24, y: -4 }, arms('down', 'out', '#e8434f', Skin.fair)[0]),
  form('M-46 56H46C88 96 100 160 96 212Q0 230-96 212C-100 160-88 96-46 56Z', '#e8434f', 12, ellipse(0, 150, 40, 90, Gold), rect(-40, 146, 80, 16, 0, '#7a4630')),
  bothSides(ermine('M-50 68Q-34 130-44 208H-86'), [[-45, 110], [-42, 160], [-62, 208]].map(([x, y]) => ellipse(x, y, 3.5, 6, Ink))),
  bothSides(form(oval(-66, -16, 20, 30), '#f3efff', 4)),
  head(Skin.fair),
  beard('#f8f5ff', 104, Skin.fair),
  form('M-52-52C-60-126 60-126 52-52Z', '#e8434f'),
  crown(0, -44, 1.3),
);

export const queen = figure(
  bothSides(form('M0 90L-92 62Q-116 20-100-6Q-60 10 0 40Z', '#efe6ff', 5)),
  [[-60, -46], [60, -46], [-72, -6], [72, -6], [0, -62]].map(([x, y]) => form(oval(x, y, 32), '#4a2f3f', 5)),
  arms('out', 'down', '#9a63e8', Skin.brown),
  gown('#9a63e8', path('M-10 126H10L56 250H-56Z', Gold), [160, 190, 220].map((y) => jewel(0, y, 8, '#ff4f7b'))),
  stroke('M-104 106L-116 62', '#4fb45a', 6),
  blossom(-118, 54, 22, '#ff5d86'),
  repeat(5, (i) => circle(-22 + i * 11, 86 - (i - 2) ** 2 * 3, 6, Snow)),
  head(Skin.brown),
  hair('parted', '#4a2f3f'),
  crown(0, -72, 0.95),
);

const Steel = '#c3d3e8';

export const knight = figure(
  limb('M104-110V236', Wood, 10),
  form('M109-108L186-82L109-52Z', '#ff5d73', 5),
  jewel(104, -116, 10, Gold),
  legs(Steel, '#8fa3c2'),
  arms('down', 'out', Steel, Steel),
  tunic(Steel, rect(-28, 60, 56, 130, 0, '#4d9df5'), belt()),
  form('M4-76C10-140-70-158-100-96C-76-108-70-96-72-84C-54-104-30-100-14-72Z', '#ff5d73', 6),
  form(oval(0, -4, 80, 76), Steel),
  ellipse(0, 12, 60, 50, Skin.fair),
  face(0, 4, 0.92),
  form('M-80-10Q-76-62 0-66Q76-62 80-10Q0-44-80-10Z', '#9fb3d1', 4),
  [-30, -10, 10, 30].map((x) => stroke(`M${x}-53v13`, '#6c7fa3', 6)),
  bothSides(jewel(-76, -10, 10, Gold)),
  placed(
    { x: -72, y: 140, turn: -8 },
    path('M0-56Q24-42 48-44C52 10 34 42 0 60C-34 42-52 10-48-44Q-24-42 0-56Z', Gold),
    form('M0-45Q20-34 39-35C41 8 27 34 0 49C-27 34-41 8-39-35Q-20-34 0-45Z', '#f0505f', 5),
    star(0, 0, 24, Snow),
  ),
);

export const redRidingHood = figure(
  cape('#e8434f'),
  legs(Snow, '#7a4630'),
  arms('waving', 'down', Snow, Skin.fair),
  form('M-32 62H32Q40 120 68 186Q0 204-68 186Q-40 120-32 62Z', '#6cc0f5', 9, path('M-24 118H24L38 176Q0 190-38 176Z', Snow)),
  form('M0-108C50-90 96-50 92 10C88 60 44 80 0 80C-44 80-88 60-92 10C-96-50-50-90 0-108Z', '#f0505f'),
  placed({ y: 4, scale: 0.92 }, head(Skin.fair), hair('parted', '#9a5a34')),
  bothSides(form('M0 78L-28 64V94Z', '#ff8a94', 2)),
  circle(0, 78, 8, '#e8434f'),
  stroke('M50 182C48 124 112 124 110 182', Wood, 8),
  jewel(68, 174, 14, '#ff5d5d'),
  jewel(93, 174, 14, '#8bd450'),
  form('M40 178H120Q118 222 100 224H60Q42 222 40 178Z', '#e0a45c', 5, stroke('M40 193H120M40 208H120', Wood, 4)),
);

export const pirate = figure(
  legs('#5a5f8f', '#6b3f2a'),
  placed(
    { x: 104, y: 100, turn: 24 },
    form(box(-9, -20, 18, 52, 4), Gold, 3),
    form(box(-13, -56, 26, 42, 4), Wood, 4),
    form(box(-18, -84, 36, 30, 6), Gold, 4),
  ),
  arms('down', 'out', Snow, Skin.tan),
  tunic(Snow, repeat(5, (i) => rect(-60, 74 + i * 24, 120, 12, 0, '#f0505f')), bothSides(path('M-60 60H-20L-26 190H-60Z', '#3f7fd6')), belt()),
  head(Skin.tan),
  hair('swept', '#e0702f'),
  stroke(oval(-72, 32, 9), Gold, 5),
  form('M-116-44Q-84-56-66-88Q0-146 66-88Q84-56 116-44Q100-18 60-32Q0-52-60-32Q-100-18-116-44Z', '#46508f', 7),
  stroke('M-110-46Q-84-56-66-88Q0-146 66-88Q84-56 110-46', Gold, 8),
  star(0, -78, 22, Snow),
);

const Ginger = '#ffa53d';

export const pussInBoots = figure(
  limb('M36 170C110 190 130 130 112 96', Ginger, 24),
  bothSides(
    limb('M-24 150V190', Ginger, 32),
    form('M-6 186V232Q-6 240-14 240H-58Q-70 236-62 224Q-54 214-42 212V186Z', '#d9404f', 4),
    form(box(-50, 178, 48, 20, 7), '#ff7a80', 3),
  ),
  arms('waving', 'down', Ginger, '#fff1dc'),
  form(oval(0, 116, 50, 62), Ginger, 9, ellipse(0, 110, 28, 44, '#fff1dc'), belt()),
  bothSides(form('M-74-10Q-92-60-80-86Q-48-78-26-52Z', Ginger, 4), path('M-70-34Q-78-56-74-72Q-56-66-46-52Z', '#ffb3c1')),
  form(oval(0, 4, 80, 62), Ginger, 6, ellipse(0, 40, 40, 30, '#fff1dc')),
  eye(-30, 4, 1.15),
  eye(30, 4, 1.15),
  bothSides(cheek(-52, 26), stroke('M0 28Q-8 44-20 34', '#a32a4e', 4), stroke('M-66 12H-80M-66 24L-76 28', '#d97718', 5)),
  path('M-9 20H9L0 30Z', '#ff6f91', { stroke: '#ff6f91', strokeWidth: 4, strokeLinejoin: 'round' }),
  placed(
    { x: 10, y: -50, turn: 8 },
    form('M20-20C30-80 84-92 112-60C84-60 70-30 20-20Z', Snow, 5),
    form('M-42 0C-46-66 46-66 42 0Z', '#3f7fd6', 6, rect(-50, -22, 100, 13, 0, Gold)),
    form(oval(0, 0, 72, 14), '#4d9df5', 4),
  ),
);

const Biscuit = '#d98f4a';
const icing = (x, y, turn) => placed({ x, y, turn }, stroke('M-22 0q5.5-9 11 0t11 0t11 0t11 0', Snow, 6));

export const gingerbreadMan = figure(
  form(
    'M-40 52C-70 56-100 44-120 52C-146 66-136 106-108 110L-56 116C-56 150-76 176-84 204C-88 244-40 252-24 222L0 184' +
      'L24 222C40 252 88 244 84 204C76 176 56 150 56 116L108 110C136 106 146 66 120 52C100 44 70 56 40 52C104 14 76-72 0-72C-76-72-104 14-40 52Z',
    Biscuit,
    8,
  ),
  bothSides(icing(-104, 80, 88), icing(-52, 202, 22), form('M0 64L-30 48V80Z', '#f0505f', 2)),
  circle(0, 64, 9, dark('#f0505f')),
  stroke('M-40-42q10-14 20-4t20-4t20 4t20 4', Snow, 7),
  face(0, -14),
  jewel(0, 104, 12, '#62d26f'),
  jewel(0, 140, 12, light('#ff4f7b', 0.2)),
  shine('M-60-22Q-62-8-58 2', 5, 0.3),
);
