// The game is killed at random moments of play. Whatever it had stored by then must be whole, signed and kept.
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { createHmac } from 'node:crypto';
import { once } from 'node:events';
import { existsSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { test } from 'node:test';

const programs = process.env.PROGRAMS ?? 'build/release';
const kills = Number(process.env.KILLS ?? 24);
const { keyPhrase } = JSON.parse(readFileSync(join(programs, 'content/settings.json'), 'utf8'));

const signatureOf = (stored, key) =>
  createHmac('sha256', keyPhrase).update(['Prefs', stored.progress_install_id, key, stored[key]].join('|')).digest('hex');
const earnedIn = (stored) =>
  ['progress_unlocked_item_keys', 'progress_unlocked_scene_keys'].flatMap((key) => stored[key]?.split('|') ?? []);

/** Plays until a while after the first reward, and answers with what the game had said by then. */
async function playUntilKilled(folder, seed) {
  const game = spawn(join(programs, 'playtest'), ['play', '--data-dir', folder, '--seed', seed, '--size', '480x270']);
  let log = '';
  let timer;
  game.stderr.setEncoding('utf8').on('data', (text) => {
    log += text;
    if (log.includes('[Награды]')) timer ??= setTimeout(() => game.kill('SIGKILL'), Math.random() * 120);
  });
  const [, signal] = await once(game, 'close');
  clearTimeout(timer);
  return { log, wasKilled: signal === 'SIGKILL' };
}

test('a killed game starts again with valid signatures and everything that it had earned', async (t) => {
  const folder = mkdtempSync(join(tmpdir(), 'little-scenes-'));
  t.after(() => rmSync(folder, { recursive: true }));
  const file = join(folder, 'preferences.json');
  let earned = [];

  for (let seed = 1, killed = 0; killed < kills; ++seed) {
    const { log, wasKilled } = await playUntilKilled(folder, seed);
    assert.doesNotMatch(log, /warning|playtest:/);
    assert.ok(!existsSync(`${file}.damaged`));

    const stored = JSON.parse(readFileSync(file, 'utf8'));
    for (const key of Object.keys(stored).filter((name) => /^progress_(?!install_id|.*_sig$)/.test(name)))
      assert.equal(stored[`${key}_sig`], signatureOf(stored, key), key);

    // A reward is logged just before its write and shown only after it, so the kill may have come before the last one.
    const announced = [...log.matchAll(/\[Награды\] (?:предмет|зона) ([\w-]+)[ :]/g)].map(([, key]) => key).slice(0, -1);
    const now = earnedIn(stored);
    assert.deepEqual([...earned, ...announced].filter((key) => !now.includes(key)), []);
    earned = now;

    if (wasKilled) {
      ++killed;
    } else {
      // Everything has been earned, so another child begins.
      rmSync(file);
      earned = [];
    }
  }
});
