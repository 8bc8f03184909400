// Downloads the game and sets it going.
import * as crypto from './crypto.js';
import * as deflate from './deflate.js';
import { downloadAll, unpack } from './download.js';
import { Game } from './Game.js';
import { LateFiles } from './LateFiles.js';
import createProgram from './little-scenes.js';
import { PreferenceStore } from './PreferenceStore.js';
import { Stage } from './Stage.js';

export const contentFolder = '/content';

// `listing` has the length in bytes of each large file, and of each file of the content that comes later.
// `responses` has the answers for the large files, which the page asked for at once, and `stop` aborts those.
export async function play(cover, listing, responses, stop) {
  const stage = new Stage(document.getElementById('stage'), document.getElementById('safe-area'));
  if (!stage.openCanvas()) {
    stop.abort();
    return cover.showProblem('graphics');
  }

  let problem = 'download';
  try {
    const { program, lateFiles } = await load(listing, responses, stop, {
      onProgress: (share) => cover.showProgress(share),
      onStarting: () => (problem = 'start'),
    });
    const game = new Game(program, contentFolder, stage, cover, () => lateFiles.openBackground());
    window.describeGame = () => game.describe();
  } catch (error) {
    console.error(error);
    cover.showProblem(problem);
  }
}

// The program, with the menu's content unpacked among its files and the later files on their way there.
// `onStarting` is told when what fails is no longer the download; `host` has more for the program to call.
// A script that runs before the page may set `lateFileTimes`, the figures of the later files' patience.
export async function load(listing, responses, stop, { onProgress = () => {}, onStarting = () => {}, host = {} }) {
  const files = downloadAll(listing.sizes, responses, stop, onProgress);
  let program;
  const lateFiles = new LateFiles(listing.later, new URL('content/', import.meta.url), (path, bytes) => {
    const file = `${contentFolder}/${path}`;
    program.FS.mkdirTree(file.slice(0, file.lastIndexOf('/')));
    program.FS.writeFile(file, bytes, { canOwn: true });
  }, globalThis.lateFileTimes);
  Object.assign(host, { crypto, deflate, lateFiles, preferences: new PreferenceStore(), language: navigator.language ?? '' });
  // The program is compiled while the content still comes.
  const compile = (wasmBinary) => createProgram({ host, wasmBinary }).catch((error) => {
    onStarting();
    throw error;
  });
  const starting = files.get('little-scenes.wasm').then(compile);
  starting.catch(() => {});
  const pack = await files.get('content.pack');
  program = await starting;
  onStarting();
  unpack(pack, program.FS, contentFolder);
  return { program, lateFiles };
}
