import { join, relative } from 'node:path';
import { pathToFileURL } from 'node:url';
import { hashOf, versionOf } from '../lib/cache.mjs';
import { Field, filesUnder } from '../lib/field.mjs';
import { loudness } from './loudness.mjs';
import { decodeVorbis, encodeVorbis } from './vorbis.mjs';
import { fade, peakOf } from './wave.mjs';

// What a recipe may ask for, and what no clip reaches once it has been through the codec.
const LOUDEST_PEAK = -3.1;
const CEILING = -3;
const TRIES = 3;
const VERSION = versionOf(...['wave.mjs', 'vorbis.mjs', 'loudness.mjs'].map((file) => new URL(file, import.meta.url)));

const decibels = (amplitude) => 20 * Math.log10(amplitude);
const amplitude = (decibels) => 10 ** (decibels / 20);

/** The gain that brings a clip to its recipe's `peak` in dBFS, or to its `loudness` in LUFS. */
function gainFor(field, samples, rate) {
  if (!field.at('loudness').isSet) return amplitude(field.at('peak').number(-60, LOUDEST_PEAK)) / peakOf(samples);
  const gain = amplitude(field.at('loudness').number(-60, -6) - loudness(samples, rate));
  const peak = decibels(peakOf(samples) * gain);
  if (peak > LOUDEST_PEAK) field.at('loudness').fail(`makes it peak at ${peak.toFixed(1)} dBFS, above ${LOUDEST_PEAK}`);
  return gain;
}

// The codec may raise a peak by a fraction of a decibel; a clip that it takes past the ceiling is made again quieter.
async function synthesise(field) {
  const rate = field.at('rate').number(8000, 48000);
  const samples = fade(field.value.render(), rate);
  if (!samples.every(Number.isFinite) || peakOf(samples) === 0)
    field.fail('is silent, or has a sample that is not a number');
  let gain = gainFor(field, samples, rate);
  for (let tries = 1; ; tries++) {
    const file = await encodeVorbis(
      samples.map((value) => value * gain),
      rate,
    );
    const peak = peakOf(await decodeVorbis(file));
    if (peak < amplitude(CEILING)) return file;
    if (tries === TRIES) field.fail(`still peaks at ${decibels(peak).toFixed(2)} dBFS once encoded`);
    gain *= amplitude(LOUDEST_PEAK) / peak;
  }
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
        output.add(`Sounds/${name}.ogg`, await cache.remember([version, name], () => synthesise(clip)));
        names.push(name);
      }
    }
  }
  return names;
}
