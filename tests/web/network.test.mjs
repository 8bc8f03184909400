// The page over a phone's network, where the content that the menu does not need comes after the start.
import assert from 'node:assert/strict';
import test from 'node:test';
import { Device } from './device.mjs';
import { enterFirstScene, placePiece } from './play.mjs';

const laterFiles = '**/content/**';
const isLateNotice = (text) => /has not arrived yet/.test(text);

async function throttle(device, megabits, latencyMs) {
  const bytesPerSecond = (megabits * 1e6) / 8;
  await device.devTools.send('Network.enable');
  await device.devTools.send('Network.emulateNetworkConditions', {
    offline: false, latency: latencyMs, downloadThroughput: bytesPerSecond, uploadThroughput: bytesPerSecond,
  });
}

// The pieces of the bank with their pictures, so that a piece drawn empty would show.
async function awaitPiecesWithPictures(device) {
  await device.until('pictures on the pieces', async () => {
    const pieces = await device.all('BankItem');
    return pieces.length > 0 && pieces.every((piece) => piece.children.some((child) => child.picture));
  });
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
  await enterFirstScene(device);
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
