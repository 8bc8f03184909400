import assert from 'node:assert/strict';
import fs from 'node:fs';
import test from 'node:test';
import { inProject } from '../../tools/content/lib/command.mjs';
import { endsWithin } from './bound.mjs';
import { below, Device, preferencesKey } from './device.mjs';
import { awaitMovesLeft, distance, enterFirstScene, openMoves, placePiece, restingMoves, winScene } from './play.mjs';
import { signature, signedProgress } from './progress.mjs';

endsWithin(300_000);

async function popBalloonsUntilTheEnd(device) {
  let taps = 0;
  await device.find('Animals_Balloons');
  await device.until('the mini-game to end', async () => {
    const game = (await device.all('Animals_Balloons'))[0];
    if (!game) return true;
    const inReach = (node) => node.pressable && node.types.includes('CelebrationBalloon') && node.y > 0.2 && node.y < 1;
    const balloon = below(game).find(inReach);
    if (!balloon) return false;
    await device.tap(balloon);
    ++taps;
  });
  return taps;
}

async function loseContext(device) {
  const canvas = await device.page.$('canvas');
  await canvas.evaluate((element) => element.getContext('webgl2').getExtension('WEBGL_lose_context').loseContext());
  await device.until('a new canvas', () => canvas.evaluate((element) => !element.isConnected));
  await device.awaitMenu();
}

test('the first start shows the menu, which cannot be quit, and asks only its own host for 16 MB at most', async (t) => {
  const device = await Device.take(t);
  const requests = [];
  device.page.on('request', (request) => requests.push(request));
  await device.open();
  assert.ok((await device.colourCount()) > 200);
  assert.ok(await device.shows('Parents'));
  assert.ok(!(await device.shows('Quit')));

  await device.page.keyboard.press('Escape');
  await device.frames(10);
  assert.ok(!(await device.shows('UIQuitPage')));
  await device.press('Collection');
  await device.find('UICollectionPage');
  await device.page.keyboard.press('Escape');
  await device.until('Back to close the page', async () => !(await device.shows('UICollectionPage')));

  let bytes = 0;
  for (const request of requests) {
    assert.ok(request.url().startsWith(device.address), request.url());
    bytes += Number((await (await request.response()).allHeaders())['content-length']);
  }
  assert.ok(bytes > 1e6 && bytes <= 16e6, `${bytes} bytes`);
  assert.deepEqual(device.warnings.filter((text) => !/GL Driver Message/.test(text)), []);
});

test('a puzzle is won, once with two fingers, its mini-game is played, and a reload keeps the progress', async (t) => {
  const device = await Device.take(t);
  await device.store(signedProgress({ progress_celebration_bag_1: 'Animals_Balloons', progress_celebration_last_1: '' }));
  await device.open();
  await enterFirstScene(device);
  const before = await device.preferences();

  const moves = await restingMoves(device);
  await device.drag(moves[0], moves[1]);
  await awaitMovesLeft(device, moves.length - 2);
  await winScene(device);
  assert.ok((await popBalloonsUntilTheEnd(device)) > 0);

  const earned = await device.preferences();
  assert.equal(earned.progress_completions, '1');
  assert.notEqual(earned.progress_unlocked_item_keys, before.progress_unlocked_item_keys);
  for (const key of Object.keys(earned).filter((name) => `${name}_sig` in earned))
    assert.equal(earned[`${key}_sig`], signature(earned.progress_install_id, key, earned[key]), key);

  // Only a game that has read the first win counts the next as its second.
  await device.page.reload();
  await device.awaitMenu();
  await enterFirstScene(device);
  await winScene(device);
  await device.until('the second win', async () => (await device.preferences()).progress_completions === '2');
  const items = (await device.preferences()).progress_unlocked_item_keys.split('|');
  assert.ok(earned.progress_unlocked_item_keys.split('|').every((item) => items.includes(item)));
});

test('progress signed under another install id is copied aside before a win writes over it', async (t) => {
  const device = await Device.take(t);
  const stored = signedProgress({ progress_completions: '4' }).replace('"progress_install_id":"0', '"progress_install_id":"1');
  await device.store(stored);
  await device.open();
  await enterFirstScene(device);
  await winScene(device);
  await device.until('the win', async () => (await device.preferences()).progress_completions === '1');
  // Other values may have been stored since the start, but the copy still holds the one that the win wrote over.
  const aside = JSON.parse(await device.page.evaluate((key) => localStorage.getItem(`${key}.damaged`), preferencesKey));
  const { progress_install_id: installId, progress_completions: completions, progress_completions_sig: sig } = JSON.parse(stored);
  assert.deepEqual([aside.progress_install_id, aside.progress_completions, aside.progress_completions_sig], [installId, completions, sig]);
  assert.equal(device.warnings.filter((text) => text.includes(`copied to ${preferencesKey}.damaged`)).length, 1);
  assert.equal(device.warnings.filter((text) => text.includes("'progress_completions' failed")).length, 1);
});

test('a puzzle follows a rotation, with the pixels and the safe area of the device', async (t) => {
  const device = await Device.take(t, { viewport: { width: 280, height: 130 }, deviceScaleFactor: 2 });
  const canvasSize = () => device.page.locator('canvas').evaluate(({ width, height }) => `${width}x${height}`);
  await device.open();
  await enterFirstScene(device);
  assert.equal(await canvasSize(), '560x260');
  assert.ok(Math.abs((await device.find('Tray')).x - 0.5) > 0.25);
  await placePiece(device);

  await device.page.setViewportSize({ width: 130, height: 280 });
  await device.until('the upright canvas', async () => (await canvasSize()) === '260x560');
  // Upright, the picture stands above the tray, which spans the width, and within the safe area. The picture's own
  // items decide how large it is, so it may leave room at the top even without a notch; it never lies under one.
  const standsAbove = (notch) => device.until(`the picture above the tray, below ${notch}`, async () => {
    const nodes = await device.nodes();
    const top = ({ y, height }) => y - height / 2;
    const near = (a, b) => Math.abs(a - b) < 0.002;
    const safe = nodes.findLast(({ types }) => types.includes('SafeAreaFitter'));
    const tray = nodes.findLast(({ name, x }) => name === 'Tray' && Math.abs(x - 0.5) < 0.1);
    const board = nodes.findLast(({ name }) => name === 'Board');
    return safe && tray && board && near(top(safe), notch) && top(board) >= notch - 0.002 &&
      top(board) + board.height <= top(tray) + 0.002;
  });
  await standsAbove(0);
  // A notch at the top takes a fifth of the height.
  await device.devTools.send('Emulation.setSafeAreaInsetsOverride', { insets: { top: 56 } });
  await standsAbove(0.2);
  await placePiece(device);
});

test('after a lost graphics context the game comes back with its progress, even with the storage blocked', async (t) => {
  const device = await Device.take(t);
  await device.page.addInitScript(() => {
    // What the game tries to store is noted down, to see what it remembers.
    Storage.prototype.setItem = (key, text) => {
      window.refused = JSON.parse(text);
      throw new DOMException('Blocked', 'QuotaExceededError');
    };
  });
  const awaitWins = (count) =>
    device.until(`win ${count}`, () => device.page.evaluate((wins) => window.refused?.progress_completions === wins, `${count}`));
  await device.open();
  await enterFirstScene(device);
  await winScene(device);
  await awaitWins(1);

  await loseContext(device);
  assert.ok((await device.colourCount()) > 200);
  await enterFirstScene(device);
  assert.ok((await device.colourCount()) > 200);
  await winScene(device);
  await awaitWins(2);
});

test('the first tap is heard, and a hidden page stands still and lets go of its piece', async (t) => {
  const device = await Device.take(t);
  await device.page.addInitScript(() => {
    const { start } = AudioBufferSourceNode.prototype;
    AudioBufferSourceNode.prototype.start = function (...when) {
      window.speaker = this.context;
      window.loudest = Math.max(window.loudest ?? 0, ...this.buffer.getChannelData(0));
      start.apply(this, when);
    };
  });
  const awaitSpeaker = (state) => device.until(state, async () => (await device.page.evaluate(() => window.speaker?.state)) === state);
  // A browser under remote control never hides its pages.
  const setHidden = (value) => device.page.evaluate((hidden) => {
    Object.defineProperty(document, 'hidden', { value: hidden, configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  }, value);
  await device.open();
  await device.press('Collection');
  await awaitSpeaker('running');
  await device.until('a sound', () => device.page.evaluate(() => window.loudest > 0.02 && window.loudest <= 1));
  await device.press('Close');
  await device.until('the menu', async () => !(await device.shows('UICollectionPage')));

  await enterFirstScene(device);
  const [{ from }] = await restingMoves(device);
  const pieceNow = async () => (await openMoves(device)).find((move) => move.from.picture === from.picture).from;
  await device.carry({ from, to: { x: 0.5, y: 0.02 } });
  await device.until('the piece to follow', async () => distance(await pieceNow(), from) > 0.2);
  await setHidden(true);
  await awaitSpeaker('suspended');
  const still = await device.nodes();
  await device.frames(10);
  assert.deepEqual(await device.nodes(), still);

  await setHidden(false);
  await awaitSpeaker('running');
  await device.until('the piece to go home', async () => distance(await pieceNow(), from) < 0.03);
});

test("the browser's language is spoken, and damaged preferences are kept aside", async (t) => {
  const device = await Device.take(t, { locale: 'de-AT' });
  await device.store('{"cut off');
  await device.open();
  await device.press('Parents');
  const german = Object.values(JSON.parse(fs.readFileSync(inProject('content/strings/de.json'))));
  await device.until('German', async () => (await device.nodes()).some((node) => german.includes(node.text)));
  assert.equal(await device.page.evaluate((key) => localStorage.getItem(`${key}.damaged`), preferencesKey), '{"cut off');
  assert.ok((await device.preferences()).progress_install_id);
});
