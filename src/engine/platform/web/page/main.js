// Downloads the game and sets it going.
import * as crypto from './crypto.js';
import * as deflate from './deflate.js';
import { downloadAll, unpack } from './download.js';
import { Game } from './Game.js';
import createProgram from './little-scenes.js';
import { PreferenceStore } from './PreferenceStore.js';
import { Stage } from './Stage.js';

const contentFolder = '/content';

// `sizes` has the length in bytes of each large file.
export async function play(cover, sizes) {
  const stage = new Stage(document.getElementById('stage'), document.getElementById('safe-area'));
  if (!stage.openCanvas()) return cover.showProblem('graphics');

  let problem = 'download';
  try {
    const files = await downloadAll(sizes, (share) => cover.showProgress(share));
    problem = 'start';
    const host = { crypto, deflate, preferences: new PreferenceStore(), language: navigator.language ?? '' };
    const program = await createProgram({ host, wasmBinary: files.get('little-scenes.wasm') });
    unpack(files.get('content.pack'), program.FS, contentFolder);

    const game = new Game(program, contentFolder, stage, cover);
    window.describeGame = () => game.describe();
  } catch (error) {
    console.error(error);
    cover.showProblem(problem);
  }
}
