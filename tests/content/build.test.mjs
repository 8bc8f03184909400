import assert from 'node:assert/strict';
import { mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { after, test } from 'node:test';
import { inProject } from '../../tools/content/lib/command.mjs';
import { filesUnder } from '../../tools/content/lib/field.mjs';
import { buildContent } from '../../tools/content/pipeline.mjs';

const scratch = mkdtempSync(join(tmpdir(), 'content-test-'));
after(() => rmSync(scratch, { recursive: true }));

const real = (name) => JSON.parse(readFileSync(inProject(`content/${name}.json`), 'utf8'));
const jsonOf = ({ output }, path) => JSON.parse(output.files.get(path));

const DRAWINGS = `
  export const field = '<svg viewBox="0 0 160 90"><rect width="160" height="90" fill="#6c4"/></svg>';
  export const brick = '<svg viewBox="0 0 64 64"><rect x="8" y="16" width="32" height="16" fill="#f00"/></svg>';`;

/** Builds a game of one scene, after `change` has had its way with the sources. */
function build(change = () => {}, { lenient = false, cache = 'cache' } = {}) {
  const item = (key, placements) => ({ key, picture: 'shapes#brick', pixels: 32, placements });
  const cells = [
    { placement: 'Stand', at: [40, 81], size: [32, 18] },
    { placement: 'Fly', at: [120, 18], size: [32, 18] },
  ];
  const sources = {
    items: [item('duck', ['Stand', 'Fly']), { ...item('cow', ['Stand']), secret: false }],
    scenes: [{ key: 'farm', picture: 'shapes#field', itemSize: 0.3, cells }],
    category: { name: 'Pets', bit: 2, button: 'ui/button', celebrations: ['Party'] },
    sprites: { button: { picture: 'shapes#brick', pixels: 32 } },
    party: {
      name: 'Party',
      components: { Party: { _hatSprites: ['ui/button'], _secretSprites: [{ ItemKey: 'duck' }] } },
    },
    english: { title: 'Hello' },
  };
  change(sources);
  const files = {
    config: { ...real('config'), categories: ['pets'], sceneTypes: {}, defaultPlaceEffect: 'Stars' },
    fonts: { ...real('fonts'), fallbacks: [] },
    settings: {},
    'categories/pets/category': sources.category,
    'categories/pets/items': sources.items,
    'categories/pets/scenes': sources.scenes,
    'sprites/ui': sources.sprites,
    'strings/en': sources.english,
    'templates/Celebrations/Party': sources.party,
    'templates/Stars': { name: 'Stars' },
    'templates/Puzzle/Scene': { name: 'Scene' },
  };
  const source = mkdtempSync(join(scratch, 'source-'));
  const write = (path, text) => {
    mkdirSync(dirname(join(source, path)), { recursive: true });
    writeFileSync(join(source, path), text);
  };
  for (const [path, value] of Object.entries(files)) write(`${path}.json`, JSON.stringify(value));
  write('drawings/shapes.mjs', DRAWINGS);
  return buildContent({ source, cacheFolder: join(scratch, cache), lenient });
}

test('items are trimmed and measured, and cells become anchors with y pointing up', async () => {
  const built = await build();
  const [duck, cow] = jsonOf(built, 'GameConfig.json')._puzzleCategories[0]._items;
  assert.deepEqual([duck._art.Rect, duck._art.Dominant, duck._placements], [[0, 0, 32, 16], [1, 0, 0, 1], 3]);
  assert.deepEqual(jsonOf(built, 'sprites.json').sprites[cow._sprite].rect, [0, 0, 32, 16]);

  const [standing, flying] = jsonOf(built, 'Templates/Scenes/farm.json').children[0].children[0].children;
  assert.deepEqual(
    [standing.anchors, standing.pivot],
    [
      [0.15, 0.1, 0.35, 0.3],
      [0.5, 0],
    ],
  );
  assert.deepEqual(
    [flying.anchors, flying.pivot],
    [
      [0.65, 0.7, 0.85, 0.9],
      [0.5, 0.5],
    ],
  );
});

test('a fault stops the build with its file and field', async () => {
  const faults = [
    [(s) => (s.items[1].picture = 'shapes#cow'), 'items.json: [1].picture: there is no picture'],
    [(s) => (s.items[1].placements = ['Sit']), 'items.json: [1].placements[0]: must be one of'],
    [(s) => (s.items[1].placements = ['Branch']), 'items.json: [1]: "cow" fits no cell'],
    [(s) => (s.items[1].key = 'duck'), 'items.json: [1].key: "duck" is already used'],
    [(s) => (s.items[0].scael = 1), 'items.json: [0].scael: is unknown'],
    [(s) => s.items.forEach((item) => (item.subtype = 'same')), 'scenes.json: [0].cells[1]: too few kinds'],
    [
      (s) => s.items.push({ ...Object.assign(s.items[0], { subtype: 'fowl' }), key: 'hen', placements: ['Stand'] }),
      'scenes.json: [0].cells[1]: too few kinds',
    ],
    [(s) => (s.scenes[0].cells[1].at = [50, 70]), 'scenes.json: [0].cells[1]: overlaps cell 0'],
    [(s) => (s.scenes[0].cells[1].at = [150, 18]), 'scenes.json: [0].cells[1]: reaches outside'],
    [
      (s) => (s.category.sceneTypes = { barn: { ambience: 'moo' } }),
      'category.json: sceneTypes.barn.ambience: there is no',
    ],
    [(s) => (s.sprites.button.border = [20, 0, 20, 0]), 'ui.json: button.border: does not fit'],
    [
      (s) => s.party.components.Party._hatSprites.push('ui/hat'),
      'Party.json: components.Party._hatSprites[1]: there is no',
    ],
    [(s) => (s.party.components.Party._secretSprites[0].IsScene = true), '[0].ItemKey: there is no scene "duck"'],
    [(s) => (s.party.components.Party._puffTemplate = 'Puff'), '_puffTemplate: there is no template'],
    [(s) => (s.english.title = 'Hello 猫'), 'en.json: title: there is no glyph for "猫"'],
  ];
  for (const [change, complaint] of faults)
    await assert.rejects(build(change), (error) => error.message.includes(complaint));
});

test('a lenient build warns of a dangling reference and leaves it out', async () => {
  const built = await build((s) => s.category.celebrations.unshift('Parade'), { lenient: true });
  assert.deepEqual(jsonOf(built, 'GameConfig.json')._puzzleCategories[0]._celebrations, ['Party']);
  assert.match(built.warnings.join(), /celebrations\[0\]: there is no template "Celebrations\/Parade"/);
});

test('a rebuild changes only what differs, and a foreign folder is never emptied', async () => {
  const folder = join(scratch, 'out');
  (await build()).output.writeTo(folder);
  assert.equal((await build(undefined, { cache: 'cold' })).output.writeTo(folder), 0);

  const { output } = await build((s) => (s.items[1].secret = true));
  output.writeTo(folder);
  assert.deepEqual(filesUnder(folder), [...output.files.keys()].sort());
  assert.throws(() => output.writeTo(scratch), /would be emptied/);
});
