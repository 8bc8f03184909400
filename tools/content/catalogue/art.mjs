// The pictures of items and scenes, and the records by which the game finds them.

const CARD_PIXELS = 560;
const SCENE_BASE = 'Puzzle/Scene';

async function addSecret(name, picture, format, { studio, output }) {
  const { width, height, dominant, file } = await studio.encode(picture, format);
  output.add(`Secrets/${name}`, file);
  return {
    Rect: [0, 0, width, height],
    Pivot: [0.5, 0.5],
    PixelsPerUnit: 100,
    Border: [0, 0, 0, 0],
    Dominant: dominant,
  };
}

/** Builds an item's picture, and returns its record. */
export async function buildItem(item, category, build) {
  const { key, picture } = item;
  const art = { _isStoredArt: item.isSecret };
  if (item.isSecret) {
    art._art = await addSecret(`item_${key}`, picture, 'png', build);
  } else {
    art._sprite = `items/${key}`;
    await build.sprites.addAlone({ name: art._sprite, picture }, 'png');
  }
  return {
    _type: category.bit,
    _sceneTypes: item.sceneTypes,
    _placements: item.placements,
    _textureGuid: key,
    ...art,
    _strippedSpriteName: key,
    _scale: item.scale,
    _hasPivot: item.pivot !== null,
    _pivot: item.pivot ?? [0.5, 0],
    _isSecret: item.isSecret,
    _subtype: item.subtype,
  };
}

/** Builds a scene's background, card and template, and returns the template's name. */
export async function buildScene(scene, category, build) {
  const { key, picture } = scene;
  build.report.resolves(scene.field, build.templates, 'base template', SCENE_BASE);
  const card = { name: `cards/${key}`, picture: { ...picture, look: { pixels: CARD_PIXELS } } };
  const [art] = await Promise.all([
    addSecret(`scene_${key}`, picture, 'jpg', build),
    build.sprites.addAlone(card, 'jpg'),
  ]);
  const cells = scene.cells.map(({ anchors, pivot, placement }, index) => ({
    name: `Cell${index}`,
    anchors,
    pivot,
    components: { SceneItemCell: { _acceptedTypes: category.bit, _placement: placement } },
  }));
  const PuzzleScene = {
    _isSecret: true,
    _isBackgroundStored: true,
    _backgroundArt: art,
    _templateGuid: key,
    _itemSize: scene.itemSize,
    _sceneType: scene.sceneTypes,
    _card: card.name,
    _cells: cells.map((cell) => `Board/Picture/${cell.name}`),
  };
  build.output.addJson(`Templates/Scenes/${key}.json`, {
    name: key,
    from: SCENE_BASE,
    components: { PuzzleScene },
    children: [{ name: 'Board', children: [{ name: 'Picture', children: cells }] }],
  });
  return `Scenes/${key}`;
}
