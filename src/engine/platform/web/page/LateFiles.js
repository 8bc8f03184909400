// What a browser opens at once to one host.
const mostAtOnce = 6;
// Few, so that what the game asks for next never waits long behind them.
const mostInBackground = 2;
const defaultTimes = {
  // A failed file is asked for again after each of these pauses, and then counts as missing.
  retryPausesMs: [500, 1500, 4000, 10_000],
  // A file that has brought nothing for this long has failed.
  patienceMs: 45_000,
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
  #wantedBytes = 0;
  #arrivedWantedBytes = 0;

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
      this.#wantedBytes += file.size;
      this.#wanted.push(path);
      this.#fetchNext();
    }
    return true;
  }

  // The share of the bytes asked for since the game last waited for nothing that have arrived, or 1.
  arrivedShare() {
    return this.#wantedBytes === 0 ? 1 : this.#arrivedWantedBytes / this.#wantedBytes;
  }

  // Once the menu is drawn.
  openBackground() {
    this.#isBackgroundOpen = true;
    this.#fetchNext();
  }

  #settle(file, state) {
    file.state = state;
    if (!file.isWanted) return;
    this.#arrivedWantedBytes += file.size;
    if (this.#arrivedWantedBytes === this.#wantedBytes) this.#wantedBytes = this.#arrivedWantedBytes = 0;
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
    ++this.#fetching;
    if (isWanted) ++this.#fetchingWanted;
    try {
      const address = new URL(path.split('/').map(encodeURIComponent).join('/'), this.#folder);
      const response = await fetch(address, { signal: AbortSignal.timeout(this.#times.patienceMs) });
      if (!response.ok) throw new Error(`the server answered ${response.status}`);
      const bytes = new Uint8Array(await response.arrayBuffer());
      if (bytes.length !== file.size) throw new Error(`${bytes.length} bytes arrived, not ${file.size}`);
      this.#write(path, bytes);
      this.#settle(file, 'arrived');
    } catch (error) {
      this.#failed(path, file, error);
    } finally {
      --this.#fetching;
      if (isWanted) --this.#fetchingWanted;
    }
    this.#fetchNext();
  }

  #failed(path, file, error) {
    if (file.failures === this.#times.retryPausesMs.length) {
      this.#settle(file, 'missing');
      return console.warn(`${path} could not be downloaded: ${error.message}`);
    }
    file.state = 'paused';
    setTimeout(() => {
      file.state = 'waiting';
      (file.isWanted ? this.#wanted : this.#background).unshift(path);
      this.#fetchNext();
    }, this.#times.retryPausesMs[file.failures++]);
  }
}
