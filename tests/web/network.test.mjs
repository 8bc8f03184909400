// The page over a phone's network, where the content that the menu does not need comes after the start.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import test from 'node:test';
import { trickling } from '../../tools/web/trickle.mjs';
import { endsWithin } from './bound.mjs';
import { below, Device, site } from './device.mjs';
import { enterFirstScene, openFirstWorld, placePiece, playFromWorld, winScene } from './play.mjs';

endsWithin(300_000);

const laterFiles = '**/content/**';
// Small pictures that the first puzzle's pieces show.
const itemPictures = '/content/Textures/items/*';
const isLateNotice = (text) => /has not arrived yet/.test(text);

const slowly = (megabits, latencyMs) => ({
  offline: false, latency: latencyMs, downloadThroughput: (megabits * 1e6) / 8, uploadThroughput: (megabits * 1e6) / 8,
});

async function throttle(device, megabits, latencyMs) {
  await device.devTools.send('Network.enable');
  await device.devTools.send('Network.emulateNetworkConditions', slowly(megabits, latencyMs));
}

const contentPath = (request) => decodeURIComponent(new URL(request.url()).pathname.split('/content/')[1]);

// The files that the pieces of the bank show: their stored pictures, or the textures of their plain ones.
async function pieceFiles(device) {
  const pieces = await device.until('the pieces of the puzzle', async () => {
    const found = await device.all('BankItem');
    return found.length > 0 && found;
  });
  return pieces.flatMap((piece) => piece.children.map((child) => child.picture).filter(Boolean))
    .flatMap((picture) => [`Secrets/item_${picture}`, `Textures/${picture}.png`]);
}

// The pieces of the bank with their pictures, so that a piece drawn empty would show.
async function awaitPiecesWithPictures(device, waitMs) {
  await device.until('pictures on the pieces', async () => {
    const pieces = await device.all('BankItem');
    return pieces.length > 0 && pieces.every((piece) => piece.children.some((child) => child.picture));
  }, waitMs);
}

test('a throttled page draws its menu without waiting for later files, and plays a puzzle', async (t) => {
  const device = await Device.take(t);
  const notices = [];
  device.page.on('console', (message) => isLateNotice(message.text()) && notices.push(message.text()));
  await throttle(device, 9, 40);
  await device.open();
  assert.deepEqual(notices, [], 'the menu waited for files that come after the start');
  await enterFirstScene(device);
  await awaitPiecesWithPictures(device);
  await placePiece(device);
});

test('where the later files come slowly, the puzzle waits behind the loading screen for its own pictures', async (t) => {
  const device = await Device.take(t);
  await device.page.route(laterFiles, (route) => setTimeout(() => route.continue().catch(() => {}), 4000));
  const asked = new Set();
  const arrived = new Set();
  device.page.on('request', (request) => asked.add(contentPath(request)));
  device.page.on('requestfinished', (request) => arrived.add(contentPath(request)));
  await device.open();
  await enterFirstScene(device);
  const own = [`Secrets/scene_${(await device.find('PuzzleScene')).name}`, ...await pieceFiles(device)]
    .filter((path) => asked.has(path));
  assert.ok(own.length > 1);
  assert.deepEqual(own.filter((path) => !arrived.has(path)), []);
  await awaitPiecesWithPictures(device);
  await placePiece(device);
});

test('a later file that fails once is fetched again, with no error', async (t) => {
  const device = await Device.take(t);
  const asked = new Map();
  // The browser itself reports each refused answer, which the page cannot prevent. Nothing else may err.
  device.arrangedErrors.push(/^Failed to load resource: the server responded with a status of 503/);
  await device.page.route(laterFiles, (route) => {
    const url = route.request().url();
    asked.set(url, (asked.get(url) ?? 0) + 1);
    return asked.get(url) === 1 ? route.fulfill({ status: 503, body: 'Busy' }) : route.continue();
  });
  await device.open();
  await enterFirstScene(device);
  await awaitPiecesWithPictures(device);
  await placePiece(device);
  assert.ok([...asked.values()].some((count) => count === 2));
  assert.deepEqual(device.warnings.filter((text) => /could not be downloaded|stays hidden/.test(text)), []);
});

test('a later file that comes slowly but steadily is not cut off, however long it takes in all', async (t) => {
  // Each picture takes longer in all than the page waits for a silent one.
  const device = await Device.take(t, { lateFileTimes: { patienceMs: 1000, waitMs: 600_000 } });
  await device.devTools.send('Network.enable');
  await device.devTools.send('Network.emulateNetworkConditionsByRule', {
    matchedNetworkConditions: [{ urlPattern: `*://*:*/*${itemPictures}`, ...slowly(0.1, 0) }],
  });
  await device.open();
  await enterFirstScene(device);
  await awaitPiecesWithPictures(device);
  assert.deepEqual(device.warnings.filter((text) => /could not be downloaded|missing or damaged/.test(text)), []);
});

test('files that trickle on every connection hold up neither the puzzle nor its pictures', async (t) => {
  // The world page's pictures come a byte at a time, and take all the connections that the browser opens at once.
  const trickles = new Set();
  const cards = (path) => path.includes('/content/Textures/cards/');
  const device = await Device.take(t, {
    lateFileTimes: { waitMs: 2000 },
    answerFirst: trickling(site, cards, 300, (path) => trickles.add(path)),
  });
  await device.open();
  await openFirstWorld(device);
  await device.until('six trickling files', () => trickles.size >= 6);
  await device.press('Play');
  // Well beyond the wait, which is all that the puzzle may wait, and its pictures go before the trickling files.
  const boundMs = 30_000;
  await device.until('the puzzle to play', async () =>
    (await device.shows('BankItem')) && !(await device.shows('UILoadingScreen')), boundMs);
  await awaitPiecesWithPictures(device, boundMs);
  assert.deepEqual(device.warnings.filter((text) => /could not be downloaded|missing/.test(text)), []);
});

// The puzzle ready to play, each piece with its picture, in far less than the default wait for a file.
async function awaitPuzzle(device, boundMs = 15_000) {
  await device.until('the puzzle to play', async () =>
    (await device.shows('BankItem')) && !(await device.shows('UILoadingScreen')), boundMs);
  await awaitPiecesWithPictures(device, boundMs);
}

test('where every later file stalls but the puzzle\'s own, Play reaches the puzzle without waiting for the rest', async (t) => {
  // Far longer than the bound below, so that a load that waits for what it does not need fails it.
  const waitMs = 120_000;
  const device = await Device.take(t, { lateFileTimes: { patienceMs: 600_000, waitMs } });
  // The textures wait until the pieces are known; then only the pieces' own come. The loading screen's pictures and
  // the others never do.
  let ownFiles;
  const known = new Promise((resolve) => (ownFiles = resolve));
  const stalled = new Set();
  await device.page.route('**/content/Textures/**', async (route) => {
    const path = contentPath(route.request());
    if ((await known).includes(path)) return route.continue().catch(() => {});
    stalled.add(path);
  });
  await device.open();
  await openFirstWorld(device);
  await device.press('Play');
  ownFiles(await pieceFiles(device));
  await awaitPuzzle(device);
  assert.ok([...stalled].some((path) => path.startsWith('Textures/items/')), 'no picture of the loading screen stalled');
  await placePiece(device);
});

test('a puzzle\'s background that never comes holds it up only a while, and is fetched at the next Play', async (t) => {
  // Only the bound on the whole wait can end it, since the page would wait for the file's silence for ever.
  const device = await Device.take(t, { lateFileTimes: { patienceMs: 600_000, waitMs: 3000 } });
  device.arrangedErrors.push(/the background picture is not available/);
  let isDown = true;
  await device.page.route('**/content/Secrets/scene_*', (route) => isDown || route.continue().catch(() => {}));
  // The same puzzle each time, by its card, since Play may choose another.
  const playFarm = async () => {
    await openFirstWorld(device);
    await device.tap(await device.find('UIZoneCard', (card) => below(card).some((node) => node.picture === 'cards/farm')));
  };
  await device.open();
  await playFarm();
  await device.until('the child to be back in the menu', async () =>
    !(await device.shows('UILoadingScreen')) && !(await device.shows('PuzzleScene')) &&
    device.warnings.some((text) => /^Secrets\/scene_\S+ could not be downloaded/.test(text)), 30_000);

  // The network is back.
  isDown = false;
  await playFarm();
  await awaitPuzzle(device);
  assert.equal((await device.find('PuzzleScene')).name, 'farm');
});

test('pictures refused four times before the puzzle are fetched again for it, and it plays with all its pieces', async (t) => {
  // The menu's download gives up on every stored item picture before Play, as it asks four times in all.
  const device = await Device.take(t, { lateFileTimes: { retryPausesMs: [50, 50, 50] } });
  device.arrangedErrors.push(/^Failed to load resource: the server responded with a status of 503/);
  const refusals = new Map();
  await device.page.route('**/content/Secrets/item_*', (route) => {
    const path = contentPath(route.request());
    refusals.set(path, (refusals.get(path) ?? 0) + 1);
    return refusals.get(path) <= 4 ? route.fulfill({ status: 503, body: 'Busy' }) : route.continue().catch(() => {});
  });
  const items = fs.readdirSync(path.join(site, fs.readdirSync(site).find((name) => name.startsWith('game-')),
                                         'content/Secrets')).filter((name) => /^item_[^.]+$/.test(name));
  const givenUp = () => device.warnings.filter((text) => /^Secrets\/item_\S+ could not be downloaded/.test(text));
  await device.open();
  await openFirstWorld(device);
  await device.until('every item picture to be given up', () => givenUp().length === items.length, 60_000);

  const warnedBefore = device.warnings.length;
  await device.press('Play');
  await awaitPuzzle(device);
  assert.deepEqual(device.warnings.slice(warnedBefore).filter((text) => /stays hidden|no picture/.test(text)), []);
});

test('a plain piece whose picture never comes is left out with its cell, and the puzzle is won with the rest', async (t) => {
  // The plain pictures are never answered; the stored ones are.
  const device = await Device.take(t, {
    lateFileTimes: { patienceMs: 600_000, waitMs: 3000 },
    answerFirst: (request) => request.url.includes('/content/Textures/items/'),
  });
  const isPlain = (node) => node.picture?.startsWith('items/');
  const leftOut = () => device.warnings.filter((text) => /no picture for item/.test(text));
  // Play chooses the pieces, so the puzzle is begun afresh until one of them was to be a plain one.
  for (let tries = 0; leftOut().length === 0; ++tries) {
    assert.ok(tries < 12, 'no puzzle chose a plain piece');
    await device.open();
    await openFirstWorld(device);
    await device.press('Play');
    await awaitPuzzle(device, 30_000);
    const shown = [...await device.all('BankItem'), ...await device.all('SceneItemCell')].flatMap(below);
    assert.deepEqual(shown.filter(isPlain).map((node) => node.picture), [], 'a piece or cell shows a picture that never came');
  }
  await winScene(device);
});
