// Templates are copied as they are. References that their field names give away are checked here, the rest by the game.
import { basename } from 'node:path';

const isText = (field) => typeof field.value === 'string' && field.value !== '';

function* fieldsBelow(field, name = '') {
  yield [name, field];
  if (Array.isArray(field.value)) for (const entry of field.list()) yield* fieldsBelow(entry, name);
  else if (field.isRecord) for (const [key, entry] of field.entries()) yield* fieldsBelow(entry, key);
}

const childNames = (node) =>
  node
    .at('children')
    .list([])
    .flatMap((child) => [child.value?.name, ...childNames(child)]);

export function buildTemplates({ categories }, { templates, sprites, output, report }) {
  const keysOf = (list) => new Set(categories.flatMap((category) => category[list]).map((entry) => entry.key));
  const [items, scenes] = [keysOf('items'), keysOf('scenes')];
  // A field named like a template may instead hold the path of a node to copy.
  const nodeNames = new Set([...templates.values()].flatMap(childNames));
  const namesTemplate = (name, value) =>
    name === 'from' || (/templates?$/i.test(name) && !nodeNames.has(basename(value)));

  for (const [path, template] of templates) {
    output.addJson(`Templates/${path}.json`, template.value);
    for (const [name, field] of fieldsBelow(template)) {
      if (isText(field) && /sprites?$/i.test(name)) report.resolves(field, sprites, 'sprite');
      if (isText(field) && namesTemplate(name, field.value)) report.resolves(field, templates, 'template');
      if (field.isRecord && isText(field.at('ItemKey'))) {
        const isScene = field.at('IsScene').flag(false);
        report.resolves(field.at('ItemKey'), isScene ? scenes : items, isScene ? 'scene' : 'item');
      }
    }
  }
}
