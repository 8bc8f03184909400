import { existsSync, mkdirSync, readFileSync, renameSync, rmSync, writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { ContentError, filesUnder } from './field.mjs';

const MARKER = 'GameConfig.json';

/** The built files, held in memory until the whole build has succeeded. */
export class Output {
  files = new Map();

  add(path, data) {
    if (this.files.has(path)) throw new ContentError(`two sources both make ${path}`);
    this.files.set(path, Buffer.from(data));
  }

  addJson(path, value) {
    this.add(path, JSON.stringify(value));
  }

  copyFolder(from, to) {
    for (const path of filesUnder(from)) this.add(`${to}/${path}`, readFileSync(join(from, path)));
  }

  get size() {
    return [...this.files.values()].reduce((sum, data) => sum + data.length, 0);
  }

  /** Makes the folder hold exactly these files, touching only what differs. Returns the number of changes. */
  writeTo(folder) {
    const present = filesUnder(folder);
    if (present.length > 0 && !present.includes(MARKER))
      throw new ContentError(`${folder} holds other files than built content, and would be emptied`);

    const stale = present.filter((path) => !this.files.has(path));
    for (const path of stale) rmSync(join(folder, path));
    // The marker goes first, so that a folder left by an interrupted build is still recognised.
    const paths = new Set([MARKER, ...this.files.keys()]);
    return stale.length + [...paths].filter((path) => update(join(folder, path), this.files.get(path))).length;
  }
}

function update(file, data) {
  if (existsSync(file) && readFileSync(file).equals(data)) return false;
  mkdirSync(dirname(file), { recursive: true });
  writeFileSync(`${file}.draft`, data);
  renameSync(`${file}.draft`, file);
  return true;
}
