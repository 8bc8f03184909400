// Castles, cottages and crystals, for scenes and items alike. Each stands on its (x, y).
import { circle, path, placed, rect, repeat, stroke } from '../kit/svg.mjs';
import { Gold, Snow, Wood, blossom, bothSides, box, dark, form, light } from './paint.mjs';

/** The outline of a round-topped door or window that stands on (x, y). */
export const arch = (x, y, width, height) =>
  `M${x - width / 2} ${y}v${width / 2 - height}a${width / 2} ${width / 2} 0 0 1 ${width} 0v${height - width / 2}Z`;

function tower(x, width, height, { wall, roof, pane }) {
  const [half, tip] = [width / 2 + 11, -height - width * 1.25];
  return placed(
    { x },
    stroke(`M0 ${tip + 8}v-42`, Gold, 4),
    path(`M2 ${tip - 35}l36 11l-36 11Z`, '#ff5d86'),
    form(`M${-width / 2} 0V${-height}h${width}V0Z`, wall, width / 7),
    form(`M${-half} ${-height}Q${-half / 3} ${tip + width * 0.6} 0 ${tip}Q${half / 3} ${tip + width * 0.6} ${half} ${-height}Q0 ${14 - height} ${-half} ${-height}Z`, roof, width / 9),
    path(arch(0, 62 - height, width * 0.32, 38), pane),
  );
}

/** A castle 380 wide and 410 high. */
export function castle({ wall = '#fff0f6', roof = '#9a7cf0', pane = '#ffd966', door = '#b8709e', ...at }) {
  const colors = { wall, roof, pane };
  return placed(
    at,
    bothSides(tower(-78, 54, 216, colors)),
    tower(0, 84, 270, colors),
    repeat(7, (i) => rect(-118 + i * 36, -142, 22, 30, 3, dark(wall, 0.08))),
    rect(-130, -122, 260, 122, 0, dark(wall, 0.08)),
    bothSides(tower(-148, 66, 150, colors), path(arch(-74, -54, 22, 36), pane)),
    path(arch(0, 0, 84, 100), light(roof)),
    path(arch(0, 0, 66, 90), door),
    stroke('M0-88V-2', dark(door), 3),
  );
}

const cottageWindow = (x, y, shutter) =>
  placed(
    { x, y },
    rect(-42, -26, 84, 54, 6, shutter),
    rect(-24, -28, 48, 56, 6, Snow),
    rect(-19, -23, 38, 46, 3, '#9fdcff'),
    stroke('M0-22V22M-18 0H18', Snow, 4),
    rect(-30, 28, 60, 14, 4, Wood),
    [-19, 0, 19].map((dx) => blossom(dx, 26, 10, dx ? '#ff6f91' : Snow)),
  );

/** A half-timbered cottage 340 wide and 400 high. */
export function cottage({ wall = '#fff3da', roof = '#ef6a5a', shutter = '#4dbba8', ...at }) {
  const beam = '#b9825a';
  return placed(
    at,
    form(box(62, -372, 44, 120, 4), '#d9a08a', 8),
    rect(55, -382, 58, 18, 6, '#b9826e'),
    form('M-136 0V-210L0-360L136-210V0Z', wall, 10),
    stroke('M-132-168H132M-130-4V-200M130-4V-200M-70-170V-268M70-170V-268M-126-172L-72-226M126-172L72-226', beam, 10),
    stroke('M-162-182Q-70-250 0-368Q70-250 162-182', dark(roof), 46),
    stroke('M-162-190Q-70-258 0-376Q70-258 162-190', roof, 38),
    circle(0, -232, 29, beam),
    circle(0, -232, 22, '#9fdcff'),
    stroke('M0-254v44M-22-232h44', beam, 4),
    form(arch(-60, 0, 76, 128), Wood, 6, stroke('M-72 0V-128M-48 0V-128', dark(Wood), 3)),
    circle(-36, -58, 5, Gold),
    cottageWindow(56, -96, shutter),
  );
}

/** A cluster of crystals 200 wide and 220 high. */
export function crystals({ color = '#7fe0f5', ...at }) {
  const shard = ([x, turn, scale]) =>
    placed(
      { x, turn, scale },
      path('M-26 0L-36-166L0-220L36-166L26 0Z', color),
      path('M10 0L14-158L0-220L36-166L26 0Z', dark(color, 0.2)),
      path('M-26 0L-36-166L0-220L-14-158L-12 0Z', light(color, 0.5)),
    );
  return placed(at, [[-26, -28, 0.7], [26, 24, 0.78], [0, -3, 1], [-44, -52, 0.4], [44, 54, 0.42]].map(shard));
}
