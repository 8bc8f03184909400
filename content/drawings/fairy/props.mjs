// The props of the fairy-tale mini-games. Those drawn in white and grey are tinted by their game.
import { cloud as skyCloud, glow } from '../kit/sky.mjs';
import { circle, clipped, ellipse, path, placed, radial, random, rect, repeat, stroke, svg } from '../kit/svg.mjs';
import { Gold, Snow, Wood, bothSides, box, dark, face, form, light, limb, oval, shine, sleepingFace, star, twinkle } from './paint.mjs';

const Iron = '#6558b8';

// The mouth is 322 wide and lies 69 below the top edge.
export const cauldron = svg(
  460,
  460,
  ellipse(230, 438, 190, 20, '#1c1030', { opacity: 0.25 }),
  placed(
    { x: 230 },
    bothSides(limb('M-110 370L-132 426', dark(Iron), 42), stroke(oval(-196, 170, 25, 32), Gold, 13)),
    form('M-160 90C-240 200-216 410 0 410C216 410 240 200 160 90Z', Iron, 22, stroke('M-210 176Q0 250 210 176', light(Iron, 0.2), 10)),
    star(0, 296, 56, Gold),
    bothSides(star(-112, 272, 24, light(Gold))),
    shine('M-164 220Q-166 262-150 300', 13, 0.3),
    ellipse(0, 84, 192, 50, dark(Iron, 0.3)),
    ellipse(0, 70, 192, 50, light(Iron, 0.25)),
    ellipse(0, 68, 166, 33, '#33286b'),
  ),
);

export const brew = svg(
  322,
  58,
  ellipse(161, 29, 160, 28.5, radial('#ffffff', '#f0f0f0', '#c8c8c8')),
  stroke('M70 30C90 12 230 10 246 28C236 44 130 46 120 31C130 22 190 22 194 30', Snow, 4),
);

function twigs(count, seed) {
  const next = random(seed);
  return repeat(count, (i) => {
    const [x, bend] = [next(-140, 140), next(8, 18)];
    const y = next(-2, 52) - (x * x) / 900;
    return placed({ x, y, turn: -x / 7 + next(-10, 10) }, stroke(`M-40 0Q0 ${bend} 40 0`, ['#f2c46b', '#c98a45', '#e0a854'][i % 3], 7));
  });
}

export const nest = svg(
  390,
  390,
  placed(
    { x: 195, y: 200 },
    ellipse(0, 62, 170, 24, '#1c1030', { opacity: 0.22 }),
    form('M-176-22C-176-78 176-78 176-22C170 50 100 74 0 74C-100 74-170 50-176-22Z', '#c98a45', 8),
    stroke(oval(0, -22, 158, 38), '#e0a854', 22),
    ellipse(0, -20, 142, 29, '#8a5530'),
    twigs(46, 4),
  ),
);

const Shell = 'M130 6C190 6 228 104 228 160C228 222 186 254 130 254C74 254 32 222 32 160C32 104 70 6 130 6Z';
const spots = [[92, 84, 17], [164, 66, 12], [178, 138, 23], [72, 166, 20], [128, 206, 17], [126, 126, 9], [200, 204, 12]];

export const egg = svg(
  260,
  260,
  clipped(path(Shell), rect(0, 0, 260, 260, 0, '#cfcbd8'), placed({ x: -13, y: -11 }, path(Shell, '#f7f7f7')), spots.map(([x, y, r]) => circle(x, y, r, '#6f6690', { opacity: 0.26 }))),
  shine('M70 92Q80 54 104 34', 10, 1),
);

const cracks = ['M104 112L124 132L142 108L160 128M124 132L120 152', 'M104 112L84 134L64 114M160 128L182 106L198 126M142 108L148 80L134 62', 'M64 114L38 134M198 126L224 116M120 152L138 172L128 196M84 134L90 160L76 176M182 106L178 78'];
const cracked = (stage) => svg(260, 260, stroke(cracks.slice(0, stage).join(''), '#5b3f6e', 5 + stage));
export const smallCrack = cracked(1);
export const widerCrack = cracked(2);
export const widestCrack = cracked(3);

export const smokeRing = svg(128, 128, repeat(12, (i) => circle(64 + 46 * Math.cos(i * 0.524), 64 + 28 * Math.sin(i * 0.524), 13 + (i % 2) * 2, Snow)));
export const shellPiece = svg(64, 64, path('M6 20L20 30L30 10L42 28L58 16C58 66 6 66 6 20Z', Snow));

// It hangs by a ring at the top edge, and its flame burns 16 below the middle.
const lantern = (glass, frame, ...inside) =>
  svg(
    200,
    200,
    placed(
      { x: 100 },
      stroke(oval(0, 18, 13), frame, 7),
      form('M-44 66H44C62 104 58 146 36 174H-36C-58 146-62 104-44 66Z', glass, 6),
      rect(-11, 138, 22, 36, 5, '#fff6e0'),
      inside,
      bothSides(stroke('M-44 66C-62 104-58 146-36 174', frame, 7)),
      shine('M-36 92Q-42 112-38 132', 6, 0.5),
      form('M-58 72Q-50 54-24 46Q-16 28 0 28Q16 28 24 46Q50 54 58 72Z', frame, 4),
      form(box(-46, 170, 92, 20, 9), frame, 4),
    ),
  );

export const darkLantern = lantern('#8f9bd9', '#c98f5a', stroke('M0 138V128', '#5b3f6e', 4));
export const litLantern = lantern('#ffe98a', Gold, path('M0 88C26 116 22 138 0 138C-22 138-26 116 0 88Z', '#ff8a3d'), ellipse(0, 126, 8, 11, '#fff6c0'));

export const fireball = svg(
  160,
  160,
  placed({ x: 80, y: 80 }, repeat(8, (i) => placed({ turn: i * 45 }, path('M-26-40Q-18-72 18-76Q8-58 28-38Z', '#ff7a33'))), circle(0, 0, 50, radial('#fffbe0', '#ffd84a', '#ff9a2e'))),
);

export const ballOfLight = svg(160, 160, glow({ x: 80, y: 80, radius: 80, color: '#ffd6ff', opacity: 1 }), circle(80, 80, 52, radial('#ffffff', '#ffd6f5', '#c58cff')), star(80, 80, 34, Snow));

const starChild = (color, ...features) => svg(220, 220, star(112, 118, 106, dark(color, 0.14)), star(109, 115, 102, color), features);
export const sleepingStar = starChild('#b9bdf0', sleepingFace(109, 106, 0.8));
export const wakingStar = starChild('#ffd84a', face(109, 106, 0.8));

export const skyLantern = svg(
  140,
  170,
  form('M70 6C150 6 142 84 106 150H34C-2 84-10 6 70 6Z', '#ffa64d', 5, glow({ x: 70, y: 122, radius: 96, color: '#fffbc8', opacity: 1 }), stroke('M70 6C28 30 38 100 54 150M70 6C112 30 102 100 86 150', '#ff8a3d', 3, { opacity: 0.6 })),
  star(70, 70, 20, '#fffbe0'),
  form(box(30, 146, 80, 16, 8), '#e84a86', 3),
);

// Its outer edge is half its side from the middle, and its inner edge just under the next band's outer one.
export const band = svg(1000, 1000, circle(500, 500, 478, 'none', { stroke: Snow, strokeWidth: 42 }));
export const bandGlow = svg(1000, 1000, circle(500, 500, 500, radial([0.84, Snow, 0], [0.92, Snow, 0.8], [0.98, Snow, 0.8], [1, Snow, 0])));

export const cloud = svg(340, 340, skyCloud({ x: 170, y: 190, shade: '#dcd9fa' }));

export const lilyPad = svg(
  240,
  144,
  ellipse(120, 84, 118, 56, '#1f7fb8', { opacity: 0.35 }),
  form('M120 84L150 124C260 104 256 18 120 16C-20 18-20 122 112 128Z', '#5fc45f', 6, stroke('M120 76L40 52M120 76L110 28M120 76L190 44M120 76L206 88M120 76L48 104', '#8fdc7a', 4)),
);

// The hole is 0.09375 of the side across, and its soft edge lies under the rim.
export const darkness = svg(1024, 1024, rect(0, 0, 1024, 1024, 0, radial([0.092, Snow, 0], [0.098, Snow, 1])));

export const spyglassRim = svg(
  470,
  470,
  placed(
    { x: 235, y: 235 },
    stroke(oval(0, 0, 216), dark(Gold, 0.35), 36),
    stroke(oval(0, 0, 218), Gold, 26),
    stroke(oval(0, 0, 202), Wood, 5),
    repeat(12, (i) => placed({ turn: i * 30 }, circle(0, 218, 5.5, dark(Gold, 0.3)))),
    shine('M-166-66A178 178 0 0 1-66-166', 13, 0.4),
    twinkle(-154, -154, 16),
  ),
);
