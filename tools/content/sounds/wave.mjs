// From raw samples to a clip that starts and ends in silence.

const FADE_IN_SECONDS = 0.002;
const FADE_OUT_SHARE = 0.2;
const HEADER_SIZE = 44;

const ease = (progress) => (progress >= 1 ? 1 : Math.sin((progress * Math.PI) / 2) ** 2);
const sumOf = (values) => values.reduce((sum, value) => sum + value, 0);

export const peakOf = (samples) => samples.reduce((loudest, value) => Math.max(loudest, Math.abs(value)), 0);

/** Fades the samples in and out, and takes their offset away. */
export function fade(samples, rate) {
  const last = samples.length - 1;
  const fades = samples.map((_, i) => ease(i / (FADE_IN_SECONDS * rate)) * ease((last - i) / (FADE_OUT_SHARE * last)));
  const offset = sumOf(samples.map((value, i) => value * fades[i])) / sumOf(fades);
  return samples.map((value, i) => (value - offset) * fades[i]);
}

/** A 16-bit mono WAV file; samples beyond -1..1 are clipped. */
export function encodeWave(samples, rate) {
  const file = Buffer.alloc(HEADER_SIZE + samples.length * 2);
  file.write('RIFF', 0);
  file.writeUInt32LE(file.length - 8, 4);
  file.write('WAVEfmt ', 8);
  file.writeUInt32LE(16, 16); // size of the format chunk
  file.writeUInt16LE(1, 20); // PCM
  file.writeUInt16LE(1, 22); // channels
  file.writeUInt32LE(rate, 24);
  file.writeUInt32LE(rate * 2, 28); // bytes a second
  file.writeUInt16LE(2, 32); // bytes a frame
  file.writeUInt16LE(16, 34); // bits a sample
  file.write('data', 36);
  file.writeUInt32LE(samples.length * 2, 40);
  samples.forEach((value, i) =>
    file.writeInt16LE(Math.round(Math.max(-1, Math.min(1, value)) * 32767), HEADER_SIZE + i * 2),
  );
  return file;
}
