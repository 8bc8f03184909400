// The server of `make run-web`, which chooses among a file's compressed copies by what the browser accepts.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import test from 'node:test';
import zlib from 'node:zlib';
import { serve } from '../../tools/web/server.mjs';

test('a file comes compressed only in an encoding that the request accepts, and says so', async (t) => {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'site-'));
  t.after(() => fs.rmSync(folder, { recursive: true, force: true }));
  const text = 'console.log("hello");\n'.repeat(50);
  fs.writeFileSync(path.join(folder, 'main.js'), text);
  fs.writeFileSync(path.join(folder, 'main.js.br'), zlib.brotliCompressSync(text));
  fs.writeFileSync(path.join(folder, 'main.js.gz'), zlib.gzipSync(text));
  const server = await serve(folder, 0, '127.0.0.1');
  t.after(() => server.close());

  const cases = [
    ['gzip, deflate, br', 'br'],
    ['gzip', 'gzip'],
    ['BR;q=1, gzip;q=0.5', 'br'],
    ['br;q=0, gzip', 'gzip'],
    ['br;q=0.0, gzip; q=0', null],
    ['', null],
  ];
  for (const [accepted, encoding] of cases) {
    const response = await fetch(`http://127.0.0.1:${server.address().port}/main.js`, {
      headers: { 'accept-encoding': accepted },
    });
    assert.equal(response.headers.get('content-encoding'), encoding, accepted);
    assert.equal(response.headers.get('content-type'), 'text/javascript', accepted);
    assert.equal(response.headers.get('vary'), 'accept-encoding', accepted);
    // fetch undoes the encoding that the answer names, so a copy sent under the wrong name would not read back.
    assert.equal(await response.text(), text, accepted);
  }
});
