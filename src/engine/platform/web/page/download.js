// A connection that has brought nothing for this long has failed, even if it never says so.
const patienceMs = 45_000;

async function download(name, size, onBytes, signal) {
  const response = await fetch(new URL(name, import.meta.url), { signal });
  if (!response.ok) throw new Error(`${name}: the server answered ${response.status}`);
  const bytes = new Uint8Array(size);
  const reader = response.body.getReader();
  let length = 0;
  for (let chunk; (chunk = (await reader.read()).value); length += chunk.length) {
    bytes.set(chunk, length);
    onBytes(chunk.length);
  }
  if (length !== size) throw new Error(`${name}: only ${length} of ${size} bytes arrived`);
  return bytes;
}

// The files by their names. The sizes come from the build, since a compressing server does not tell them.
export async function downloadAll(sizes, onProgress) {
  const total = Object.values(sizes).reduce((sum, size) => sum + size);
  const downloads = new AbortController();
  let received = 0;
  let timer;
  const onBytes = (count) => {
    clearTimeout(timer);
    timer = setTimeout(() => downloads.abort(), patienceMs);
    onProgress((received += count) / total);
  };
  onBytes(0);
  try {
    const named = async ([name, size]) => [name, await download(name, size, onBytes, downloads.signal)];
    return new Map(await Promise.all(Object.entries(sizes).map(named)));
  } finally {
    clearTimeout(timer);
  }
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
