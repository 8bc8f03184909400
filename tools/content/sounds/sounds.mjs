import { join, relative } from 'node:path';
import { pathToFileURL } from 'node:url';
import { hashOf, versionOf } from '../lib/cache.mjs';
import { Field, filesUnder } from '../lib/field.mjs';
import { encodeWave, master } from './wave.mjs';

const LOUDEST_PEAK = -3.1;
const VERSION = versionOf(new URL('wave.mjs', import.meta.url));

function synthesise(field) {
  const rate = field.at('rate').number(8000, 48000);
  const samples = master(field.value.render(), rate, field.at('peak').number(-60, LOUDEST_PEAK));
  if (!samples.every(Number.isFinite)) field.fail('is silent, or has a sample that is not a number');
  return encodeWave(samples, rate);
}

/** Builds the clips of every recipe file, and returns their names. */
export async function buildSounds({ source, cache, output }) {
  const folder = join(source, 'sounds');
  const paths = filesUnder(folder).filter((path) => path.endsWith('.mjs'));
  const version = hashOf(VERSION, versionOf(...paths.map((path) => join(folder, path))));
  const names = [];
  for (const file of paths.filter((path) => !path.startsWith('kit/')).map((path) => join(folder, path))) {
    const sets = new Field(relative('.', file), (await import(pathToFileURL(file))).default);
    for (const [set, clips] of sets.entries()) {
      for (const [index, clip] of clips.list().entries()) {
        const name = `${set}-${index + 1}`;
        output.add(`Sounds/${name}.wav`, await cache.remember([version, name], () => synthesise(clip)));
        names.push(name);
      }
    }
  }
  return names;
}
