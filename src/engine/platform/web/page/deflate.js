// What engine/storage/Deflate.h promises.
import { deflateSync, Inflate } from './vendor/fflate/browser.js';

// A stream is fed in steps, so that one which holds too much is given up before it fills the memory.
const stepBytes = 16384;

export const deflateRaw = (data) => deflateSync(data, { level: 9 });

// Null when the stream is corrupt or holds more than `maxSize` bytes.
export function inflateRaw(stream, maxSize) {
  const chunks = [];
  let size = 0;
  const inflate = new Inflate((chunk) => {
    chunks.push(chunk);
    size += chunk.length;
  });
  try {
    for (let at = 0; at < stream.length && size <= maxSize; at += stepBytes)
      inflate.push(stream.subarray(at, at + stepBytes), at + stepBytes >= stream.length);
  } catch {
    return null;
  }
  if (stream.length === 0 || size > maxSize) return null;

  const data = new Uint8Array(size);
  let offset = 0;
  for (const chunk of chunks) {
    data.set(chunk, offset);
    offset += chunk.length;
  }
  return data;
}
