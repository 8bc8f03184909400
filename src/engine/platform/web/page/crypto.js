// What engine/crypto/Crypto.h promises. The browser's own SubtleCrypto answers only later, and only over HTTPS.
import { hmac } from './vendor/hashes/hmac.js';
import { sha256 } from './vendor/hashes/sha2.js';
import { bytesToHex } from './vendor/hashes/utils.js';

// The DigestInfo that announces a SHA-256 hash (RFC 8017, section 9.2).
const sha256Prefix = '3031300d060960864801650304020105000420';
const minPaddingBytes = 8;
const maxKeyBytes = 1024;

export const hmacSha256 = (key, message) => hmac(sha256, key, message);

export const randomBytes = (count) => crypto.getRandomValues(new Uint8Array(count));

const toNumber = (bytes) => BigInt(`0x0${bytesToHex(bytes)}`);

function power(base, exponent, modulus) {
  let result = 1n;
  for (; exponent > 0n; exponent >>= 1n, base = (base * base) % modulus)
    if (exponent & 1n) result = (result * base) % modulus;
  return result;
}

// The whole padded block is built and compared, so nothing in the signature is parsed.
export function verifyRsaSha256(modulus, exponent, message, signature) {
  const [n, e, s] = [modulus, exponent, signature].map(toNumber);
  const keyBytes = Math.ceil(n.toString(16).length / 2);
  const digest = sha256Prefix + bytesToHex(sha256(message));
  const paddingBytes = keyBytes - 3 - digest.length / 2;
  const isUsable = paddingBytes >= minPaddingBytes && keyBytes <= maxKeyBytes && n & e & 1n && e > 1n && e < n;
  if (!isUsable || signature.length !== keyBytes || s >= n) return false;
  return power(s, e, n) === BigInt(`0x0001${'ff'.repeat(paddingBytes)}00${digest}`);
}

export const toBase64 = (bytes) => btoa(Array.from(bytes, (byte) => String.fromCharCode(byte)).join(''));

// Null unless the text is padded and has no blanks, which atob would let pass.
export function fromBase64(text) {
  if (text.length % 4 !== 0 || !/^[A-Za-z0-9+/]*={0,2}$/.test(text)) return null;
  return Uint8Array.from(atob(text), (letter) => letter.charCodeAt(0));
}
