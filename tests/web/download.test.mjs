// The page's reading of one answer, against answers made in the test.
import assert from 'node:assert/strict';
import test from 'node:test';
import { download } from '../../src/engine/platform/web/page/download.js';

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
