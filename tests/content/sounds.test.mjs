import assert from 'node:assert/strict';
import { test } from 'node:test';
import { inProject } from '../../tools/content/lib/command.mjs';
import { Output } from '../../tools/content/lib/output.mjs';
import { buildSounds } from '../../tools/content/sounds/sounds.mjs';

test('every clip is audible, peaks below -3 dBFS, starts and ends in silence, and has no offset', async () => {
  const output = new Output();
  const names = await buildSounds({ source: inProject('content'), cache: { remember: (_, make) => make() }, output });
  for (const sound of ['click', 'pop', 'place', 'miss', 'win', 'reward'])
    assert.deepEqual(
      names.filter((name) => name.startsWith(sound)),
      [1, 2, 3].map((take) => `${sound}-${take}`),
    );

  for (const [path, file] of output.files) {
    const samples = Array.from({ length: file.readUInt32LE(40) / 2 }, (_, i) => file.readInt16LE(44 + i * 2) / 32768);
    const peakOf = (part) => part.reduce((peak, value) => Math.max(peak, Math.abs(value)), 0);
    assert.ok(peakOf(samples) > 0.1 && peakOf(samples) < 10 ** (-3 / 20), `${path}: peak`);
    assert.ok(peakOf([...samples.slice(0, 3), ...samples.slice(-30)]) < 0.002, `${path}: fades`);
    assert.ok(Math.abs(samples.reduce((sum, value) => sum + value) / samples.length) < 1e-5, `${path}: offset`);
  }
});
