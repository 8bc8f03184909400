import fs from 'node:fs/promises';
import http from 'node:http';
import path from 'node:path';

const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.txt': 'text/plain' };
// The site has these copies beside the files that shrink, best first.
const encodings = [['br', '.br'], ['gzip', '.gz']];

// The names in an Accept-Encoding header, less those that it refuses with a weight of 0.
function acceptedEncodings(header) {
  return String(header ?? '').split(',').map((item) => item.split(';').map((part) => part.trim()))
    .filter(([, ...parameters]) => !parameters.some((parameter) => /^q=0(\.0*)?$/i.test(parameter)))
    .map(([name]) => name.toLowerCase());
}

// The file's own bytes, or a compressed copy that the browser accepts.
async function readBest(file, accepted) {
  for (const [encoding, ending] of encodings.filter(([name]) => accepted.includes(name))) {
    try {
      return { bytes: await fs.readFile(file + ending), encoding };
    } catch {
      // This file has no such copy.
    }
  }
  return { bytes: await fs.readFile(file) };
}

async function answer(folder, request, response) {
  try {
    // Normalising an absolute path drops every step that would leave the folder.
    const wanted = path.posix.normalize(decodeURIComponent(new URL(request.url, 'http://localhost').pathname));
    const file = path.join(folder, wanted, wanted.endsWith('/') ? 'index.html' : '');
    const accepted = acceptedEncodings(request.headers['accept-encoding']);
    const { bytes, encoding } = await readBest(file, accepted);
    response.setHeader('content-length', bytes.length);
    response.setHeader('vary', 'accept-encoding');
    if (encoding) response.setHeader('content-encoding', encoding);
    response.writeHead(200, { 'content-type': types[path.extname(file)] ?? 'application/octet-stream' }).end(bytes);
  } catch {
    response.writeHead(404).end('Not found');
  }
}

// A plain server of static files, once it listens. Port 0 takes any that is free.
export function serve(folder, port, host) {
  const server = http.createServer((request, response) => answer(folder, request, response));
  return new Promise((resolve, reject) => server.on('error', reject).listen(port, host, () => resolve(server)));
}
