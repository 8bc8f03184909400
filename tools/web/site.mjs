// Gathers the static files of the browser version: node tools/web/site.mjs BUILD_FOLDER OUT_FOLDER [PAGE_FOLDER]
// The scripts of PAGE_FOLDER join the page's, and its index.html takes the place of the page's own.
import { createHash } from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { inProject } from '../content/lib/command.mjs';

const page = inProject('src/engine/platform/web/page');
const largeFiles = ['little-scenes.wasm', 'content.pack'];
// What the menu shows comes in the pack, before the game starts. The rest of the pictures come one by one after the
// start: what the game asks for first, the others once the menu is drawn. A picture asked for early is drawn late.
const isLate = (file) => /^(Secrets|Textures)\//.test(file) && !isForTheMenu(file);
const isForTheMenu = (file) => /^Textures\/((menu|ui|fx)-\d+\.png|menu\/.*|[^/]+\/button\.png)$/.test(file);
// A copy that saves less than this is not worth the server's choosing.
const worthwhileShare = 0.95;
const scriptLibraries = [
  { name: 'hashes', from: '@noble/hashes', files: ['hmac.js', 'sha2.js', 'utils.js', '_md.js', '_u64.js'] },
  { name: 'fflate', from: 'fflate', files: ['esm/browser.js'] },
];
// The Debian packages whose code is compiled into the program.
const compiledLibraries = ['emscripten', 'libfmt-dev', 'libglm-dev', 'libstb-dev', 'nlohmann-json3-dev'];

const read = (...steps) => fs.readFileSync(path.join(...steps));

// Each as [path, bytes], in a fixed order.
function filesIn(folder, under = '') {
  return fs.readdirSync(path.join(folder, under)).sort().flatMap((name) => {
    const file = path.posix.join(under, name);
    return fs.statSync(path.join(folder, file)).isDirectory() ? filesIn(folder, file) : [[file, read(folder, file)]];
  });
}

// page/download.js unpacks it.
function pack(files) {
  const list = JSON.stringify(files.map(([name, bytes]) => [name, bytes.length]));
  return Buffer.concat([Buffer.from(`${list}\n`), ...files.map(([, bytes]) => bytes)]);
}

const scripts = () => [
  ...pages.flatMap((folder) => filesIn(folder).filter(([name]) => name.endsWith('.js'))),
  ...scriptLibraries.flatMap(({ name, from, files }) =>
    files.map((file) => [`vendor/${name}/${path.basename(file)}`, read(inProject('node_modules'), from, file)])),
];

function gameFiles(build) {
  const content = filesIn(path.join(build, 'content'));
  return new Map([
    ...scripts(),
    ...['little-scenes.js', 'little-scenes.wasm'].map((name) => [name, read(build, name)]),
    ['content.pack', pack(content.filter(([name]) => !isLate(name)))],
    ...content.filter(([name]) => isLate(name)).map(([name, bytes]) => [`content/${name}`, bytes]),
  ]);
}

// Beside each file that shrinks, its Brotli and gzip copies, for a server to choose from by Accept-Encoding.
function withCompressedCopies(files) {
  return files.flatMap(([name, bytes]) => {
    const gzip = zlib.gzipSync(bytes, { level: 9 });
    if (gzip.length > worthwhileShare * bytes.length) return [[name, bytes]];
    const brotli = zlib.brotliCompressSync(bytes, {
      params: { [zlib.constants.BROTLI_PARAM_QUALITY]: 11, [zlib.constants.BROTLI_PARAM_SIZE_HINT]: bytes.length },
    });
    return [[name, bytes], [`${name}.br`, brotli], [`${name}.gz`, gzip]];
  });
}

function licences(build) {
  const notices = compiledLibraries.map((name) => [`${name}.txt`, `/usr/share/doc/${name}/copyright`]);
  for (const [, file] of notices.filter(([, file]) => !fs.existsSync(file)))
    console.warn(`warning: ${file} is missing, so the site lacks that notice`);
  return [
    ...filesIn(path.join(build, 'content/Licences')),
    ...scriptLibraries.map(({ name, from }) => [`${name}.txt`, read(inProject('node_modules'), from, 'LICENSE')]),
    ...notices.filter(([, file]) => fs.existsSync(file)).map(([name, file]) => [name, read(file)]),
  ];
}

function writeAll(folder, files) {
  for (const [name, bytes] of files) {
    fs.mkdirSync(path.dirname(path.join(folder, name)), { recursive: true });
    fs.writeFileSync(path.join(folder, name), bytes);
  }
}

const [build, out, ownPage] = process.argv.slice(2);
const pages = [page, ownPage].filter(Boolean);
const game = gameFiles(build);
// The folder is named after what it holds, so that no cache can mix two versions.
const folder = `game-${createHash('sha256').update(pack([...game])).digest('hex').slice(0, 12)}`;
// In the order of the background: the textures, which every world and mini-game draws from, before the secret pictures.
const later = Object.fromEntries([...game].filter(([name]) => name.startsWith('content/'))
  .map(([name, bytes]) => [name.slice('content/'.length), bytes.length])
  .sort(([a], [b]) => b.startsWith('Textures/') - a.startsWith('Textures/')));
const listing = { sizes: Object.fromEntries(largeFiles.map((name) => [name, game.get(name).length])), later };
// The scripts are asked for at once, rather than each after the one that imports it.
const preloads = [...scripts().map(([name]) => name), 'little-scenes.js']
  .map((name) => `<link rel="modulepreload" href="./${folder}/${name}">`).join('\n');
const index = String(read(pages.at(-1), 'index.html')).replaceAll('{{folder}}', folder).replace('{{preloads}}', preloads)
  .replace('{{listing}}', JSON.stringify(listing));

fs.rmSync(out, { recursive: true, force: true });
writeAll(out, withCompressedCopies([['index.html', Buffer.from(index)]]));
writeAll(path.join(out, folder), withCompressedCopies([...game]));
writeAll(path.join(out, 'licences'), licences(build));
const total = [...game.values()].reduce((sum, bytes) => sum + bytes.length, index.length);
console.log(`site: ${out}, ${(total / 1e6).toFixed(2)} MB in all, ${((game.get('content.pack').length +
  game.get('little-scenes.wasm').length) / 1e6).toFixed(2)} MB before the start`);
