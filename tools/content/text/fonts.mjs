// The fonts, cut down to the characters that the texts use.
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { basename, join } from 'node:path';
import { versionOf } from '../lib/cache.mjs';
import { Field } from '../lib/field.mjs';

const require = createRequire(import.meta.url);
const VERSION = versionOf(new URL(import.meta.url));

/** Entries are characters, or ranges written as "U+FE80-FEFC". */
function extraCharacters(field) {
  const range = (text) =>
    /^U\+(\w+)-(\w+)$/
      .exec(text)
      ?.slice(1)
      .map((hex) => parseInt(hex, 16));
  const spell = ([first, last]) => Array.from({ length: last - first + 1 }, (_, i) => String.fromCodePoint(first + i));
  return field.list([]).flatMap((entry) => (range(entry.text()) ? spell(range(entry.value)) : [...entry.value]));
}

async function cut(file, characters) {
  const [{ default: subsetFont }, harfbuzz] = await Promise.all([import('subset-font'), import('harfbuzzjs')]);
  const options = { targetFormat: 'sfnt', noHinting: true, noLayoutClosure: true, keepFeatures: ['kern'] };
  const data = await subsetFont(readFileSync(file), characters, options);
  return { data, covered: String.fromCodePoint(...new harfbuzz.Face(new harfbuzz.Blob(data)).collectUnicodes()) };
}

/** Builds one font and its licence, and returns those of the wanted characters that it has. */
async function buildFont(field, texts, { cache, output, report }) {
  field.allow('name', 'package', 'file', 'locale', 'characters');
  const [npmPackage, path] = [field.at('package').text(), field.at('file').text()];
  const resolve = (inPackage) => {
    try {
      return require.resolve(`${npmPackage}/${inPackage}`);
    } catch {
      return field.fail(`${npmPackage}/${inPackage} is not installed`);
    }
  };
  const extras = extraCharacters(field.at('characters'));
  const wanted = [...new Set([...extras, ...texts.flatMap((text) => [...text.value])])].sort().join('');
  const inputs = [VERSION, npmPackage, require(resolve('package.json')).version, path, wanted];
  const { data, covered } = await cache.remember(inputs, () => cut(resolve(path), wanted));
  output.add(`Fonts/${field.at('name').text()}.ttf`, data);
  output.add(`Licences/${basename(npmPackage)}.txt`, readFileSync(resolve('LICENSE_FONT')));
  checkGlyphs(field.at('characters'), extras, covered, report);
  return covered;
}

function checkGlyphs(field, characters, covered, report) {
  for (const character of new Set(characters)) {
    if (character === '\n' || covered.includes(character)) continue;
    const code = character.codePointAt(0).toString(16).toUpperCase().padStart(4, '0');
    report.error(field, `there is no glyph for "${character}" (U+${code})`);
  }
}

/** The main font serves every locale, and each fallback the one locale that it names. */
export async function buildFonts(locales, build) {
  const fonts = Field.read(join(build.source, 'fonts.json')).allow('main', 'fallbacks');
  const [main, fallbacks] = [fonts.at('main'), fonts.at('fallbacks').list()];
  const textsOf = (locale) =>
    locales
      .get(locale)
      ?.entries()
      .map(([, text]) => text) ?? [];

  const inMain = await buildFont(main, [...locales.keys()].flatMap(textsOf), build);
  const inFallback = new Map();
  for (const font of fallbacks) {
    const locale = font.at('locale').text();
    inFallback.set(locale, await buildFont(font, textsOf(locale), build));
  }
  for (const locale of locales.keys())
    for (const text of textsOf(locale))
      checkGlyphs(text, text.value, inMain + (inFallback.get(locale) ?? ''), build.report);

  build.output.addJson('fonts.json', { main: main.value.name, fallbacks: fallbacks.map((font) => font.value.name) });
}
