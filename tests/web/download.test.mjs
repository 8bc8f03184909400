// The page's reading of one answer, against answers made in the test.
import assert from 'node:assert/strict';
import test from 'node:test';
import { setTimeout as sleep } from 'node:timers/promises';
import { download, downloadAll } from '../../src/engine/platform/web/page/download.js';
import { endsWithin } from './bound.mjs';

endsWithin(30_000);

// An answer that brings these pieces and then stays open, and says whether the reader hung up.
function answer(pieces) {
  const answered = { isCancelled: false };
  const body = new ReadableStream({
    pull(controller) {
      if (pieces.length) controller.enqueue(new Uint8Array(pieces.shift()));
    },
    cancel() {
      answered.isCancelled = true;
    },
  });
  answered.response = new Response(body);
  return answered;
}

test('an answer longer than its file is refused, and its connection let go', async () => {
  const answered = answer([[1, 2], [3, 4]]);
  await assert.rejects(download(3, answered.response, () => {}), /more than 3 bytes/);
  assert.ok(answered.isCancelled);
});

test('an answer of the right length is the file, heard piece by piece', async () => {
  const pieces = [];
  const ended = new Response(new Uint8Array([5, 6, 7]));
  assert.deepEqual([...(await download(3, ended, (count) => pieces.push(count)))], [5, 6, 7]);
  assert.deepEqual(pieces, [3]);
});

// An answer that brings a byte after each of the pauses, and then ends, or stays open if told.
function pacedAnswer(pausesMs, { staysOpen = false } = {}) {
  return new Response(new ReadableStream({
    async pull(controller) {
      if (pausesMs.length === 0) return staysOpen ? new Promise(() => {}) : controller.close();
      await sleep(pausesMs.shift());
      controller.enqueue(new Uint8Array([1]));
    },
  }));
}

test('the files before the start are given up together only once all of them have gone silent', async () => {
  const patienceMs = 200;
  const stop = new AbortController();
  // Each pauses for longer than the patience, but one or the other brings a byte more often until both have come.
  const files = downloadAll({ a: 3, b: 3, c: 2 }, {
    a: pacedAnswer([20, 250, 250]),
    b: pacedAnswer([140, 250, 250]),
    c: pacedAnswer([20, 20], { staysOpen: true }),
  }, stop, () => {}, patienceMs);
  assert.deepEqual([...(await files.get('a'))], [1, 1, 1]);
  assert.deepEqual([...(await files.get('b'))], [1, 1, 1]);
  assert.ok(!stop.signal.aborted);
  // Then only the one that stays open is left, and it says nothing more.
  const deadline = Date.now() + 10_000;
  while (!stop.signal.aborted && Date.now() < deadline) await sleep(10);
  assert.match(String(stop.signal.reason?.message), /nothing came for 200 ms/);
});
