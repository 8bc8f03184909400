// The catalogue as the game loads it. A reference that does not resolve is reported and left out.
import { existsSync } from 'node:fs';
import { buildItem, buildScene } from './art.mjs';
import { CatalogueReader } from './read.mjs';

const TUNABLES = {
  ambienceVolume: [0, 1],
  ambienceLowPass: [500, 22000],
  snapFactor: [0.1, 1.5],
  snapHoldTime: [0.05, 2],
  minSceneFit: [0.3, 1],
  minItemsBeforeZone: [0, 100],
  maxItemsBeforeZone: [0, 100],
  revealAutoPopCap: [0, 100],
};

export async function readCatalogue({ source, studio, report }) {
  const reader = new CatalogueReader(source, studio);
  const categories = [];
  for (const field of reader.config.at('categories').list()) {
    const key = field.slug();
    const isWritten = ['category', 'items', 'scenes'].every((name) => existsSync(reader.fileOf(key, name)));
    const category = isWritten && (await reader.readCategory(key));
    if (category && category.scenes.length > 0) categories.push(category);
    else report.missing(field, `"${key}" needs category.json, items.json and a scenes.json with a scene`);
  }
  return { config: reader.config, sceneTypes: reader.sceneTypes, subtypes: reader.subtypes, categories };
}

function tunablesOf(field) {
  field.allow(...Object.keys(TUNABLES));
  return Object.fromEntries(
    Object.entries(TUNABLES).map(([name, range]) => [`_${name}`, field.at(name).number(...range)]),
  );
}

function templateNames(fields, { templates, report }, folder = '') {
  const exists = (field) => report.resolves(field, templates, 'template', folder + field.text());
  return fields.filter(exists).map((field) => field.value);
}

function ambienceClips(field, { sounds, report }) {
  if (!field.isSet) return [];
  const clips = sounds.filter((name) => name.replace(/-\d+$/, '') === `ambience/${field.text()}`);
  if (clips.length === 0) report.missing(field, `there is no ambience "${field.value}"`);
  return clips;
}

const sceneTypeRecord = (type, build) => ({
  _type: type.bit,
  _name: type.name,
  _clips: ambienceClips(type.field.at('ambience'), build),
  _volume: type.volume,
  _interval: type.interval,
  _placeEffects: templateNames(type.field.at('placeEffects').list([]), build),
  _effectPlacements: type.effectPlacements,
});

async function categoryRecord(category, build) {
  const { field } = category;
  const [scenes, items] = await Promise.all([
    Promise.all(category.scenes.map((scene) => buildScene(scene, category, build))),
    Promise.all(category.items.map((item) => buildItem(item, category, build))),
  ]);
  const [button, fallback] = [field.at('button'), field.at('fallbackCelebration')];
  const celebrations = templateNames(field.at('celebrations').list([]), build, 'Celebrations/');
  return {
    _type: category.bit,
    _name: category.name,
    _buttonSprite: build.report.resolves(button, build.sprites, 'sprite') ? button.value : undefined,
    _scenes: scenes,
    _items: items,
    _celebrations: celebrations,
    _fallbackCelebration: templateNames(fallback.isSet ? [fallback] : [], build, 'Celebrations/')[0] ?? celebrations[0],
  };
}

/** Builds the catalogue and everything in it. The plain sprites and the sounds must have been built. */
export async function buildGameConfig({ config, categories, sceneTypes, subtypes }, build) {
  const records = await Promise.all(categories.map((category) => categoryRecord(category, build)));
  const fallbacks = records.flatMap((record) => record._fallbackCelebration ?? []);
  if (fallbacks.length === 0) build.report.missing(config.at('categories'), 'none of them has a celebration');
  build.output.addJson('GameConfig.json', {
    _puzzleCategories: records,
    _sceneTypes: sceneTypes.map((type) => sceneTypeRecord(type, build)),
    _subtypes: subtypes.map((name, index) => ({ _id: index + 1, _name: name })),
    _celebrationTemplates: [...new Set(fallbacks)],
    _defaultPlaceEffect: templateNames([config.at('defaultPlaceEffect')], build)[0],
    ...tunablesOf(config.at('tunables')),
  });
}
