// Shows drawings, items and scenes without building or starting the game.
import { existsSync, mkdirSync } from 'node:fs';
import { dirname } from 'node:path';
import { parseArgs } from 'node:util';
import { checkScene } from './catalogue/checks.mjs';
import { CatalogueReader } from './catalogue/read.mjs';
import { inProject, printWarnings, runCommand } from './lib/command.mjs';
import { ContentError, Field } from './lib/field.mjs';
import { Report } from './lib/report.mjs';
import { fromSharp } from './pictures/raster.mjs';
import { Studio } from './pictures/studio.mjs';
import { previewScene } from './preview/scene.mjs';
import { resized, silhouette, writeSheet } from './preview/sheet.mjs';

const USAGE = `usage: node tools/content/preview.mjs COMMAND --out FILE [--size PIXELS] [--background COLOUR]
  pictures NAME… [--silhouettes]
  items CATEGORY… [--silhouettes]
  scene KEY… [--cells] [--filled] [--seed N]`;

const OPTIONS = Object.fromEntries([
  ...['out', 'size', 'background', 'seed'].map((name) => [name, { type: 'string' }]),
  ...['silhouettes', 'cells', 'filled'].map((name) => [name, { type: 'boolean' }]),
]);

const source = inProject('content');
const report = new Report({ lenient: true });
const studio = new Studio(source, null, report);

async function pictureTiles(names, { size }) {
  const pixels = size ?? (names.length <= 2 ? 960 : names.length <= 12 ? 480 : 300);
  const tile = async (name) => {
    const picture = await studio.find(new Field('command line', name), { pixels });
    return picture ? { name, image: await studio.render(picture) } : [];
  };
  return Promise.all(names.map(tile));
}

async function itemTiles(categories, { size = 186 }) {
  const reader = new CatalogueReader(source, studio);
  const read = await Promise.all(categories.map((key) => reader.readCategory(key, { scenes: false })));
  const tile = async ({ key, picture }) => ({
    name: key,
    image: await studio.render({ ...picture, look: { ...picture.look, pixels: size } }),
  });
  return Promise.all(read.flatMap((category) => category.items).map(tile));
}

function categoryOfScene(reader, key) {
  const lists = (file) =>
    existsSync(file) &&
    Field.read(file)
      .list()
      .some((scene) => scene.at('key').value === key);
  const categories = reader.config.at('categories');
  return (
    categories.value.find((name) => lists(reader.fileOf(name, 'scenes'))) ??
    categories.fail(`none has a scene "${key}"`)
  );
}

function sceneTiles(keys, options) {
  const tile = async (key) => {
    const reader = new CatalogueReader(source, studio);
    const category = categoryOfScene(reader, key);
    const { items, scenes } = await reader.readCategory(category, {
      items: existsSync(reader.fileOf(category, 'items')),
    });
    const scene = scenes.find((candidate) => candidate.key === key);
    if (!scene) return [];
    checkScene(scene, items, report);
    const minSceneFit = reader.config.value.tunables.minSceneFit;
    const image = await previewScene(scene, items, { ...options, studio, minSceneFit });
    const width = options.size ?? (keys.length === 1 ? image.width : 980);
    return { name: key, image: await fromSharp(resized(image, width, (width * image.height) / image.width)) };
  };
  return Promise.all(keys.map(tile));
}

await runCommand(async () => {
  const { values, positionals } = parseArgs({ options: OPTIONS, allowPositionals: true });
  const [command, ...names] = positionals;
  const makeTiles = { pictures: pictureTiles, items: itemTiles, scene: sceneTiles }[command];
  if (!makeTiles || names.length === 0 || !values.out) throw new ContentError(USAGE);

  const options = { ...values, size: values.size && Number(values.size), seed: Number(values.seed ?? 1) };
  const tiles = (await makeTiles(names, options)).flat();
  printWarnings(new Set([...report.errors, ...report.warnings]));
  if (tiles.length === 0) throw new ContentError('there is nothing to show');
  if (values.silhouettes) for (const tile of tiles) tile.image = silhouette(tile.image);
  mkdirSync(dirname(values.out), { recursive: true });
  await writeSheet(tiles, values.out, values.background);
});
