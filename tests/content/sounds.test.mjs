import assert from 'node:assert/strict';
import { test } from 'node:test';
import { inProject } from '../../tools/content/lib/command.mjs';
import { Output } from '../../tools/content/lib/output.mjs';
import { loudness } from '../../tools/content/sounds/loudness.mjs';
import { buildSounds } from '../../tools/content/sounds/sounds.mjs';
import { decodeVorbis } from '../../tools/content/sounds/vorbis.mjs';

const peakOf = (part) => part.reduce((peak, value) => Math.max(peak, Math.abs(value)), 0);

test('every clip, as the codec gives it back, is audible, peaks below -3 dBFS, starts and ends in silence, and has no offset', async () => {
  const output = new Output();
  const names = await buildSounds({ source: inProject('content'), cache: { remember: (_, make) => make() }, output });
  for (const sound of ['click', 'pop', 'place', 'miss', 'win', 'reward'])
    assert.deepEqual(
      names.filter((name) => name.startsWith(sound)),
      [1, 2, 3].map((take) => `${sound}-${take}`),
    );

  for (const [path, file] of output.files) {
    assert.match(path, /^Sounds\/.+\.ogg$/);
    const samples = await decodeVorbis(file);
    assert.ok(peakOf(samples) > 0.1 && peakOf(samples) < 10 ** (-3 / 20), `${path}: peak`);
    // The codec blurs a strike over its first hundredth of a second, so the first samples are only far below the peak,
    // and it keeps the offset to a few steps of 16 bits.
    assert.ok(peakOf(samples.slice(0, 3)) < peakOf(samples) / 10, `${path}: fade in`);
    assert.ok(peakOf(samples.slice(-30)) < 0.002, `${path}: fade out`);
    assert.ok(Math.abs(samples.reduce((sum, value) => sum + value) / samples.length) < 3e-4, `${path}: offset`);
  }
});

test('loudness reads a full-scale 1 kHz sine as -3 LUFS at any rate, weighs the treble up, and leaves silence out', () => {
  const sine = (hertz, rate, seconds = 2) =>
    Float64Array.from({ length: rate * seconds }, (_, i) => Math.sin((2 * Math.PI * hertz * i) / rate));
  for (const rate of [8000, 22050, 48000]) {
    assert.ok(Math.abs(loudness(sine(1000, rate), rate) + 3.01) < 0.05, `${rate} Hz`);
    assert.ok(loudness(sine(3000, rate), rate) - loudness(sine(300, rate), rate) > 3, `${rate} Hz: treble`);
    const followedBySilence = new Float64Array(rate * 6);
    followedBySilence.set(sine(1000, rate).map((value) => value / 2));
    assert.ok(Math.abs(loudness(followedBySilence, rate) + 9.03) < 0.5, `${rate} Hz: silence`);
  }
});
