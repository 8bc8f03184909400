// Ogg Vorbis through the encoder and decoder of vorbis-tools, which read and write through pipes.
import { execFile } from 'node:child_process';
import { encodeWave } from './wave.mjs';

// High enough that what a clip holds between its notes stays below hearing; the streams' fixed setup costs more.
const QUALITY = 4;

function run(command, args, input) {
  return new Promise((resolve, reject) => {
    const child = execFile(command, args, { encoding: 'buffer', maxBuffer: 1 << 28 }, (error, output, errors) => {
      if (error?.code === 'ENOENT') reject(new Error(`${command} is missing: install vorbis-tools`));
      else if (error) reject(new Error(`${command} failed: ${errors.toString().trim() || error.message}`));
      else resolve(output);
    });
    child.stdin.end(input);
  });
}

/** A mono Ogg Vorbis file. The stream's serial number is fixed, so the same samples always make the same file. */
export const encodeVorbis = (samples, rate) =>
  run('oggenc', ['--quiet', `--quality=${QUALITY}`, '--serial=1', '--output=-', '-'], encodeWave(samples, rate));

/** The samples that a player hears, from -1 to 1. */
export async function decodeVorbis(file) {
  const raw = await run('oggdec', ['--quiet', '--raw', '--bits=16', '--endianness=0', '--sign=1', '--output=-', '-'], file);
  return Float64Array.from({ length: raw.length / 2 }, (_, i) => raw.readInt16LE(i * 2) / 32768);
}
