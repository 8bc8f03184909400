// The server of `make run-web`, which chooses among a file's compressed copies by what the browser accepts.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import net from 'node:net';
import os from 'node:os';
import path from 'node:path';
import test from 'node:test';
import { setTimeout as sleep } from 'node:timers/promises';
import v8 from 'node:v8';
import vm from 'node:vm';
import { Worker } from 'node:worker_threads';
import zlib from 'node:zlib';
import { serve } from '../../tools/web/server.mjs';
import { endsWithin } from './bound.mjs';

endsWithin(60_000);

// An empty folder, removed when the test ends.
function temporaryFolder(t, prefix) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), prefix));
  t.after(() => fs.rmSync(folder, { recursive: true, force: true }));
  return folder;
}

// A folder of its own for the site, served on the loopback address until the test ends.
async function serveSite(t, files) {
  const folder = temporaryFolder(t, 'site-');
  for (const [name, text] of Object.entries(files)) {
    fs.mkdirSync(path.dirname(path.join(folder, name)), { recursive: true });
    fs.writeFileSync(path.join(folder, name), text);
  }
  const server = await serve(folder, 0, '127.0.0.1');
  t.after(() => {
    server.close();
    server.closeAllConnections();
  });
  return { folder, address: `http://127.0.0.1:${server.address().port}` };
}

// One connection to the server, whose answers are read only as far as the test asks, so that it can stop reading.
function connect(address) {
  const socket = net.connect(new URL(address).port, '127.0.0.1');
  const chunks = socket[Symbol.asyncIterator]();
  let rest = Buffer.alloc(0);
  // Whether more came before the connection ended.
  const more = async () => {
    const { value, done } = await chunks.next();
    if (!done) rest = Buffer.concat([rest, value]);
    return !done;
  };
  return {
    socket,
    ask: (wanted, method = 'GET') => socket.write(`${method} ${wanted} HTTP/1.1\r\nHost: here\r\n\r\n`),
    // Once the first bytes of an answer have come.
    started: async () => rest.length > 0 || more(),
    // The next answer's status line and its headers, by lower-case name.
    async head() {
      while (!rest.includes('\r\n\r\n')) assert.ok(await more(), 'the connection ended before the answer');
      const [status, ...lines] = rest.subarray(0, rest.indexOf('\r\n\r\n')).toString('latin1').split('\r\n');
      rest = rest.subarray(rest.indexOf('\r\n\r\n') + 4);
      const headers = Object.fromEntries(lines.map((line) => [line.slice(0, line.indexOf(':')).toLowerCase(),
        line.slice(line.indexOf(':') + 1).trim()]));
      // Whatever stands in the place of a status line is shown only in part.
      return { status: status.slice(0, 64), headers };
    },
    // The body of the next answer, as far as its length or the end of the connection: how many bytes came, and
    // the first few as text.
    async body(length) {
      let count = 0;
      let start = '';
      for (;;) {
        const taken = rest.subarray(0, length - count);
        start += taken.subarray(0, Math.max(0, 64 - start.length)).toString('latin1');
        count += taken.length;
        rest = rest.subarray(taken.length);
        if (count === length || !await more()) return { count, start };
      }
    },
  };
}

// The bytes that buffers hold, less those that nothing uses any more: a buffer that has been sent counts until it is
// collected, which happens sooner or later as the machine is idle or busy.
v8.setFlagsFromString('--expose-gc');
const collect = vm.runInNewContext('gc');
function buffersHeld() {
  collect();
  return process.memoryUsage().arrayBuffers;
}

// A figure once it has stopped growing by `noise` or more for a while, or has passed the bound.
async function settled(measure, bound, noise = 256e3) {
  for (let figure = measure(), still = 0; ; ) {
    if (still === 5 || figure >= bound) return figure;
    await sleep(100);
    const next = measure();
    still = next - figure < noise ? still + 1 : 0;
    figure = next;
  }
}

test('a file comes compressed only in an encoding that the request accepts, and says so', {
  timeout: 10_000,
}, async (t) => {
  const text = 'console.log("hello");\n'.repeat(50);
  const { address } = await serveSite(t, {
    'main.js': text, 'main.js.br': zlib.brotliCompressSync(text), 'main.js.gz': zlib.gzipSync(text),
  });

  const cases = [
    ['gzip, deflate, br', 'br'],
    ['gzip', 'gzip'],
    ['BR;q=1, gzip;q=0.5', 'br'],
    ['br;q=0, gzip', 'gzip'],
    ['br;q=0.0, gzip; q=0', null],
    ['', null],
  ];
  for (const [accepted, encoding] of cases) {
    const response = await fetch(`${address}/main.js`, {
      headers: { 'accept-encoding': accepted },
    });
    assert.equal(response.headers.get('content-encoding'), encoding, accepted);
    assert.equal(response.headers.get('content-type'), 'text/javascript', accepted);
    assert.equal(response.headers.get('vary'), 'accept-encoding', accepted);
    // fetch undoes the encoding that the answer names, so a copy sent under the wrong name would not read back.
    assert.equal(await response.text(), text, accepted);
  }
});

test('only what really lies inside the site is served, wherever a link leads', { timeout: 10_000 }, async (t) => {
  const outside = temporaryFolder(t, 'outside-');
  fs.writeFileSync(path.join(outside, 'secret.txt'), 'secret');
  const { folder, address } = await serveSite(t, { 'index.html': 'page', 'main.js': 'plain', 'inner/own.txt': 'own' });
  // A folder beside the site whose name begins with the site's.
  fs.mkdirSync(`${folder}2`);
  t.after(() => fs.rmSync(`${folder}2`, { recursive: true, force: true }));
  fs.writeFileSync(`${folder}2/secret.txt`, 'secret');
  fs.symlinkSync(path.join(outside, 'secret.txt'), path.join(folder, 'x'));
  fs.symlinkSync(outside, path.join(folder, 'out'));
  fs.symlinkSync(path.join(outside, 'secret.txt'), path.join(folder, 'main.js.gz'));
  fs.symlinkSync(`${folder}2/secret.txt`, path.join(folder, 'beside.txt'));
  fs.symlinkSync(path.join(folder, 'inner/own.txt'), path.join(folder, 'near.txt'));
  fs.symlinkSync(path.join(folder, 'inner'), path.join(folder, 'alias'));
  // A pipe that nobody writes to, which would hold up whoever waited to open it.
  execFileSync('mkfifo', [path.join(folder, 'pipe')]);

  const cases = [
    ['/x', 404, 'Not found'],
    ['/out/secret.txt', 404, 'Not found'],
    ['/out/', 404, 'Not found'],
    ['/beside.txt', 404, 'Not found'],
    ['/..%2f..%2fetc%2fpasswd', 404, 'Not found'],
    ['/main.js', 200, 'plain'],
    ['/near.txt', 200, 'own'],
    ['/alias/own.txt', 200, 'own'],
    ['/', 200, 'page'],
    ['/inner', 404, 'Not found'],
    ['/pipe', 404, 'Not found'],
  ];
  for (const [wanted, status, text] of cases) {
    const response = await fetch(address + wanted, { headers: { 'accept-encoding': 'gzip' } });
    assert.deepEqual([response.status, await response.text()], [status, text], wanted);
  }

  // A site that is itself reached through a link is served all the same.
  fs.symlinkSync(folder, `${folder}-link`);
  t.after(() => fs.rmSync(`${folder}-link`));
  const server = await serve(`${folder}-link`, 0, '127.0.0.1');
  t.after(() => {
    server.close();
    server.closeAllConnections();
  });
  const response = await fetch(`http://127.0.0.1:${server.address().port}/near.txt`);
  assert.equal(await response.text(), 'own');
});

test('a folder swapped back and forth for a link out of the site never lets the outside through', {
  timeout: 30_000,
}, async (t) => {
  const outside = temporaryFolder(t, 'outside-');
  fs.writeFileSync(path.join(outside, 'page.txt'), 'outside');
  const { folder, address } = await serveSite(t, { 'swapped/page.txt': 'inside' });
  fs.symlinkSync(outside, path.join(folder, 'link'));
  // Another thread swaps them as fast as it can, so that the swaps fall between the server's steps.
  const stop = new Int32Array(new SharedArrayBuffer(4));
  const swapper = new Worker(`
    const fs = require('node:fs');
    const { workerData: { folder, stop } } = require('node:worker_threads');
    const [swapped, kept, link] = ['swapped', 'kept', 'link'].map((name) => folder + '/' + name);
    for (const until = Date.now() + 20000; !Atomics.load(stop, 0) && Date.now() < until;) {
      fs.renameSync(swapped, kept);
      fs.renameSync(link, swapped);
      fs.renameSync(swapped, link);
      fs.renameSync(kept, swapped);
    }`, { eval: true, workerData: { folder, stop } });
  let failure;
  const stopped = new Promise((resolve) => swapper.on('error', (error) => (failure = error)).on('exit', resolve));

  const answers = {};
  try {
    for (let asked = 0, until = Date.now() + 10_000; asked < 2000 && Date.now() < until; asked += 8) {
      const texts = await Promise.all(Array.from({ length: 8 },
        () => fetch(`${address}/swapped/page.txt`).then((response) => response.text())));
      for (const text of texts) answers[text] = (answers[text] ?? 0) + 1;
    }
  } finally {
    Atomics.store(stop, 0, 1);
    await stopped;
  }
  assert.ifError(failure);
  // Some came from inside the site, so the swaps did not keep the file away throughout.
  assert.ok(answers.inside > 0 && !answers.outside, JSON.stringify(answers));
});

test('a file is got, or its headers alone, and any other method is refused', { timeout: 10_000 }, async (t) => {
  const { address } = await serveSite(t, { 'main.js': 'plain' });
  const cases = [
    ['GET', 200, null, 'plain'],
    ['DELETE', 405, 'GET, HEAD', ''],
    ['POST', 405, 'GET, HEAD', ''],
    ['PUT', 405, 'GET, HEAD', ''],
    ['OPTIONS', 405, 'GET, HEAD', ''],
  ];
  for (const [method, status, allowed, text] of cases) {
    const response = await fetch(`${address}/main.js`, { method });
    const got = [response.status, response.headers.get('allow'), await response.text()];
    assert.deepEqual(got, [status, allowed, text], method);
  }

  // The headers of a HEAD announce the file's length, but no body follows them before the next answer.
  const connection = connect(address);
  t.after(() => connection.socket.destroy());
  connection.ask('/main.js', 'HEAD');
  connection.ask('/main.js');
  const head = await connection.head();
  assert.deepEqual([head.status, head.headers['content-length']], ['HTTP/1.1 200 OK', '5']);
  const got = await connection.head();
  assert.deepEqual([got.status, await connection.body(5)], ['HTTP/1.1 200 OK', { count: 5, start: 'plain' }]);
});

test('a file that grows or shrinks while it is sent leaves its connection sound', { timeout: 20_000 }, async (t) => {
  // Larger than what the connection's buffers hold, so that the server is still reading when it changes.
  const size = 64e6;
  const { folder, address } = await serveSite(t, { 'small.txt': 'small' });
  const file = path.join(folder, 'large.bin');
  // Sparse, so that it costs the disk nothing, and changed once its first bytes have come.
  async function askChanged(change) {
    fs.writeFileSync(file, '');
    fs.truncateSync(file, size);
    const connection = connect(address);
    t.after(() => connection.socket.destroy());
    connection.ask('/large.bin');
    await connection.started();
    change();
    const { headers } = await connection.head();
    assert.equal(headers['content-length'], String(size));
    return connection;
  }

  // What it gains is not sent.
  const grown = await askChanged(() => fs.appendFileSync(file, Buffer.alloc(3e6, 'x')));
  assert.equal((await grown.body(size)).count, size);
  grown.ask('/small.txt');
  const next = await grown.head();
  assert.deepEqual([next.status, await grown.body(5)], ['HTTP/1.1 200 OK', { count: 5, start: 'small' }]);

  // What it lost cannot be sent, so the connection is let go. Were it kept, the answer to the next request on it
  // would be taken for the rest of this one.
  const shrunk = await askChanged(() => fs.truncateSync(file, size / 2));
  shrunk.ask('/small.txt');
  const { count } = await shrunk.body(size);
  assert.ok(count <= size / 2, `${count} bytes`);
});

test('a request whose handling fails ends alone, and the server goes on serving', { timeout: 10_000 }, async (t) => {
  const { folder, address } = await serveSite(t, { 'main.js': 'plain', 'inner/own.txt': 'own' });
  // Closing a file fails, as it may on a disk that has gone away.
  const open = fs.promises.open;
  t.after(() => (fs.promises.open = open));
  fs.promises.open = async (...how) => {
    const handle = await open(...how);
    const close = handle.close;
    handle.close = async () => {
      await close();
      throw new Error('the disk has gone away');
    };
    return handle;
  };

  // A folder is opened before it is refused; a file is sent whole before it is closed.
  const folderAnswer = await fetch(`${address}/inner`);
  assert.deepEqual([folderAnswer.status, await folderAnswer.text()], [500, 'Server error']);
  const fileAnswer = await fetch(`${address}/main.js`);
  assert.deepEqual([fileAnswer.status, await fileAnswer.text()], [200, 'plain']);

  fs.promises.open = open;
  const later = await fetch(`${address}/inner/own.txt`);
  assert.deepEqual([later.status, await later.text()], [200, 'own']);
});

test('readers that stop reading leave the server holding little of the file', { timeout: 30_000 }, async (t) => {
  const size = 16e6;
  const readers = 8;
  const { folder, address } = await serveSite(t, {});
  // Sparse, so that it costs the disk nothing.
  fs.writeFileSync(path.join(folder, 'large.bin'), '');
  fs.truncateSync(path.join(folder, 'large.bin'), size);
  const before = buffersHeld();
  const connections = Array.from({ length: readers }, () => connect(address));
  t.after(() => connections.forEach((connection) => connection.socket.destroy()));
  connections.forEach((connection) => connection.ask('/large.bin'));
  await Promise.all(connections.map((connection) => connection.started()));
  // Measured once the server has sent what the connections take, not at the first byte: a server that reads on
  // whatever they take grows until it holds each file whole.
  const held = await settled(() => buffersHeld() - before, readers * size / 2);
  assert.ok(held < size, `${held} bytes`);
});

test('connections that ask far ahead of what they read hold a file each, and others are answered meanwhile', {
  timeout: 20_000, skip: !fs.existsSync('/proc/self/fd') && 'the open files are counted in /proc',
}, async (t) => {
  const size = 16e6;
  const { folder, address } = await serveSite(t, { 'small.txt': 'small' });
  const file = path.join(folder, 'large.bin');
  fs.writeFileSync(file, '');
  fs.truncateSync(file, size);
  // How many times the server, which runs in this process, has the large file open.
  const names = (fd) => {
    try {
      return fs.readlinkSync(`/proc/self/fd/${fd}`);
    } catch {
      return undefined; // closed meanwhile
    }
  };
  const opened = () => fs.readdirSync('/proc/self/fd').filter((fd) => names(fd) === file).length;

  // Each asks for the file many times over at once, and stops reading after the first bytes.
  const greedy = Array.from({ length: 4 }, () => connect(address));
  t.after(() => greedy.forEach((connection) => connection.socket.destroy()));
  for (const connection of greedy) connection.socket.write(`GET /large.bin HTTP/1.1\r\nHost: here\r\n\r\n`.repeat(50));
  await Promise.all(greedy.map((connection) => connection.started()));
  const held = await settled(opened, greedy.length + 1, 1);
  assert.ok(held <= greedy.length, `open ${held} times`);
  const answer = await fetch(`${address}/small.txt`);
  assert.deepEqual([answer.status, await answer.text()], [200, 'small']);

  // One that asks further ahead still is let go, before the answers that it asked for.
  const flood = connect(address);
  t.after(() => flood.socket.destroy());
  flood.socket.write(`GET /large.bin HTTP/1.1\r\nHost: here\r\n\r\n`.repeat(5000));
  const end = await flood.body(Infinity).then(() => 'closed', (error) => error.code);
  assert.match(end, /^(closed|ECONNRESET)$/);
  const later = await fetch(`${address}/small.txt`);
  assert.deepEqual([later.status, await later.text()], [200, 'small']);
});
