// The page's fetching of the later files, against a local server whose answers each test holds back or lets go.
import assert from 'node:assert/strict';
import http from 'node:http';
import test from 'node:test';
import { setTimeout as sleep } from 'node:timers/promises';
import { LateFiles } from '../../src/engine/platform/web/page/LateFiles.js';

// Each path answers only when its test says: `responseTo(path)` is the answer, once the page has asked.
async function serveHeld(t) {
  const responses = new Map();
  const responseTo = (path) => {
    if (!responses.has(path)) {
      let resolve;
      responses.set(path, Object.assign(new Promise((done) => (resolve = done)), { resolve }));
    }
    return responses.get(path);
  };
  const server = http.createServer((request, response) => responseTo(request.url.slice(1)).resolve(response));
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  t.after(() => server.closeAllConnections() || server.close());
  return {
    folder: new URL(`http://127.0.0.1:${server.address().port}/`),
    responseTo,
  };
}

// The files as they arrive, and the page's warnings.
function watch(t) {
  const arrived = new Map();
  const warnings = [];
  t.mock.method(console, 'warn', (text) => warnings.push(text));
  return { arrived, warnings, write: (path, bytes) => arrived.set(path, bytes) };
}

async function until(condition) {
  while (!condition()) await sleep(10);
}

test('a file asked for while the game already waits gets the whole wait of its own', async (t) => {
  const { folder, responseTo } = await serveHeld(t);
  const { arrived, warnings, write } = watch(t);
  const waitMs = 1000;
  const files = new LateFiles({ 'early.png': 3, 'late.png': 4 }, folder, write, { waitMs, patienceMs: 60_000 });

  // The early file never comes. The late one is asked for halfway through its wait, and its answer begins only once
  // the early one has been given up.
  files.awaits('early.png');
  await sleep(waitMs / 2);
  files.awaits('late.png');
  await until(() => warnings.length > 0);
  assert.match(warnings[0], /^early\.png could not be downloaded/);
  (await responseTo('late.png')).end('late');

  await until(() => arrived.has('late.png') || warnings.length > 1);
  assert.deepEqual(warnings.slice(1), []);
  assert.equal(Buffer.from(arrived.get('late.png')).toString(), 'late');
  assert.equal(files.arrivedShare(), 1);
});

test('what is coming in or waiting its turn when the wait for it ends still comes, though the game goes on', async (t) => {
  const { folder, responseTo } = await serveHeld(t);
  const { arrived, warnings, write } = watch(t);
  // As many as the page fetches at once, each of which has begun to come, and one that waits for its turn behind them.
  const slow = Array.from({ length: 6 }, (_, i) => `slow-${i}.png`);
  const sizes = { ...Object.fromEntries(slow.map((path) => [path, 8])), 'queued.png': 2, 'next.png': 2 };
  const files = new LateFiles(sizes, folder, write, { waitMs: 300, patienceMs: 60_000 });

  [...slow, 'queued.png'].forEach((path) => files.awaits(path));
  const answers = await Promise.all(slow.map(responseTo));
  answers.forEach((answer) => answer.writeHead(200, { 'content-length': 8 }).write('half'));
  await until(() => files.arrivedShare() === 1);
  assert.ok(files.awaits('queued.png') && slow.every((path) => files.awaits(path)));

  answers.forEach((answer) => answer.end('left'));
  (await responseTo('queued.png')).end('ok');
  await until(() => [...slow, 'queued.png'].every((path) => arrived.has(path)) || warnings.length > 0);
  assert.deepEqual(warnings, []);
  assert.deepEqual(slow.map((path) => Buffer.from(arrived.get(path)).toString()), slow.map(() => 'halfleft'));
  // What the game waits for next is counted without them.
  files.awaits('next.png');
  assert.equal(files.arrivedShare(), 0);
  (await responseTo('next.png')).end('ok');
  await until(() => arrived.has('next.png') || warnings.length > 0);
  assert.deepEqual([files.arrivedShare(), warnings], [1, []]);
});
