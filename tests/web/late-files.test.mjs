// The page's fetching of the later files, against a local server whose answers each test holds back or lets go.
import assert from 'node:assert/strict';
import http from 'node:http';
import test from 'node:test';
import { setTimeout as sleep } from 'node:timers/promises';
import { LateFiles } from '../../src/engine/platform/web/page/LateFiles.js';
import { endsWithin } from './bound.mjs';

endsWithin(60_000);

// Each path answers only when its test says: `responseTo(path, nth)` is the answer to the page's `nth` request for it
// (the first unless told), once the page has asked.
async function serveHeld(t) {
  const responses = new Map();
  const asked = new Map();
  const responseTo = (path, nth = 0) => {
    const answers = responses.get(path) ?? responses.set(path, []).get(path);
    while (answers.length <= nth) {
      let resolve;
      answers.push(Object.assign(new Promise((done) => (resolve = done)), { resolve }));
    }
    return answers[nth];
  };
  const server = http.createServer((request, response) => {
    const path = request.url.slice(1);
    asked.set(path, (asked.get(path) ?? 0) + 1);
    responseTo(path, asked.get(path) - 1).resolve(response);
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  t.after(() => server.closeAllConnections() || server.close());
  return {
    folder: new URL(`http://127.0.0.1:${server.address().port}/`),
    responseTo: (path, nth = 0) => within(responseTo(path, nth), `request ${nth} for ${path}`),
    askedFor: (path) => asked.get(path) ?? 0,
  };
}

// A fault fails the test in seconds rather than holding it up.
const patienceMs = 10_000;

function within(promise, what) {
  let timer;
  const late = new Promise((resolve, reject) => {
    timer = setTimeout(() => reject(new Error(`waited in vain for ${what}`)), patienceMs);
  });
  return Promise.race([promise, late]).finally(() => clearTimeout(timer));
}

async function until(what, condition) {
  for (const deadline = Date.now() + patienceMs; !condition(); await sleep(10))
    if (Date.now() > deadline) assert.fail(`waited in vain for ${what}`);
}

// The files as they arrive, and the page's warnings. `lateFiles` makes the files of a test, which stops them when it ends,
// so that nothing of them reaches the next.
function watch(t) {
  const arrived = new Map();
  const warnings = [];
  t.mock.method(console, 'warn', (text) => warnings.push(text));
  const write = (path, bytes) => arrived.set(path, bytes);
  const lateFiles = (sizes, folder, times) => {
    const files = new LateFiles(sizes, folder, write, times);
    t.after(() => files.stop());
    return files;
  };
  return { arrived, warnings, lateFiles };
}

test('a file asked for while the game already waits gets the whole wait of its own', async (t) => {
  const { folder, responseTo } = await serveHeld(t);
  const { arrived, warnings, lateFiles } = watch(t);
  const waitMs = 1000;
  const files = lateFiles({ 'early.png': 3, 'late.png': 4 }, folder, { waitMs, patienceMs: 60_000 });

  // The early file never comes. The late one is asked for halfway through its wait, and its answer begins only once
  // the early one has been given up.
  files.awaits('early.png');
  await sleep(waitMs / 2);
  files.awaits('late.png');
  await until('the early file to be given up', () => warnings.length > 0);
  assert.match(warnings[0], /^early\.png could not be downloaded/);
  (await responseTo('late.png')).end('late');

  await until('the late file', () => arrived.has('late.png') || warnings.length > 1);
  assert.deepEqual(warnings.slice(1), []);
  assert.equal(Buffer.from(arrived.get('late.png')).toString(), 'late');
  assert.equal(files.arrivedShare(), 1);
});

// As many as the page fetches at once, each of which has begun to come and goes on slowly. Each answer says whether
// the page cut it off.
const slow = Array.from({ length: 6 }, (_, i) => `slow-${i}.png`);

async function beginSlowly(files, responseTo) {
  slow.forEach((path) => files.awaits(path));
  const answers = await Promise.all(slow.map((path) => responseTo(path)));
  for (const answer of answers) {
    answer.on('close', () => (answer.isCut = !answer.writableFinished));
    answer.writeHead(200, { 'content-length': 8 }).write('half');
  }
  return answers;
}

// Each slow file not yet ended comes whole: the rest of it, or all of it for one that was cut off and is asked for
// again.
async function endSlowly(answers, responseTo) {
  const again = answers.map((answer, i) => answer.isCut && responseTo(slow[i], 1));
  answers.forEach((answer) => answer.isCut || answer.writableEnded || answer.end('left'));
  for (const answer of again) if (answer) (await answer).end('halfleft');
}

test('what is coming in or waiting its turn when the wait for it ends is awaited no longer, but still comes', async (t) => {
  const { folder, responseTo } = await serveHeld(t);
  const { arrived, warnings, lateFiles } = watch(t);
  const sizes = { ...Object.fromEntries(slow.map((path) => [path, 8])), 'queued.png': 2, 'next.png': 2 };
  const files = lateFiles(sizes, folder, { waitMs: 300, patienceMs: 60_000 });

  // The queued one waits for its turn behind the slow ones, and gets it as the wait for them ends.
  const answers = await beginSlowly(files, responseTo);
  files.awaits('queued.png');
  await until('the end of the wait', () => files.arrivedShare() === 1);
  assert.ok(![...slow, 'queued.png'].some((path) => files.awaits(path)));
  assert.ok([...slow, 'queued.png'].every((path) => files.comes(path)));

  (await responseTo('queued.png')).end('ok');
  await endSlowly(answers, responseTo);
  await until('the slow files', () => [...slow, 'queued.png'].every((path) => arrived.has(path)) || warnings.length > 0);
  assert.deepEqual(warnings, []);
  assert.deepEqual(slow.map((path) => Buffer.from(arrived.get(path)).toString()), slow.map(() => 'halfleft'));
  assert.ok(!files.comes('queued.png'));
  // What the game waits for next is counted without them.
  files.awaits('next.png');
  assert.equal(files.arrivedShare(), 0);
  (await responseTo('next.png')).end('ok');
  await until('the next file', () => arrived.has('next.png') || warnings.length > 0);
  assert.deepEqual([files.arrivedShare(), warnings], [1, []]);
});

test('a file that the game waits for takes the connection of one that nobody waits for any more', async (t) => {
  const { folder, responseTo } = await serveHeld(t);
  const { arrived, warnings, lateFiles } = watch(t);
  const sizes = { ...Object.fromEntries(slow.map((path) => [path, 8])), 'wanted.png': 2 };
  const files = lateFiles(sizes, folder, { waitMs: 300, patienceMs: 60_000 });
  const answers = await beginSlowly(files, responseTo);
  // One of those with the least come makes way, and the others go on.
  answers[2].write('!');
  await until('the end of the wait for the slow files', () => files.arrivedShare() === 1);

  assert.ok(files.awaits('wanted.png'));
  (await responseTo('wanted.png')).end('ok');
  await until('the wanted file', () => arrived.has('wanted.png') || warnings.length > 0);
  assert.deepEqual(warnings, []);
  assert.deepEqual(answers.map((answer) => Boolean(answer.isCut)).filter(Boolean), [true]);
  assert.ok(!answers[2].isCut);

  // The one that made way is asked for again once there is room, and comes whole.
  answers[2].end('lef');
  await endSlowly(answers, responseTo);
  await until('every slow file', () => slow.every((path) => arrived.has(path)) || warnings.length > 0);
  assert.deepEqual(warnings, []);
  assert.ok(slow.every((path) => arrived.get(path).length === 8));
});

test('a wait of the game\'s own ends as a whole, and what it waited for before is not waited for in it', async (t) => {
  const { folder, responseTo } = await serveHeld(t);
  const { arrived, warnings, lateFiles } = watch(t);
  const waitMs = 600;
  const sizes = { 'before.png': 2, 'first.png': 2, 'second.png': 2, 'after.png': 2, 'next.png': 2 };
  const files = lateFiles(sizes, folder, { waitMs, patienceMs: 60_000 });
  files.awaits('before.png');
  const before = (await responseTo('before.png')).writeHead(200, { 'content-length': 2 });
  before.write('b');
  assert.equal(files.arrivedShare(), 0);

  files.beginWait();
  assert.equal(files.arrivedShare(), 1);
  // The first never comes. The second, needed late, would have a while of its own left when the first is given up.
  assert.ok(files.need('first.png'));
  await sleep(waitMs * 0.7);
  assert.ok(files.need('second.png'));
  await until('the first to be given up', () => warnings.length > 0);
  assert.match(warnings[0], /^first\.png could not be downloaded/);
  assert.ok(!files.need('second.png') && !files.awaits('second.png') && files.comes('second.png'));
  assert.equal(files.arrivedShare(), 1);
  // Nor is what is needed after the end awaited, though it is fetched.
  assert.ok(!files.need('after.png') && !files.awaits('after.png') && files.comes('after.png'));

  before.end('e');
  (await responseTo('second.png')).end('ok');
  (await responseTo('after.png')).end('ok');
  await until('the files', () => ['before.png', 'second.png', 'after.png'].every((path) => arrived.has(path)));
  // Once the wait is over, each file asked for is awaited on its own again.
  files.endWait();
  assert.ok(files.awaits('next.png'));
  (await responseTo('next.png')).end('ok');
  await until('the next file', () => arrived.has('next.png'));
  assert.deepEqual(warnings.slice(1), []);
});

test('what the pages before asked for is not given up when a wait of the game\'s own begins', async (t) => {
  const { folder, responseTo } = await serveHeld(t);
  const { arrived, warnings, lateFiles } = watch(t);
  const waitMs = 600;
  const sizes = { 'refused.png': 2, 'silent.png': 2 };
  const files = lateFiles(sizes, folder, { waitMs, patienceMs: 60_000, retryPausesMs: [waitMs] });
  // One was refused once and waits to be asked for again; the other has said nothing for half the wait.
  files.awaits('refused.png');
  files.awaits('silent.png');
  (await responseTo('refused.png')).writeHead(503).end();
  const silent = await responseTo('silent.png');
  await sleep(waitMs * 0.6);

  files.beginWait();
  assert.equal(files.arrivedShare(), 1);
  assert.ok(files.comes('refused.png') && files.comes('silent.png'));
  silent.end('ok');
  (await responseTo('refused.png', 1)).end('ok');
  await until('both files', () => (arrived.has('refused.png') && arrived.has('silent.png')) || warnings.length > 0);
  assert.deepEqual(warnings, []);
  files.endWait();
});

test('in a wait of the game\'s own only what it needs holds it up, and what else is asked for comes after that', async (t) => {
  const { folder, responseTo, askedFor } = await serveHeld(t);
  const { arrived, warnings, lateFiles } = watch(t);
  const files = lateFiles({ 'piece.png': 2, 'shown.png': 2 }, folder, { waitMs: 10_000, patienceMs: 60_000 });
  files.beginWait();
  // The puzzle needs its piece, and the loading screen asks for a picture of its own, which nobody waits for.
  assert.ok(files.need('piece.png'));
  assert.ok(!files.awaits('shown.png') && files.comes('shown.png'));
  assert.equal(files.arrivedShare(), 0);
  const piece = await responseTo('piece.png');
  await sleep(50);
  assert.equal(askedFor('shown.png'), 0);
  piece.end('ok');
  await until('the piece', () => arrived.has('piece.png') || warnings.length > 0);
  assert.equal(files.arrivedShare(), 1);

  // The other picture is fetched now.
  (await responseTo('shown.png')).end('ok');
  await until('the other picture', () => arrived.has('shown.png') || warnings.length > 0);
  assert.deepEqual(warnings, []);
  files.endWait();
});

// Two ways to be given up, and two ways to be asked for again: by the page that follows the wait, and by the next wait.
const givenUp = [
  {
    way: 'refused twice, and asked for again by a later page',
    times: { waitMs: 10_000, patienceMs: 60_000, retryPausesMs: [10] },
    async fail(responseTo) {
      for (const nth of [0, 1]) (await responseTo('picture.png', nth)).writeHead(503).end();
    },
    askAgain: (files) => files.endWait() ?? files.awaits('picture.png'),
  },
  {
    way: 'silent through a whole wait, and needed again by the next wait',
    times: { waitMs: 400, patienceMs: 60_000 },
    fail: async (responseTo) => await responseTo('picture.png'),
    askAgain: (files) => files.beginWait() ?? files.need('picture.png'),
  },
];

for (const { way, times, fail, askAgain } of givenUp) {
  test(`a file given up when ${way}, is fetched then, and only once however often it is asked for`, async (t) => {
    const { folder, responseTo, askedFor } = await serveHeld(t);
    const { arrived, warnings, lateFiles } = watch(t);
    const files = lateFiles({ 'picture.png': 2 }, folder, times);
    files.beginWait();
    assert.ok(files.need('picture.png'));
    await fail(responseTo);
    await until('the picture to be given up', () => warnings.length > 0);
    assert.match(warnings[0], /^picture\.png could not be downloaded/);

    // As a picture drawn in every frame would.
    const asked = askedFor('picture.png');
    for (let frame = 0; frame < 20; ++frame, await sleep(10))
      assert.ok(!files.need('picture.png') && !files.awaits('picture.png') && !files.comes('picture.png'));
    assert.equal(askedFor('picture.png'), asked);

    assert.ok(askAgain(files));
    for (let frame = 0; frame < 20; ++frame) files.awaits('picture.png');
    (await responseTo('picture.png', asked)).end('ok');
    await until('the picture', () => arrived.has('picture.png') || warnings.length > 1);
    assert.deepEqual([askedFor('picture.png'), warnings.length, files.arrivedShare()], [asked + 1, 1, 1]);
    files.endWait();
  });
}

test('a file whose last try ends only after its wait is fetched again when the next wait needs it', async (t) => {
  const { folder, responseTo, askedFor } = await serveHeld(t);
  const { arrived, warnings, lateFiles } = watch(t);
  const files = lateFiles({ 'picture.png': 4 }, folder, { waitMs: 300, patienceMs: 60_000 });
  files.beginWait();
  assert.ok(files.need('picture.png'));
  // It is coming in when the wait ends, and is cut off once the next wait has begun.
  const first = (await responseTo('picture.png')).writeHead(200, { 'content-length': 4 });
  first.write('p');
  await until('the end of the wait', () => files.arrivedShare() === 1);
  files.endWait();
  files.beginWait();
  first.destroy();
  await until('the picture to be given up', () => warnings.length > 0);

  assert.ok(files.need('picture.png'));
  (await responseTo('picture.png', 1)).end('pict');
  await until('the picture', () => arrived.has('picture.png') || warnings.length > 1);
  assert.deepEqual([askedFor('picture.png'), warnings.length], [2, 1]);
  files.endWait();
});

test('a file still trickling from before a wait that needs it is fetched afresh, and one coming steadily is not', async (t) => {
  const { folder, responseTo } = await serveHeld(t);
  const { arrived, warnings, lateFiles } = watch(t);
  const waitMs = 600;
  const files = lateFiles({ 'stuck.png': 1000, 'steady.png': 4 }, folder, { waitMs, patienceMs: 60_000 });
  files.beginWait();
  files.need('stuck.png');
  files.need('steady.png');
  const answers = await Promise.all(['stuck.png', 'steady.png'].map((path) => responseTo(path)));
  // One has brought a byte of a thousand, the other most of its four.
  for (const [answer, size, part] of [[answers[0], 1000, 's'], [answers[1], 4, 'ste']]) {
    answer.on('close', () => (answer.isCut = !answer.writableFinished));
    answer.writeHead(200, { 'content-length': size }).write(part);
  }
  await until('the end of the wait', () => files.arrivedShare() === 1);
  files.endWait();

  // The network has recovered by the next wait.
  files.beginWait();
  assert.ok(files.need('stuck.png') && files.need('steady.png'));
  (await responseTo('stuck.png', 1)).end(Buffer.alloc(1000));
  answers[1].end('y');
  await until('both files', () => (arrived.has('stuck.png') && arrived.has('steady.png')) || warnings.length > 0);
  assert.deepEqual([warnings, answers.map((answer) => Boolean(answer.isCut))], [[], [true, false]]);
  files.endWait();
});

test('a file given up for its silence when its wait ends is not fetched again for the one that takes its place', async (t) => {
  const { folder, responseTo, askedFor } = await serveHeld(t);
  const { arrived, warnings, lateFiles } = watch(t);
  const waitMs = 400;
  const sizes = { ...Object.fromEntries(slow.map((path) => [path, 8])), 'queued.png': 2 };
  const files = lateFiles(sizes, folder, { waitMs, patienceMs: 60_000 });
  // Six that say nothing take every connection, and one more is awaited behind them once they have been tried for
  // more than half their wait.
  slow.forEach((path) => files.awaits(path));
  await Promise.all(slow.map((path) => responseTo(path)));
  await sleep(waitMs * 0.6);
  assert.ok(files.awaits('queued.png'));

  // As the first of them is given up, the queued one gets its connection.
  (await responseTo('queued.png')).end('ok');
  await until('the queued file', () => arrived.has('queued.png'));
  await until('the silent files to be given up', () => warnings.length === slow.length || askedFor(slow[0]) > 1);
  await sleep(100);
  assert.deepEqual(slow.map(askedFor), slow.map(() => 1));
  assert.deepEqual(warnings.map((text) => text.split(' ')[0]).sort(), slow);
});

test('a file given up during a pause before its next try is not tried early by that pause once asked for again', async (t) => {
  const { folder, responseTo, askedFor } = await serveHeld(t);
  const { warnings, lateFiles } = watch(t);
  const files = lateFiles({ 'picture.png': 2 }, folder, { waitMs: 600, patienceMs: 60_000, retryPausesMs: [1000] });
  // Refused, it is given up by the end of the wait while it pauses.
  files.beginWait();
  assert.ok(files.need('picture.png'));
  (await responseTo('picture.png')).writeHead(503).end();
  await until('the picture to be given up', () => warnings.length > 0);

  // Asked for again and refused again, it pauses anew, for longer than it is awaited.
  files.endWait();
  assert.ok(files.awaits('picture.png'));
  (await responseTo('picture.png', 1)).writeHead(503).end();
  await until('the picture to be given up again', () => warnings.length > 1 || askedFor('picture.png') > 2);
  assert.equal(askedFor('picture.png'), 2);
});

test('a file asked for just before a wait that needs it, whose answer has not begun, is not fetched afresh', async (t) => {
  const { folder, responseTo, askedFor } = await serveHeld(t);
  const { arrived, warnings, lateFiles } = watch(t);
  const files = lateFiles({ 'picture.png': 2 }, folder, { waitMs: 10_000, patienceMs: 60_000 });
  files.awaits('picture.png');
  const answer = await responseTo('picture.png');
  files.beginWait();
  assert.ok(files.need('picture.png'));
  answer.end('ok');
  await until('the picture', () => arrived.has('picture.png') || askedFor('picture.png') > 1);
  assert.deepEqual([askedFor('picture.png'), warnings], [1, []]);
  files.endWait();
});

test('once the files are stopped, a file asked for is not awaited, and nothing is reported of it', async (t) => {
  const { folder, responseTo } = await serveHeld(t);
  const { warnings, lateFiles } = watch(t);
  const waitMs = 300;
  const files = lateFiles({ 'picture.png': 2 }, folder, { waitMs, patienceMs: 60_000, retryPausesMs: [10_000] });
  // Refused once, it pauses before another try when a wait begins and the page goes.
  files.awaits('picture.png');
  (await responseTo('picture.png')).writeHead(503).end();
  await sleep(50);
  files.beginWait();
  files.stop();

  assert.ok(!files.awaits('picture.png') && !files.need('picture.png'));
  await sleep(waitMs * 1.5);
  assert.deepEqual(warnings, []);
});
