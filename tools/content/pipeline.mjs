// The steps of the content build, in order.
import { join } from 'node:path';
import { checkCategories } from './catalogue/checks.mjs';
import { buildGameConfig, readCatalogue } from './catalogue/game-config.mjs';
import { buildTemplates } from './catalogue/templates.mjs';
import { Cache } from './lib/cache.mjs';
import { Field, readFolder } from './lib/field.mjs';
import { Output } from './lib/output.mjs';
import { Report } from './lib/report.mjs';
import { Sprites } from './pictures/sprites.mjs';
import { Studio } from './pictures/studio.mjs';
import { buildSounds } from './sounds/sounds.mjs';
import { buildFonts } from './text/fonts.mjs';
import { buildStrings } from './text/strings.mjs';

/** Builds the folder `source` in memory. Throws a ContentError that lists what is wrong with it. */
export async function buildContent({ source, cacheFolder, lenient }) {
  const cache = new Cache(cacheFolder);
  const output = new Output();
  const report = new Report({ lenient });
  const studio = new Studio(source, cache, report);
  const sprites = new Sprites(studio, output);
  const templates = readFolder(join(source, 'templates'));
  const build = { source, cache, output, report, studio, sprites, templates };

  const catalogue = await readCatalogue(build);
  checkCategories(catalogue.categories, report);
  report.throwIfFailed();

  const [sounds] = await Promise.all([
    buildSounds(build),
    buildFonts(buildStrings(build), build),
    sprites.addGroups(join(source, 'sprites')),
  ]);
  await buildGameConfig(catalogue, { ...build, sounds });
  buildTemplates(catalogue, build);
  output.addJson('sprites.json', sprites);
  output.addJson('settings.json', Field.read(join(source, 'settings.json')).value);
  output.copyFolder(join(source, 'shaders'), 'Shaders');
  output.copyFolder(join(source, 'materials'), 'Materials');
  output.copyFolder(join(source, 'licences'), 'Licences');

  report.throwIfFailed();
  return { output, warnings: report.warnings };
}
