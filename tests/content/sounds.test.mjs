import assert from 'node:assert/strict';
import { test } from 'node:test';
import { inProject } from '../../tools/content/lib/command.mjs';
import { Output } from '../../tools/content/lib/output.mjs';
import { loudness } from '../../tools/content/sounds/loudness.mjs';
import { buildSounds } from '../../tools/content/sounds/sounds.mjs';
import { decodeVorbis } from '../../tools/content/sounds/vorbis.mjs';

// A phone's speaker, roughly: a second-order high-pass at 500 Hz.
function throughPhone(samples, rate) {
  const k = Math.tan((Math.PI * 500) / rate);
  const a0 = 1 + Math.SQRT2 * k + k * k;
  const [a1, a2] = [(2 * (k * k - 1)) / a0, (1 - Math.SQRT2 * k + k * k) / a0];
  let [x1, x2, y1, y2] = [0, 0, 0, 0];
  return samples.map((x) => {
    const y = (x - 2 * x1 + x2) / a0 - a1 * y1 - a2 * y2;
    [x2, x1, y2, y1] = [x1, x, y1, y];
    return y;
  });
}

const loudestMoment = (samples, rate) =>
  Math.max(...Array.from({ length: Math.max(1, Math.floor((samples.length / rate - 0.4) / 0.05) + 1) }, (_, i) =>
    loudness(samples.subarray(Math.round(i * 0.05 * rate), Math.round((i * 0.05 + 0.4) * rate)), rate),
  ));

const peakOf = (part) => part.reduce((peak, value) => Math.max(peak, Math.abs(value)), 0);

// Every clip as a player hears it. A clip's rate is in its stream's first header, which opens the file's first page.
async function build() {
  const output = new Output();
  const names = await buildSounds({ source: inProject('content'), cache: { remember: (_, make) => make() }, output });
  const clips = new Map();
  for (const [path, file] of output.files) {
    assert.match(path, /^Sounds\/.+\.ogg$/);
    clips.set(path, { samples: await decodeVorbis(file), rate: file.readUInt32LE(40) });
  }
  return { names, clips };
}
const built = build();

test('every clip, as the codec gives it back, is audible, peaks below -3 dBFS, starts and ends in silence, and has no offset', async () => {
  const { names, clips } = await built;
  for (const sound of ['click', 'pop', 'place', 'miss', 'win', 'reward'])
    assert.deepEqual(
      names.filter((name) => name.startsWith(sound)),
      [1, 2, 3].map((take) => `${sound}-${take}`),
    );

  for (const [path, { samples }] of clips) {
    assert.ok(peakOf(samples) > 0.1 && peakOf(samples) < 10 ** (-3 / 20), `${path}: peak`);
    // The codec blurs a strike over its first hundredth of a second, so the first samples are only far below the peak,
    // and it keeps the offset to a few steps of 16 bits.
    assert.ok(peakOf(samples.slice(0, 3)) < peakOf(samples) / 10, `${path}: fade in`);
    assert.ok(peakOf(samples.slice(-30)) < 0.002, `${path}: fade out`);
    assert.ok(Math.abs(samples.reduce((sum, value) => sum + value) / samples.length) < 3e-4, `${path}: offset`);
  }
});

test('the ambience sets are equally loud, win and reward stand out over place, and a phone still carries the miss', async () => {
  const { clips } = await built;
  const clipsOf = (set) => [...clips].filter(([path]) => path.replace(/-\d+\.ogg$/, '') === `Sounds/${set}`).map(([, clip]) => clip);
  const louder = (a, b) => Math.max(a, b);

  const ambience = ['birds', 'jungle', 'water', 'waves', 'bubbles', 'wind', 'traffic', 'space', 'chimes'];
  const levels = ambience.map((set) => clipsOf(`ambience/${set}`).map(({ samples, rate }) => loudness(samples, rate)).reduce(louder));
  assert.ok(Math.max(...levels) - Math.min(...levels) < 1, `ambience from ${Math.min(...levels)} to ${Math.max(...levels)} LUFS`);

  const loudest = (set) => clipsOf(set).map(({ samples, rate }) => loudestMoment(samples, rate)).reduce(louder);
  const opening = (set) => Math.min(...clipsOf(set).map(({ samples, rate }) => loudness(samples.subarray(0, 0.4 * rate), rate)));
  for (const set of ['win', 'reward']) assert.ok(loudest(set) - loudest('place') > 3, set);
  assert.ok(opening('reward') - loudest('place') > 3, 'the reward from its start');

  for (const { samples, rate } of clipsOf('miss'))
    assert.ok(loudness(throughPhone(samples, rate), rate) - loudness(samples, rate) > -3, 'miss through a phone');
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
