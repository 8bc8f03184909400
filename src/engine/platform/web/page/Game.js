import { listenToInput } from './input.js';
import { Speaker } from './Speaker.js';

// A display much faster than the game wants has frames left out. One a little faster gets them all, which is smoother.
const shortestFrameShare = 0.6;
const canvasRetryMs = 1000;
const canvasAttempts = 15;

// Runs the program's frames, and pauses it while the page is hidden.
// Most pictures live on the GPU alone, so after a lost context the game starts afresh, in its menu, on a new canvas.
export class Game {
  #program;
  #contentFolder;
  #stage;
  #cover;
  #speaker;
  #run = null;
  #glHandle;
  #lastFrameAt;
  #onShown;

  // `onShown` is called whenever the game has drawn its first frame after a start.
  constructor(program, contentFolder, stage, cover, onShown) {
    this.#program = program;
    this.#contentFolder = contentFolder;
    this.#stage = stage;
    this.#cover = cover;
    this.#onShown = onShown;
    this.#speaker = new Speaker(program.sampleRate);
    listenToInput(program, stage, (kind, id = 0, x = 0, y = 0) => this.#run?.post(kind, id, x, y));
    document.addEventListener('visibilitychange', () => this.#setPaused(document.hidden));
    addEventListener('pagehide', () => this.#setPaused(true));
    addEventListener('pageshow', () => this.#setPaused(document.hidden));
    this.#atNextFrame(() => this.#start());
  }

  // The active nodes, or null while the game is not running.
  describe() {
    return this.#run && JSON.parse(this.#program.describeTree());
  }

  // A hidden page gets no frames, so the step also waits until the page is seen.
  #atNextFrame(step) {
    requestAnimationFrame((now) => {
      try {
        step(now);
      } catch (error) {
        this.#run = null;
        this.#cover.showProblem('crash');
        throw error;
      }
    });
  }

  #start(attempt = 1) {
    if (this.#stage.isLost && !this.#stage.openCanvas()) {
      if (attempt === canvasAttempts) return this.#cover.showProblem('crash');
      return setTimeout(() => this.#atNextFrame(() => this.#start(attempt + 1)), canvasRetryMs);
    }
    const { GL, Run } = this.#program;
    this.#glHandle = GL.registerContext(this.#stage.gl, { majorVersion: 2, enableExtensionsByDefault: false });
    GL.makeContextCurrent(this.#glHandle);
    this.#run = new Run();
    this.#run.setScreen(...this.#stage.fit());
    if (!this.#run.start(this.#contentFolder)) throw new Error('The game did not start');
    this.#lastFrameAt = performance.now();
    this.#runFrame(this.#lastFrameAt);
    this.#cover.lift();
    this.#onShown();
    this.#atNextFrame((now) => this.#loop(now));
  }

  #restart() {
    this.#cover.lower();
    this.#run.delete();
    this.#run = null;
    this.#program.GL.deleteContext(this.#glHandle);
    this.#start();
  }

  #loop(now) {
    if (this.#stage.isLost) return this.#restart();
    const rate = this.#program.targetFrameRate();
    if (rate <= 0 || now - this.#lastFrameAt >= (shortestFrameShare * 1000) / rate) this.#runFrame(now);
    this.#atNextFrame((next) => this.#loop(next));
  }

  #runFrame(now) {
    const seconds = Math.max(now - this.#lastFrameAt, 0) / 1000;
    this.#lastFrameAt = now;
    this.#run.setScreen(...this.#stage.fit());
    this.#run.runFrame(seconds);
    this.#speaker.feed((frames) => this.#run.renderAudio(frames), seconds);
  }

  #setPaused(paused) {
    const { Paused, Resumed } = this.#program.EventKind;
    this.#speaker.setPaused(paused);
    this.#run?.post(paused ? Paused : Resumed, 0, 0, 0);
    // This may be the page's last moment, and the game saves when it hears of the pause.
    if (paused) this.#run?.runFrame(0);
  }
}
