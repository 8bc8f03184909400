// The scripts that stand in for the native build's cryptography and deflate, run in the browser.
import assert from 'node:assert/strict';
import { createHmac, generateKeyPairSync, randomBytes, sign } from 'node:crypto';
import fs from 'node:fs';
import test from 'node:test';
import { deflateRawSync, inflateRawSync } from 'node:zlib';
import { endsWithin } from './bound.mjs';
import { Device, site } from './device.mjs';

endsWithin(120_000);

const text = Buffer.from(Array.from({ length: 300 }, (_, i) => `${(i * i) % 97} little scenes, `).join(''));
// That text, as the native build deflates it.
const nativeStream = Buffer.from(
  '7ZW7bQQxDERb2QIcSJRIUfUYGxg4OLnrH04c6QWzBTAl+BkOP9Ou18/n87qv9/f9e7+/rn4a5mnYCInTYn5aBnwm8gRKJdAMlELQXKdlGaKQF5' +
  'UCPptdAc5qYAd5HFGb7JB2ToZ5EOXAk2gUbdlCEKIcpQyNJkfMgaJ6h0+CniBhQDiAp7N3MAhOEwDXhoU+44HlQeZ0jTB0n8M0XxGa9/5gftH1' +
  'HpjpfcrUexku19ubvpI5Hlzb1FfrQ1//avqLbNffaHT51Jbp32hTvtjs+lPPrT++uVaOLeUHYFpJWElYSVhJWElYSVhJWElYSVhJWElYSVhJWE' +
  'nYv+UP', 'base64');

// Calls the script's functions by name, with Buffers for bytes.
async function load(t, script) {
  const { page, address } = await Device.take(t);
  const url = `${address}${fs.readdirSync(site).find((name) => name.startsWith('game-'))}/${script}`;
  await page.route('**/empty', (route) => route.fulfill({ contentType: 'text/html', body: '<link rel=icon href=data:,>' }));
  await page.goto(`${address}empty`);
  return async (name, ...values) => {
    const plain = values.map((value) => (Buffer.isBuffer(value) ? new Uint8Array(value) : value));
    const result = await page.evaluate(async (call) => (await import(call.url))[call.name](...call.plain), { url, name, plain });
    return result instanceof Uint8Array ? Buffer.from(result) : result;
  };
}

test('raw deflate reads what others wrote, writes what they read, and refuses the rest', async (t) => {
  const call = await load(t, 'deflate.js');
  assert.deepEqual(await call('inflateRaw', nativeStream, text.length), text);
  const large = Buffer.from(randomBytes(60_000).toString('hex'));
  for (const data of [Buffer.alloc(0), text, randomBytes(70_000), large]) {
    assert.deepEqual(inflateRawSync(await call('deflateRaw', data)), data);
    assert.deepEqual(await call('inflateRaw', deflateRawSync(data), data.length), data);
  }
  for (const [fault, stream, maxSize = 1e6] of [
    ['too large', nativeStream, text.length - 1],
    ['empty', Buffer.alloc(0)],
    ['cut short', nativeStream.subarray(0, -5)],
    ['cut short after the first step', deflateRawSync(large).subarray(0, 40_000)],
    ['an unknown kind of block', Buffer.from([0x07, 0, 0])],
    ['a match before the start', deflateRawSync(text, { dictionary: text })],
  ])
    assert.equal(await call('inflateRaw', stream, maxSize), null, fault);
});

test('HMAC, RSA and Base64 agree with OpenSSL', async (t) => {
  const call = await load(t, 'crypto.js');
  for (const key of [Buffer.alloc(0), Buffer.from('ключ phrase'), randomBytes(100)])
    assert.deepEqual(await call('hmacSha256', key, text), createHmac('sha256', key).update(text).digest());

  const { publicKey, privateKey } = generateKeyPairSync('rsa', { modulusLength: 2048 });
  const [n, e] = ['n', 'e'].map((part) => Buffer.from(publicKey.export({ format: 'jwk' })[part], 'base64url'));
  const signed = sign('sha256', text, privateKey);
  assert.equal(await call('verifyRsaSha256', n, e, text, signed), true);
  for (const [fault, ...values] of [
    ['another message', n, e, text.subarray(1), signed],
    ['another hash', n, e, text, sign('sha1', text, privateKey)],
    ['a longer signature', n, e, text, Buffer.concat([Buffer.alloc(1), signed])],
    ['no key', Buffer.alloc(0), e, text, Buffer.alloc(0)],
  ])
    assert.equal(await call('verifyRsaSha256', ...values), false, fault);

  assert.equal(await call('toBase64', signed), signed.toString('base64'));
  assert.deepEqual(await call('fromBase64', signed.toString('base64')), signed);
  for (const bad of ['AQ', 'A Q=', 'A===', 'AQ==AQ==', 'AQ_-']) assert.equal(await call('fromBase64', bad), null, bad);
});
