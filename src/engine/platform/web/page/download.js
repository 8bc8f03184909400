// A connection that has brought nothing for this long has failed, even if it never says so.
const menuPatienceMs = 45_000;

// Aborts `stop` once nothing has come for `patienceMs`. `heard()` starts the time again, and `end()` ends the watch.
export function abortOnSilence(stop, patienceMs) {
  let timer;
  const heard = () => {
    clearTimeout(timer);
    timer = setTimeout(() => stop.abort(new Error(`nothing came for ${patienceMs} ms`)), patienceMs);
  };
  heard();
  return { heard, end: () => clearTimeout(timer) };
}

// The bytes that the answer brings, which must be `size` of them. `onBytes(count)` hears of each piece.
export async function download(size, response, onBytes) {
  response = await response;
  if (!response.ok) throw new Error(`the server answered ${response.status}`);
  const bytes = new Uint8Array(size);
  const reader = response.body.getReader();
  let length = 0;
  for (let chunk; (chunk = (await reader.read()).value); length += chunk.length) {
    if (length + chunk.length > size) {
      // A server that sends more than the build has would otherwise hold the connection open.
      reader.cancel().catch(() => {});
      throw new Error(`more than ${size} bytes arrived`);
    }
    bytes.set(chunk, length);
    onBytes(chunk.length);
  }
  if (length !== size) throw new Error(`${length} bytes arrived, not ${size}`);
  return bytes;
}

// The files whose answers `responses` awaits, by their names, each once it has arrived. `stop` aborts them all, as
// does a silence of all of them for `patienceMs`. The sizes come from the build, since a compressing server does not
// tell them.
export function downloadAll(sizes, responses, stop, onProgress, patienceMs = menuPatienceMs) {
  const total = Object.values(sizes).reduce((sum, size) => sum + size);
  let received = 0;
  const silence = abortOnSilence(stop, patienceMs);
  const onBytes = (count) => {
    silence.heard();
    onProgress((received += count) / total);
  };
  onBytes(0);
  const files = new Map(Object.entries(sizes).map(([name, size]) => [name, download(size, responses[name], onBytes)
    .catch((error) => Promise.reject(new Error(`${name}: ${error.message}`, { cause: error })))]));
  // Once one has failed, the others need no one to hear how they end.
  for (const file of files.values()) file.catch(() => {});
  Promise.allSettled(files.values()).then(silence.end);
  return files;
}

// A pack is one line of JSON, which lists each file's path and size, followed by the files.
export function unpack(pack, fileSystem, folder) {
  let offset = pack.indexOf('\n'.charCodeAt(0)) + 1;
  for (const [path, size] of JSON.parse(new TextDecoder().decode(pack.subarray(0, offset)))) {
    const file = `${folder}/${path}`;
    fileSystem.mkdirTree(file.slice(0, file.lastIndexOf('/')));
    fileSystem.writeFile(file, pack.subarray(offset, (offset += size)), { canOwn: true });
  }
}
