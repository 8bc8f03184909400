// Answers as a network that has all but failed gives them: the headers at once, then one byte at a time.
import fs from 'node:fs';
import path from 'node:path';

// For `serve`: the files of the site whose path `matches` come one byte each `gapMs`, as long as the reader stays.
// Each answer says the file's true length, so that the page sees nothing wrong but the pace. `onTrickle(path)` hears
// of each one begun.
export function trickling(site, matches, gapMs, onTrickle = () => {}) {
  return (request, response) => {
    const wanted = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    if (!matches(wanted)) return false;
    const file = path.join(site, path.posix.normalize(wanted));
    fs.promises.stat(file).then(({ size }) => {
      response.writeHead(200, { 'content-length': size, 'content-type': 'application/octet-stream' });
      let sent = 0;
      const sendOne = () => {
        if (sent < size) response.write(new Uint8Array(1));
        if (++sent >= size) response.end();
      };
      const timer = setInterval(sendOne, gapMs);
      response.on('close', () => clearInterval(timer));
      sendOne();
      onTrickle(wanted);
    }, () => response.writeHead(404).end('Not found'));
    return true;
  };
}
