// Reading source files so that every complaint can name the file and the field.
import { existsSync, readdirSync, readFileSync } from 'node:fs';
import { join, relative } from 'node:path';

/** A fault in the content, as opposed to one in the tools. */
export class ContentError extends Error {}

const isRecord = (value) => typeof value === 'object' && value !== null && !Array.isArray(value);

/** A JSON value that knows where it came from. A getter without a fallback demands the value. */
export class Field {
  constructor(file, value, path = '') {
    Object.assign(this, { file, value, path });
  }

  static read(file) {
    const name = relative('.', file);
    try {
      return new Field(name, JSON.parse(readFileSync(file, 'utf8')));
    } catch (error) {
      return new Field(name).fail(error.code === 'ENOENT' ? 'the file is missing' : error.message);
    }
  }

  get isSet() {
    return this.value !== undefined;
  }

  get isRecord() {
    return isRecord(this.value);
  }

  describe(complaint) {
    return [this.file, this.path, complaint].filter(Boolean).join(': ');
  }

  fail(complaint) {
    throw new ContentError(this.describe(complaint));
  }

  at(key) {
    const step = typeof key === 'number' ? `[${key}]` : `${this.path && '.'}${key}`;
    return new Field(this.file, this.value?.[key], this.path + step);
  }

  expect(wanted, accepts, fallback) {
    if (!this.isSet) return fallback !== undefined ? fallback : this.fail(`is missing; it must be ${wanted}`);
    return accepts(this.value) ? this.value : this.fail(`must be ${wanted}, not ${JSON.stringify(this.value)}`);
  }

  text(fallback) {
    return this.expect('a text', (value) => typeof value === 'string' && value !== '', fallback);
  }

  slug() {
    return this.expect(
      'made of letters, digits, "-" and "_"',
      (value) => typeof value === 'string' && /^[\w-]+$/.test(value),
    );
  }

  flag(fallback) {
    return this.expect('true or false', (value) => typeof value === 'boolean', fallback);
  }

  number(min, max, fallback) {
    const inRange = (value) => Number.isFinite(value) && value >= min && value <= max;
    return this.expect(`a number from ${min} to ${max}`, inRange, fallback);
  }

  numbers(count, fallback) {
    const fits = (value) => Array.isArray(value) && value.length === count && value.every(Number.isFinite);
    return this.expect(`a list of ${count} numbers`, fits, fallback);
  }

  list(fallback) {
    return this.expect('a list', Array.isArray, fallback).map((_, index) => this.at(index));
  }

  entries(fallback) {
    return Object.keys(this.expect('an object', isRecord, fallback)).map((key) => [key, this.at(key)]);
  }

  /** Refuses other keys than these, so that a misspelt one is not silently ignored. */
  allow(...keys) {
    for (const [key, field] of this.entries())
      if (!keys.includes(key)) field.fail(`is unknown; the fields here are ${keys.join(', ')}`);
    return this;
  }
}

/** The files below a folder, as sorted paths relative to it. A missing folder has none. */
export function filesUnder(folder) {
  if (!existsSync(folder)) return [];
  const below = (entry) => filesUnder(join(folder, entry.name)).map((path) => `${entry.name}/${path}`);
  return readdirSync(folder, { withFileTypes: true })
    .flatMap((entry) => (entry.isDirectory() ? below(entry) : entry.name))
    .sort();
}

/** The JSON files below a folder, by their path without the extension. */
export function readFolder(folder) {
  const paths = filesUnder(folder).filter((path) => path.endsWith('.json'));
  return new Map(paths.map((path) => [path.slice(0, -'.json'.length), Field.read(join(folder, path))]));
}
