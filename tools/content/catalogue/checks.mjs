// What must hold for every scene to be playable and every item to be earned.

const matches = (mine, wanted) => mine === 0 || wanted === 0 || (mine & wanted) !== 0;
const kindOf = (item) => item.subtype || item.key;
const overlap = (a, b) => a[0] < b[2] && b[0] < a[2] && a[1] < b[3] && b[1] < a[3];

export const fits = (item, scene, cell) =>
  matches(item.sceneTypes, scene.sceneTypes) && matches(item.placements, cell.placement);

/** An item for as many cells as possible, no two of a kind, preferring the earlier items. Indexed like the cells. */
export function fillCells(scene, items, suits = fits) {
  const chosen = scene.cells.map(() => undefined);
  const seat = (index, triedKinds) =>
    items.some((item) => {
      if (!suits(item, scene, scene.cells[index]) || triedKinds.has(kindOf(item))) return false;
      triedKinds.add(kindOf(item));
      const rival = chosen.findIndex((other) => other && kindOf(other) === kindOf(item));
      if (rival >= 0 && !seat(rival, triedKinds)) return false;
      chosen[index] = item;
      return true;
    });
  scene.cells.forEach((_, index) => seat(index, new Set()));
  return chosen;
}

export function checkScene(scene, items, report) {
  if (scene.cells.length === 0) report.error(scene.field.at('cells'), 'is empty');
  // A child who has one item of a subtype is given no other towards a zone, so any one of them has to do.
  const wholeKindFits = (item, _, cell) =>
    items.every((other) => kindOf(other) !== kindOf(item) || fits(other, scene, cell));
  const chosen = fillCells(scene, items, wholeKindFits);
  scene.cells.forEach(({ field, anchors }, index) => {
    if (anchors.some((fraction) => fraction < 0 || fraction > 1)) report.error(field, 'reaches outside the picture');
    const other = scene.cells.findIndex((cell) => overlap(cell.anchors, anchors));
    if (other < index) report.error(field, `overlaps cell ${other} of "${scene.key}"`);
    if (!chosen[index]) report.missing(field, `too few kinds of item fit "${scene.key}" to fill this cell`);
  });
}

function checkUnique(entries, name, report) {
  const firsts = new Map();
  for (const entry of entries) {
    const first = firsts.get(entry[name]);
    if (first)
      report.error(entry.field.at(name), `${JSON.stringify(entry[name])} is already used in ${first.field.file}`);
    else firsts.set(entry[name], entry);
  }
}

export function checkCategories(categories, report) {
  checkUnique(categories, 'bit', report);
  for (const list of ['items', 'scenes'])
    checkUnique(
      categories.flatMap((category) => category[list]),
      'key',
      report,
    );
  for (const { items, scenes } of categories) {
    for (const scene of scenes) checkScene(scene, items, report);
    const hasPlace = (item) => scenes.some((scene) => scene.cells.some((cell) => fits(item, scene, cell)));
    for (const item of items)
      if (!hasPlace(item)) report.missing(item.field, `"${item.key}" fits no cell of any scene`);
  }
}
