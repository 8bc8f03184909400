// The server of `make run-web`, which chooses among a file's compressed copies by what the browser accepts.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import net from 'node:net';
import os from 'node:os';
import path from 'node:path';
import test from 'node:test';
import zlib from 'node:zlib';
import { serve } from '../../tools/web/server.mjs';

// A folder of its own for the site, served on the loopback address until the test ends.
async function serveSite(t, files) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'site-'));
  t.after(() => fs.rmSync(folder, { recursive: true, force: true }));
  for (const [name, text] of Object.entries(files)) {
    fs.mkdirSync(path.dirname(path.join(folder, name)), { recursive: true });
    fs.writeFileSync(path.join(folder, name), text);
  }
  const server = await serve(folder, 0, '127.0.0.1');
  t.after(() => server.close());
  return { folder, address: `http://127.0.0.1:${server.address().port}` };
}

test('a file comes compressed only in an encoding that the request accepts, and says so', async (t) => {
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

test('only what really lies inside the site is served, wherever a symbolic link leads', async (t) => {
  const outside = fs.mkdtempSync(path.join(os.tmpdir(), 'outside-'));
  t.after(() => fs.rmSync(outside, { recursive: true, force: true }));
  fs.writeFileSync(path.join(outside, 'secret.txt'), 'secret');
  const { folder, address } = await serveSite(t, { 'index.html': 'page', 'main.js': 'plain', 'inner/own.txt': 'own' });
  fs.symlinkSync(path.join(outside, 'secret.txt'), path.join(folder, 'x'));
  fs.symlinkSync(outside, path.join(folder, 'out'));
  fs.symlinkSync(path.join(outside, 'secret.txt'), path.join(folder, 'main.js.gz'));
  fs.symlinkSync(path.join(folder, 'inner/own.txt'), path.join(folder, 'near.txt'));
  fs.symlinkSync(path.join(folder, 'inner'), path.join(folder, 'alias'));

  const cases = [
    ['/x', 404, 'Not found'],
    ['/out/secret.txt', 404, 'Not found'],
    ['/out/', 404, 'Not found'],
    ['/..%2f..%2fetc%2fpasswd', 404, 'Not found'],
    ['/main.js', 200, 'plain'],
    ['/near.txt', 200, 'own'],
    ['/alias/own.txt', 200, 'own'],
    ['/', 200, 'page'],
    ['/inner', 404, 'Not found'],
  ];
  for (const [wanted, status, text] of cases) {
    const response = await fetch(address + wanted, { headers: { 'accept-encoding': 'gzip' } });
    assert.deepEqual([response.status, await response.text()], [status, text], wanted);
  }

  // A site that is itself reached through a link is served all the same.
  fs.symlinkSync(folder, `${folder}-link`);
  t.after(() => fs.rmSync(`${folder}-link`));
  const server = await serve(`${folder}-link`, 0, '127.0.0.1');
  t.after(() => server.close());
  const response = await fetch(`http://127.0.0.1:${server.address().port}/near.txt`);
  assert.equal(await response.text(), 'own');
});

test('a reader that stops reading leaves the server holding little of the file', async (t) => {
  const size = 16e6;
  const readers = 8;
  const { folder, address } = await serveSite(t, {});
  // Sparse, so that it costs the disk nothing.
  fs.writeFileSync(path.join(folder, 'large.bin'), '');
  fs.truncateSync(path.join(folder, 'large.bin'), size);
  const { port } = new URL(address);
  const before = process.memoryUsage().arrayBuffers;
  const sockets = await Promise.all(Array.from({ length: readers }, () => new Promise((resolve, reject) => {
    const socket = net.connect(port, '127.0.0.1', () => socket.write('GET /large.bin HTTP/1.1\r\nHost: here\r\n\r\n'));
    socket.once('data', () => resolve(socket.pause())).on('error', reject);
  })));
  t.after(() => sockets.forEach((socket) => socket.destroy()));
  // Whoever reads the whole file at once holds all of it for each of them.
  assert.ok(process.memoryUsage().arrayBuffers - before < size, `${process.memoryUsage().arrayBuffers - before} bytes`);
});
