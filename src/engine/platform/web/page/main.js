// Downloads the game and sets it going.
import * as crypto from './crypto.js';
import * as deflate from './deflate.js';
import { downloadAll, unpack } from './download.js';
import { Game } from './Game.js';
import { LateFiles } from './LateFiles.js';
import createProgram from './little-scenes.js';
import { PreferenceStore } from './PreferenceStore.js';
import { Stage } from './Stage.js';

const contentFolder = '/content';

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
    const files = downloadAll(listing.sizes, responses, stop, (share) => cover.showProgress(share));
    let program;
    const lateFiles = new LateFiles(listing.later, new URL('content/', import.meta.url), (path, bytes) => {
      const file = `${contentFolder}/${path}`;
      program.FS.mkdirTree(file.slice(0, file.lastIndexOf('/')));
      program.FS.writeFile(file, bytes, { canOwn: true });
    });
    const host = { crypto, deflate, lateFiles, preferences: new PreferenceStore(), language: navigator.language ?? '' };
    // The program is compiled while the content still comes.
    const compile = (wasmBinary) => createProgram({ host, wasmBinary }).catch((error) => {
      problem = 'start';
      throw error;
    });
    const starting = files.get('little-scenes.wasm').then(compile);
    starting.catch(() => {});
    const pack = await files.get('content.pack');
    program = await starting;
    problem = 'start';
    unpack(pack, program.FS, contentFolder);

    const game = new Game(program, contentFolder, stage, cover, () => lateFiles.openBackground());
    window.describeGame = () => game.describe();
  } catch (error) {
    console.error(error);
    cover.showProblem(problem);
  }
}
