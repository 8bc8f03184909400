import { join } from 'node:path';
import { readFolder } from '../lib/field.mjs';

const REFERENCE_LOCALE = 'en';

/** Builds the string table, in which every locale has the keys that English has. Returns the locales' files. */
export function buildStrings({ source, output, report }) {
  const locales = readFolder(join(source, 'strings'));
  const keys = Object.keys(locales.get(REFERENCE_LOCALE)?.value ?? {});
  for (const file of locales.values()) {
    for (const [key, text] of file.entries()) {
      text.text();
      if (!keys.includes(key)) report.error(text, `is not in ${REFERENCE_LOCALE}.json`);
    }
    for (const key of keys) if (!file.at(key).isSet) report.missing(file.at(key), 'is not translated');
  }
  output.addJson(
    'Strings/PuzzleUI.json',
    Object.fromEntries([...locales].map(([locale, file]) => [locale, file.value])),
  );
  output.addJson('locales.json', [...locales.keys()]);
  return locales;
}
