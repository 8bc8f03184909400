import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import { pipeline } from 'node:stream/promises';

const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.txt': 'text/plain' };
// The site has these copies beside the files that shrink, best first.
const encodings = [['br', '.br'], ['gzip', '.gz']];
const methods = ['GET', 'HEAD'];
// Linux names the file that a handle has open here, wherever the name that opened it led.
const openFiles = fs.existsSync('/proc/self/fd') ? '/proc/self/fd' : undefined;

// The names in an Accept-Encoding header, less those that it refuses with a weight of 0.
function acceptedEncodings(header) {
  return String(header ?? '').split(',').map((item) => item.split(';').map((part) => part.trim()))
    .filter(([, ...parameters]) => !parameters.some((parameter) => /^q=0(\.0*)?$/i.test(parameter)))
    .map(([name]) => name.toLowerCase());
}

// The open file and its size, if it really lies inside the site. A symbolic link may lead anywhere, and once the
// local network is let in, nothing beyond the site may be sent. A folder on the way may be swapped for a link at any
// moment, so the file is opened first, and then it is what is open that must lie inside: as the system names it
// where it can, else as the same file as the real path of its name.
async function openInside(site, file) {
  let handle;
  try {
    // Without waiting, so that a pipe or a device, which is refused below, cannot hold the opening up.
    handle = await fs.promises.open(file, fs.constants.O_RDONLY | fs.constants.O_NONBLOCK);
    const opened = await handle.stat();
    const real = await fs.promises.realpath(openFiles ? path.join(openFiles, String(handle.fd)) : file);
    const named = await fs.promises.stat(real);
    if (opened.isFile() && real.startsWith(site + path.sep) && named.dev === opened.dev && named.ino === opened.ino) {
      return { handle, size: opened.size };
    }
  } catch {
    // No such file, or none that may be sent.
  }
  await handle?.close();
  return undefined;
}

// The file itself, or a compressed copy that the browser accepts.
async function openBest(site, file, accepted) {
  for (const [encoding, ending] of encodings.filter(([name]) => accepted.includes(name))) {
    const copy = await openInside(site, file + ending);
    if (copy) return { ...copy, encoding };
  }
  return openInside(site, file);
}

// The file that the request names, or none for a path that does not decode.
function fileOf(site, request) {
  try {
    // Normalising an absolute path drops every step that would leave the folder.
    const wanted = path.posix.normalize(decodeURIComponent(new URL(request.url, 'http://localhost').pathname));
    return path.join(site, wanted, wanted.endsWith('/') ? 'index.html' : '');
  } catch {
    return undefined;
  }
}

// Sends exactly the size that was announced, as fast as the browser reads it, so that one who stops reading holds a
// buffer's worth, not the file. Bytes that a file gains meanwhile would run into the next answer on the connection,
// and one that loses some would leave the browser waiting, so its connection is let go.
async function send(found, response) {
  if (found.size > 0) {
    const stream = found.handle.createReadStream({ start: 0, end: found.size - 1, autoClose: false });
    const whole = await pipeline(stream, response, { end: false })
      .then(() => stream.bytesRead === found.size, () => false);
    if (!whole) return response.destroy();
  }
  response.end();
}

async function answer(folder, request, response) {
  if (!methods.includes(request.method)) return response.writeHead(405, { allow: methods.join(', ') }).end();
  const site = await fs.promises.realpath(folder).catch(() => undefined);
  const file = site && fileOf(site, request);
  const found = file && await openBest(site, file, acceptedEncodings(request.headers['accept-encoding']));
  if (!found) return response.writeHead(404).end('Not found');
  try {
    response.setHeader('content-length', found.size);
    response.setHeader('vary', 'accept-encoding');
    if (found.encoding) response.setHeader('content-encoding', found.encoding);
    response.writeHead(200, { 'content-type': types[path.extname(file)] ?? 'application/octet-stream' });
    if (request.method === 'HEAD') response.end();
    else await send(found, response);
  } finally {
    await found.handle.close();
  }
}

// What goes wrong with one request ends that request alone: an answer not begun says so, one under way is cut off.
function fail(response) {
  if (!response.headersSent) response.writeHead(500).end('Server error');
  else if (!response.writableEnded) response.destroy();
}

// Each connection's answers, one at a time. A client may send any number of requests before it reads an answer.
// Were each answered at once, each would hold its file open and a buffer of it, so that a few connections that never
// read could take every descriptor that the server may open, and its memory, and starve everyone else.
const lines = new WeakMap();
// A browser asks for its next file on a connection only once it has the last, so only a client that asks far ahead of
// what it reads has more than this many answers waiting on one; its connection is let go, since each request that
// waits costs memory.
const mostWaiting = 100;

// Begins the answer once the connection's answers before it have been sent, unless the connection has gone.
function inTurn(request, response, begin) {
  const { socket } = request;
  const line = lines.get(socket) ?? lines.set(socket, { ended: Promise.resolve(), waiting: 0 }).get(socket);
  if (++line.waiting > mostWaiting) {
    socket.destroy();
    return;
  }
  line.ended = line.ended.then(() => {
    --line.waiting;
    if (socket.destroyed) return undefined;
    try {
      begin();
    } catch {
      fail(response);
    }
    return new Promise((resolve) => {
      if (response.writableFinished || response.destroyed) resolve();
      else response.once('finish', resolve).once('close', resolve);
    });
  });
}

// A plain server of static files, once it listens. Port 0 takes any that is free. `answerFirst(request, response)`
// may answer a request itself, and says whether it did, so that a test can make the network misbehave.
export function serve(folder, port, host, answerFirst = () => false) {
  const server = http.createServer((request, response) => {
    inTurn(request, response, () => {
      if (!answerFirst(request, response)) answer(folder, request, response).catch(() => fail(response));
    });
  });
  return new Promise((resolve, reject) => server.on('error', reject).listen(port, host, () => resolve(server)));
}
