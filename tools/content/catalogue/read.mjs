// The categories as their source files describe them, with every name of a mask turned into bits.
import { join } from 'node:path';
import { Field } from '../lib/field.mjs';
import { readLook } from '../pictures/sprites.mjs';

export const SCENE_WIDTH = 1920;
export const SCENE_HEIGHT = 1080;

const PLACEMENTS = { Fly: 1, Stand: 2, Branch: 4, Rivershore: 8, Seashore: 16, AboveWater: 32, UnderWater: 64 };
const FLOATING = PLACEMENTS.Fly | PLACEMENTS.UnderWater;
const MAX_SCENE_TYPES = 31;
const ITEM_LOOK = { pixels: 512, trim: true };

const bitOf = (field, bits) =>
  bits[field.expect(`one of ${Object.keys(bits).join(', ')}`, (name) => Object.hasOwn(bits, name))];
const maskOf = (field, bits) => field.list([]).reduce((mask, name) => mask | bitOf(name, bits), 0);

/** Reads categories, handing out scene-type bits and subtype ids in the order in which it meets them. */
export class CatalogueReader {
  sceneTypes = [];
  subtypes = [];

  constructor(source, studio) {
    Object.assign(this, { source, studio });
    this.config = Field.read(join(source, 'config.json')).allow(
      'categories',
      'tunables',
      'defaultPlaceEffect',
      'sceneTypes',
    );
    this.sharedBits = this.#readSceneTypes(this.config.at('sceneTypes'));
  }

  fileOf(category, name) {
    return join(this.source, 'categories', category, `${name}.json`);
  }

  /** Items and scenes whose picture does not exist are reported and left out. */
  async readCategory(key, { items = true, scenes = true } = {}) {
    const field = Field.read(this.fileOf(key, 'category'));
    field.allow('name', 'bit', 'button', 'sceneTypes', 'celebrations', 'fallbackCelebration');
    const isOneBit = (bit) => Number.isInteger(bit) && bit > 0 && bit <= 2 ** 30 && (bit & (bit - 1)) === 0;
    const bits = { ...this.sharedBits, ...this.#readSceneTypes(field.at('sceneTypes')) };
    const readAll = async (name, read) =>
      (await Promise.all(Field.read(this.fileOf(key, name)).list().map(read))).filter((entry) => entry.picture);
    return {
      field,
      name: field.at('name').text(),
      bit: field.at('bit').expect('a power of two', isOneBit),
      items: items ? await readAll('items', (entry) => this.#readItem(entry, bits, key)) : [],
      scenes: scenes ? await readAll('scenes', (entry) => this.#readScene(entry, bits)) : [],
    };
  }

  #readSceneTypes(types) {
    const bits = {};
    for (const [name, field] of types.entries({})) {
      field.allow('ambience', 'volume', 'interval', 'placeEffects', 'effectPlacements');
      if (this.sceneTypes.length === MAX_SCENE_TYPES)
        field.fail(`the game has room for only ${MAX_SCENE_TYPES} scene types`);
      bits[name] = 1 << this.sceneTypes.length;
      this.sceneTypes.push({
        field,
        name,
        bit: bits[name],
        volume: field.at('volume').number(0, 1, 0.35),
        interval: field.at('interval').numbers(2, [2.5, 7]),
        effectPlacements: maskOf(field.at('effectPlacements'), PLACEMENTS),
      });
    }
    return bits;
  }

  #subtypeId(name) {
    if (!this.subtypes.includes(name)) this.subtypes.push(name);
    return this.subtypes.indexOf(name) + 1;
  }

  async #readItem(field, sceneTypeBits, category) {
    field.allow(
      'key',
      'picture',
      'pixels',
      'trim',
      'mirror',
      'sceneTypes',
      'placements',
      'scale',
      'subtype',
      'pivot',
      'secret',
    );
    const subtype = field.at('subtype').text(null);
    return {
      field,
      key: field.at('key').slug(),
      sceneTypes: maskOf(field.at('sceneTypes'), sceneTypeBits),
      placements: maskOf(field.at('placements'), PLACEMENTS),
      scale: field.at('scale').number(0.2, 2, 1),
      pivot: field.at('pivot').numbers(2, null),
      isSecret: field.at('secret').flag(true),
      subtype: subtype ? this.#subtypeId(`${category}/${subtype}`) : 0,
      picture: await this.studio.find(field.at('picture'), readLook(field, ITEM_LOOK)),
    };
  }

  async #readScene(field, sceneTypeBits) {
    field.allow('key', 'picture', 'sceneTypes', 'itemSize', 'cells');
    const picture = await this.studio.find(field.at('picture'), { pixels: SCENE_WIDTH });
    if (!picture) return {};
    const { box } = picture.drawing;
    if (Math.round((SCENE_WIDTH * box[3]) / box[2]) !== SCENE_HEIGHT) picture.field.fail('must be 16 wide to 9 high');
    return {
      field,
      picture,
      key: field.at('key').slug(),
      sceneTypes: maskOf(field.at('sceneTypes'), sceneTypeBits),
      itemSize: field.at('itemSize').number(0.05, 1),
      cells: field
        .at('cells')
        .list()
        .map((cell) => readCell(cell, box)),
    };
  }
}

/** A cell's `anchors` are its left, bottom, right and top, as fractions of the picture with y pointing up. */
function readCell(field, [boxX, boxY, boxWidth, boxHeight]) {
  field.allow('placement', 'at', 'size');
  const placement = bitOf(field.at('placement'), PLACEMENTS);
  const pivot = [0.5, placement & FLOATING ? 0.5 : 0];
  const [x, y] = field.at('at').numbers(2);
  const [width, height] = field.at('size').numbers(2);
  if (width <= 0 || height <= 0) field.at('size').fail('must be above zero');
  const left = (x - boxX - width * pivot[0]) / boxWidth;
  const bottom = 1 - (y - boxY + height * pivot[1]) / boxHeight;
  const anchors = [left, bottom, left + width / boxWidth, bottom + height / boxHeight];
  return { field, placement, pivot, anchors: anchors.map((fraction) => Number(fraction.toFixed(5))) };
}
