// What the real program does when it cannot start.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { copyFileSync, existsSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { after, test } from 'node:test';

const program = resolve(process.env.PROGRAMS ?? 'build/release', 'little-scenes');
const playtest = resolve(process.env.PROGRAMS ?? 'build/release', 'playtest');
const folder = mkdtempSync(join(tmpdir(), 'little-scenes-'));
after(() => rmSync(folder, { recursive: true }));

const fileWith = (name, text) => {
  writeFileSync(join(folder, name), text);
  return join(folder, name);
};
const withoutContent = join(folder, 'little-scenes');
copyFileSync(program, withoutContent);

const cases = [
  { name: 'an unknown flag', flags: ['--fast'], says: /--fast/ },
  { name: 'a size that is none', flags: ['--size', 'big'], says: /--size/ },
  { name: 'a missing settings file', flags: ['--settings', join(folder, 'none.json')], says: /none\.json/ },
  { name: 'malformed settings', flags: ['--settings', fileWith('cut.json', '{"keyPhrase": ')], says: /cut\.json/ },
  { name: 'a setting of the wrong type', flags: ['--settings', fileWith('type.json', '{"keyPhrase": 5}')], says: /keyPhrase/ },
  { name: 'an empty key phrase', flags: ['--settings', fileWith('empty.json', '{"keyPhrase": ""}')], says: /keyPhrase.*empty/ },
  // The message of an error would end at the NUL of the name that it quotes.
  { name: 'a setting whose name holds a NUL', flags: ['--settings', fileWith('nul.json', '{"key\\u0000Phrase": "x"}')], says: /key\\x00Phrase: there is no such field/ },
  { name: 'missing content', command: withoutContent, says: /content|missing/ },
  { name: 'no display', says: /display|window/i },
];

for (const { name, command = program, flags = [], says } of cases) {
  test(`${name} ends the program with one line, before it touches the progress`, () => {
    const data = join(folder, 'data');
    const run = spawnSync(command, ['--data-dir', data, ...flags], { env: { XDG_RUNTIME_DIR: folder }, encoding: 'utf8', timeout: 60_000 });
    assert.ok(run.status > 0, `exit status ${run.status}, signal ${run.signal}`);
    assert.match(run.stderr, says);
    assert.equal(run.stderr.trim().split('\n').length, 1, run.stderr);
    assert.ok(!existsSync(join(data, 'preferences.json')));
  });
}

test('the developers\' harness quotes what it was given as the game\'s log would', () => {
  const run = spawnSync(playtest, ['layout', 'scene/x\x1b[2J\ny'], { encoding: 'utf8', timeout: 60_000 });
  assert.equal(run.status, 1, run.stderr);
  assert.match(run.stderr, /^playtest: There is no screen 'scene\/x\\x1b\[2J\\x0ay'/m);
  assert.doesNotMatch(run.stderr, /\x1b/);
});
