// The page over a phone's network, where the content that the menu does not need comes after the start.
import assert from 'node:assert/strict';
import test from 'node:test';
import { trickling } from '../../tools/web/trickle.mjs';
import { endsWithin } from './bound.mjs';
import { Device, site } from './device.mjs';
import { enterFirstScene, openFirstWorld, placePiece, playFromWorld } from './play.mjs';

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

test('where the later files come slowly, the puzzle waits behind the loading screen for its pictures', async (t) => {
  const device = await Device.take(t);
  await device.page.route(laterFiles, (route) => setTimeout(() => route.continue().catch(() => {}), 4000));
  const asked = new Set();
  const arrived = new Set();
  device.page.on('console', (message) => asked.add(/^(\S+) has not arrived yet/.exec(message.text())?.[1]));
  device.page.on('requestfinished', (request) => arrived.add(decodeURIComponent(request.url().split('/content/')[1])));
  await device.open();
  await openFirstWorld(device);
  // What the world page asked for is no part of the puzzle's wait.
  asked.clear();
  await playFromWorld(device);
  asked.delete(undefined);
  assert.ok(asked.size > 0);
  assert.deepEqual([...asked].filter((path) => !arrived.has(path)), []);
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

test('a later file that never comes holds the puzzle up only a while, and the puzzle goes on without it', async (t) => {
  // Only the bound on the whole wait can end it, since the page would wait for the file's silence for ever.
  const device = await Device.take(t, { lateFileTimes: { patienceMs: 600_000, waitMs: 2000 } });
  const stalled = new Set();
  await device.page.route(`**${itemPictures}`, (route) => {
    stalled.add(decodeURIComponent(route.request().url().split('/content/')[1]));
  });
  const asked = new Set();
  device.page.on('console', (message) => asked.add(/^(\S+) has not arrived yet/.exec(message.text())?.[1]));
  await device.open();
  await enterFirstScene(device);
  const given = [...asked].filter((path) => stalled.has(path));
  assert.ok(given.length > 0);
  // Each is treated as a file that failed for good: its picture stays hidden, with a warning.
  await device.until('the stalled pictures to be given up', () => given.every((path) =>
    device.warnings.some((text) => text.startsWith(`${path} could not be downloaded`)) &&
    device.warnings.some((text) => text.includes(`picture ${path} is missing`))));
  assert.ok(await device.shows('BankItem'));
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
