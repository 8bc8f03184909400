// From a picture's name to its SVG text.
import { existsSync } from 'node:fs';
import { createRequire } from 'node:module';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';

const require = createRequire(import.meta.url);
const ICON_SETS = { noto: '@iconify-json/noto', flag: '@iconify-json/circle-flags' };

function icon(prefix, name) {
  const set = ICON_SETS[prefix] && require(`${ICON_SETS[prefix]}/icons.json`);
  const found = set && (set.icons[name] ?? set.icons[set.aliases?.[name]?.parent]);
  if (!found) return undefined;
  const { left = 0, top = 0, width, height, body } = { ...set, ...found };
  return `<svg viewBox="${left} ${top} ${width} ${height}">${body}</svg>`;
}

async function exported(folder, module, name = 'default') {
  const file = join(folder, `${module}.mjs`);
  if (!existsSync(file)) return undefined;
  const drawing = (await import(pathToFileURL(file)))[name];
  return typeof drawing === 'function' ? drawing() : drawing;
}

function parse(text) {
  const [, attributes, body] = /^\s*<svg\b([^>]*)>(.*)<\/svg>\s*$/s.exec(text) ?? [];
  const box = /viewBox="([^"]*)"/
    .exec(attributes)?.[1]
    .trim()
    .split(/[\s,]+/)
    .map(Number);
  if (!(box?.[2] > 0 && box[3] > 0)) throw new Error('it is not a whole <svg> with a viewBox');
  return { box, body, attributes: attributes.replace(/\s(xmlns(:xlink)?|viewBox|x|y|width|height)="[^"]*"/g, '') };
}

/** The drawing that a field names, as `{ box, attributes, body }`, or undefined when there is none. */
export async function findDrawing(source, field) {
  const name = field.text();
  try {
    const text = name.includes(':')
      ? icon(...name.split(':'))
      : await exported(join(source, 'drawings'), ...name.split('#'));
    return text === undefined ? undefined : parse(text);
  } catch (error) {
    return field.fail(`"${name}" cannot be drawn: ${error.message}`);
  }
}
