// What the fairy-tale people are put together from. The head is centred on the origin and the feet are at y = 240.
import { circle, ellipse, path, stroke } from '../kit/svg.mjs';
import { Gold, bothSides, box, dark, face, form, light, limb, oval, smile } from './paint.mjs';

export const Skin = { fair: '#ffd9b8', tan: '#f0b583', brown: '#c4855a' };

const fringes = {
  parted: 'M-74 14C-86-50-44-76 0-76C44-76 86-50 74 14C62-2 30-14 6-42C-18-14-58-6-74 14Z',
  swept: 'M-72 6C-88-50-44-78 0-78C50-80 88-48 72 6C64-6 58-18 54-30C30-14-10-14-44-32C-52-16-62-4-72 6Z',
};

export const head = (skin) => [
  bothSides(circle(-68, 12, 13, dark(skin, 0.08))),
  ellipse(0, 0, 70, 64, dark(skin, 0.08)),
  ellipse(-2, -3, 67, 61, skin),
  face(),
  stroke('M-4 21Q0 24 4 21', dark(skin, 0.25), 3.5),
];

export const hair = (style, color) => [
  form(fringes[style], color, 5),
  stroke('M-54-38Q-42-58-18-62', light(color, 0.35), 7),
];

export const longHair = (color) =>
  form('M-74-20C-96 30-108 76-92 108C-70 132 70 132 92 108C108 76 96 30 74-20Z', dark(color, 0.08));

export const beard = (color, length, skin) => [
  form(`M-69 10C-56 34-30 28 0 28C30 28 56 34 69 10C82 60 44 ${length - 16} 0 ${length}C-44 ${length - 16}-82 60-69 10Z`, color, 7),
  smile(0, 43, 0.9),
  bothSides(form('M0 26C-16 18-30 32-44 32C-38 50-10 48 0 36Z', color, 3)),
  ellipse(0, 23, 11, 9, dark(skin, 0.1)),
];

const reaches = {
  down: { d: 'M34 82Q62 100 70 132', hand: [73, 144] },
  out: { d: 'M34 82Q62 112 92 108', hand: [104, 106] },
  waving: { d: 'M34 84Q78 90 98 58', hand: [104, 46] },
};

function arm(pose, sleeve, skin) {
  const { d, hand } = reaches[pose];
  return [limb(d, sleeve, 27), form(oval(...hand, 16), skin, 3)];
}

/** Both arms, each 'down', 'out' or 'waving'. */
export const arms = (left, right, sleeve, skin) => [bothSides(arm(left, sleeve, skin))[1], arm(right, sleeve, skin)];

export const legs = (color, shoe) =>
  bothSides(
    limb('M-21 160V216', color, 30),
    form('M-5 206V232Q-5 240-14 240H-48Q-60 238-54 226Q-48 216-37 214V206Z', shoe, 4),
  );

export const tunic = (color, ...markings) => form('M-34 62H34Q48 110 56 172Q0 190-56 172Q-48 110-34 62Z', color, 9, markings);

export const belt = (color = '#7a4630') => [
  path('M-60 128Q0 140 60 128V146Q0 158-60 146Z', color),
  form(box(-14, 130, 28, 26, 6), Gold, 3),
];

export const gown = (color, ...markings) =>
  form('M-30 62H30L32 122C80 140 108 186 114 222Q0 262-114 222C-108 186-80 140-32 122Z', color, 12, markings);

export const cape = (color) => form('M-40 62H40C76 100 92 160 98 212Q0 232-98 212C-92 160-76 100-40 62Z', color, 14);
