// Has the bot play the game in this page. `?play=` says what, as the program's PlayInBrowser takes it; the whole game
// by default. The bot's fingers and its back key are events that the page's own input.js handles, as it would a child's.
import { listenToInput } from './input.js';
import { contentFolder, load } from './main.js';
import { Stage } from './Stage.js';

// The score, as `playtest play` prints it, and the frames that it took. Null when the game did not start.
export async function play(listing, responses, stop) {
  const stage = new Stage(document.getElementById('stage'), document.getElementById('safe-area'));
  if (!stage.openCanvas()) throw new Error('The browser offers no WebGL 2');
  let run;
  let fingers;
  let isShown = false;
  const bot = {
    dispatch: (kind, id, x, y) => fingers.dispatch(kind, id, x, y),
    // The frame before it has been drawn.
    async nextFrame() {
      await new Promise(requestAnimationFrame);
      if (!isShown) lateFiles.openBackground();
      isShown = true;
      run.setScreen(...stage.fit());
    },
  };
  const { program, lateFiles } = await load(listing, responses, stop, { host: { bot } });

  const { GL, Run } = program;
  fingers = new Fingers(program, stage);
  GL.makeContextCurrent(GL.registerContext(stage.gl, { majorVersion: 2, enableExtensionsByDefault: false }));
  run = new Run();
  run.setScreen(...stage.fit());
  listenToInput(program, stage, (kind, id = 0, x = 0, y = 0) => run.post(kind, id, x, y));
  program.lendRun(run);
  const what = new URLSearchParams(location.search).get('play') ?? '';
  const finished = new Promise((resolve) => {
    bot.finish = (score, frames) => resolve(score && { ...JSON.parse(score), frames });
  });
  // While the bot waits, Asyncify takes every call into the program for one that began a wait of its own, and has it
  // return a promise that never settles. So the page calls only what returns nothing, and the bot hands over its score.
  program.ccall('PlayInBrowser', null, ['string', 'string'], [contentFolder, what], { async: true });
  return finished;
}

// Turns the bot's presses, in the canvas's pixels from the bottom left, into the browser's pointer events.
class Fingers {
  #program;
  #stage;
  #types;
  // Where each finger went down, which gets the rest of its events, as a touch's do.
  #targets = new Map();

  constructor(program, stage) {
    const { EventKind } = program;
    this.#program = program;
    this.#stage = stage;
    this.#types = new Map([
      [EventKind.PointerDown, 'pointerdown'],
      [EventKind.PointerMove, 'pointermove'],
      [EventKind.PointerUp, 'pointerup'],
      [EventKind.PointerLost, 'pointercancel'],
      [EventKind.KeyDown, 'keydown'],
      [EventKind.KeyUp, 'keyup'],
    ]);
  }

  dispatch(kind, id, x, y) {
    const type = this.#types.get(kind);
    if (type === 'keydown' || type === 'keyup') {
      if (id !== this.#program.backKey) throw new Error(`The bot pressed the key ${id}, which it has no way to`);
      return document.body.dispatchEvent(new KeyboardEvent(type, { key: 'Escape', bubbles: true, cancelable: true }));
    }
    if (!type) throw new Error(`The bot sent an event of the kind ${kind.value}, which it has no way to`);
    const box = this.#stage.element.getBoundingClientRect();
    const { width, height } = this.#stage.gl.canvas;
    const clientX = box.left + (x / width) * box.width;
    const clientY = box.bottom - (y / height) * box.height;
    if (type === 'pointerdown') this.#targets.set(id, document.elementFromPoint(clientX, clientY));
    const target = this.#targets.get(id) ?? document.body;
    if (type === 'pointerup' || type === 'pointercancel') this.#targets.delete(id);
    const pressed = type === 'pointerdown' || type === 'pointermove';
    target.dispatchEvent(new PointerEvent(type, {
      pointerId: id + 1, pointerType: 'touch', isPrimary: id === 0, clientX, clientY, width: 20, height: 20,
      button: type === 'pointermove' ? -1 : 0, buttons: pressed ? 1 : 0, pressure: pressed ? 0.5 : 0,
      bubbles: true, cancelable: true, composed: true,
    }));
  }
}
