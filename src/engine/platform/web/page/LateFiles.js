import { download } from './download.js';

// What a browser opens at once to one host.
const mostAtOnce = 6;
// Few, so that what the game asks for next never waits long behind them.
const mostInBackground = 2;
const defaultTimes = {
  // A failed file is asked for again after each of these pauses, and then counts as missing.
  retryPausesMs: [500, 1500, 4000, 10_000],
  // A file that has brought nothing for this long has failed, however much of it came before.
  patienceMs: 10_000,
  // The longest that the game waits for a file from when it asks for it.
  waitMs: 20_000,
};

// The content that the menu does not need, fetched after the start and written among the other files as it arrives.
// What the game asks for comes first, and the rest follows in the background once the menu is drawn, unless the
// game waits for something. The program asks through `has` and `awaits`, and these never throw.
export class LateFiles {
  #files;
  #times;
  #folder;
  #write;
  #wanted = [];
  #background;
  #isBackgroundOpen = false;
  #fetching = 0;
  #fetchingWanted = 0;
  // The files asked for since the game last waited for nothing, until they have come or the game has waited long
  // enough for them.
  #awaited = new Set();
  #awaitedBytes = 0;
  #arrivedAwaitedBytes = 0;

  // `sizes` has each file's length by its path in the content; `write(path, bytes)` puts an arrived one in place.
  // `times` may set any of the figures of `defaultTimes` (tests make them short).
  constructor(sizes, folder, write, times = {}) {
    this.#times = { ...defaultTimes, ...times };
    this.#files = new Map(Object.entries(sizes).map(([path, size]) => [path, { size, state: 'waiting', failures: 0 }]));
    this.#background = [...this.#files.keys()];
    this.#folder = folder;
    this.#write = write;
  }

  has(path) {
    return this.#files.has(path);
  }

  // True while the file is on its way. Asking puts it first in line.
  awaits(path) {
    const file = this.#files.get(path);
    if (!file || file.state === 'arrived' || file.state === 'missing') return false;
    if (!file.isWanted) {
      file.isWanted = true;
      file.deadline = setTimeout(() => this.#stopWaiting(path, file), this.#times.waitMs);
      this.#awaited.add(path);
      this.#awaitedBytes += file.size;
      this.#wanted.push(path);
      this.#fetchNext();
    }
    return true;
  }

  // The share of the bytes asked for since the game last waited for nothing that have arrived, or 1.
  arrivedShare() {
    return this.#awaitedBytes === 0 ? 1 : this.#arrivedAwaitedBytes / this.#awaitedBytes;
  }

  // Once the menu is drawn.
  openBackground() {
    this.#isBackgroundOpen = true;
    this.#fetchNext();
  }

  // The game has waited long enough for this file, and goes on without it. A file that was tried and brought nothing
  // is given up. One whose bytes are coming in may still finish, and one whose turn has not come yet, on a slow
  // network, is still fetched; but neither is fetched again if it fails.
  #stopWaiting(path, file) {
    file.isLastTry = true;
    this.#leaveWait(path, file);
    if (file.state === 'fetching' && !file.hasBegun) file.stop.abort(new Error('nothing came while the game waited'));
    else if (file.state !== 'fetching' && file.failures > 0) this.#giveUp(path, file, file.lastError);
  }

  #leaveWait(path, file) {
    clearTimeout(file.deadline);
    if (!this.#awaited.delete(path)) return;
    this.#arrivedAwaitedBytes += file.size;
    if (this.#awaited.size === 0) this.#awaitedBytes = this.#arrivedAwaitedBytes = 0;
  }

  #settle(path, file, state) {
    file.state = state;
    this.#leaveWait(path, file);
  }

  #giveUp(path, file, error) {
    this.#settle(path, file, 'missing');
    console.warn(`${path} could not be downloaded: ${error.message}`);
  }

  #fetchNext() {
    for (let path; this.#fetching < mostAtOnce && (path = this.#takeWanted() ?? this.#takeBackground());)
      this.#fetch(path);
  }

  #takeWanted() {
    while (this.#wanted.length > 0) {
      const path = this.#wanted.shift();
      if (this.#files.get(path).state === 'waiting') return path;
    }
    return undefined;
  }

  #takeBackground() {
    if (!this.#isBackgroundOpen || this.#fetchingWanted > 0 || this.#fetching >= mostInBackground) return undefined;
    while (this.#background.length > 0) {
      const path = this.#background.shift();
      if (this.#files.get(path).state === 'waiting') return path;
    }
    return undefined;
  }

  async #fetch(path) {
    const file = this.#files.get(path);
    const isWanted = file.isWanted;
    file.state = 'fetching';
    file.hasBegun = false;
    file.stop = new AbortController();
    ++this.#fetching;
    if (isWanted) ++this.#fetchingWanted;
    // The patience starts again with every piece that arrives, so a slow file is never cut off while it still comes.
    let silence;
    const onBytes = (count) => {
      file.hasBegun ||= count > 0;
      clearTimeout(silence);
      silence = setTimeout(() => file.stop.abort(new Error(`nothing came for ${this.#times.patienceMs} ms`)),
                           this.#times.patienceMs);
    };
    try {
      onBytes(0);
      const address = new URL(path.split('/').map(encodeURIComponent).join('/'), this.#folder);
      this.#write(path, await download(file.size, fetch(address, { signal: file.stop.signal }), onBytes));
      this.#settle(path, file, 'arrived');
    } catch (error) {
      this.#failed(path, file, error);
    } finally {
      clearTimeout(silence);
      --this.#fetching;
      if (isWanted) --this.#fetchingWanted;
    }
    this.#fetchNext();
  }

  #failed(path, file, error) {
    if (file.isLastTry || file.failures === this.#times.retryPausesMs.length) return this.#giveUp(path, file, error);
    file.state = 'paused';
    file.lastError = error;
    setTimeout(() => {
      // Given up meanwhile.
      if (file.state !== 'paused') return;
      file.state = 'waiting';
      (file.isWanted ? this.#wanted : this.#background).unshift(path);
      this.#fetchNext();
    }, this.#times.retryPausesMs[file.failures++]);
  }
}
