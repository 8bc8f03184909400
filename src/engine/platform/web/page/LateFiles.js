import { abortOnSilence, download } from './download.js';

// What a browser opens at once to one host.
const mostAtOnce = 6;
// Few, so that what the game asks for next never waits long behind them.
const mostInBackground = 2;
const defaultTimes = {
  // A failed file is asked for again after each of these pauses, and then counts as missing.
  retryPausesMs: [500, 1500, 4000, 10_000],
  // A file that has brought nothing for this long has failed, however much of it came before.
  patienceMs: 10_000,
  // The longest that the game waits for a file from when it asks for it, and for all of a wait of its own.
  waitMs: 20_000,
};

// The content that the menu does not need, fetched after the start and written among the other files as it arrives.
// What the game waits for comes first, and takes a connection from a file that nobody waits for when it must. The
// rest follows in the background once the menu is drawn, while the game waits for nothing. The program asks through
// `has`, `awaits`, `need` and `comes`, and these never throw.
export class LateFiles {
  #files;
  #times;
  #folder;
  #write;
  // Those asked for, in the order asked.
  #wanted = [];
  #background;
  #isBackgroundOpen = false;
  #fetching = new Set();
  // The files that the game waits for, until they have come or it has waited long enough for them. During a wait of
  // its own, those that the wait needs.
  #awaited = new Set();
  #awaitedBytes = 0;
  #arrivedAwaitedBytes = 0;
  // Each wait of the game's own, such as a puzzle's load, is a round, and so is the time from its end to the next one.
  // In a new round a file may be awaited again, and one that was given up is fetched again once it is asked for: the
  // network may have recovered. Within a round it is not, however often it is asked for.
  #round = 0;
  #isWaiting = false;
  #roundEnd;
  #isRoundOver = false;
  #isStopped = false;

  // `sizes` has each file's length by its path in the content; `write(path, bytes)` puts an arrived one in place.
  // `times` may set any of the figures of `defaultTimes` (tests make them short).
  constructor(sizes, folder, write, times = {}) {
    this.#times = { ...defaultTimes, ...times };
    this.#files = new Map(Object.entries(sizes).map(([path, size]) =>
      [path, { path, size, state: 'waiting', failures: 0 }]));
    this.#background = [...this.#files.keys()];
    this.#folder = folder;
    this.#write = write;
  }

  has(path) {
    return this.#files.has(path);
  }

  // True while the game is to wait for the file: it is on its way, and has not been waited for long enough. Asking
  // puts it first in line, before the background. During a wait of the game's own, only what the wait needs is
  // waited for, so that nothing else can hold it up, not even through a load that waits in line behind it; anything
  // else asked for then comes after what the wait needs.
  awaits(path) {
    const file = this.#ask(path);
    if (!file) return false;
    if (!this.#isWaiting && !this.#awaited.has(path) && file.round !== this.#round) this.#await(file);
    this.#fetchNext();
    return this.#awaited.has(path);
  }

  // The wait under way needs the file to go on, as a puzzle needs its pictures: the wait holds until the file has
  // come or been waited for long enough, and it is fetched before anything else. Outside a wait it is awaited as any
  // file asked for. True while it is awaited.
  need(path) {
    const file = this.#ask(path);
    if (!file) return false;
    if (!this.#awaited.has(path) && file.round !== this.#round && !this.#isRoundOver) {
      this.#await(file);
      if (this.#isWaiting && this.#wouldOutlast(file)) this.#setAside(file);
    }
    this.#fetchNext();
    return this.#awaited.has(path);
  }

  // True while the file is on its way, whether or not anybody waits for it.
  comes(path) {
    const state = this.#files.get(path)?.state;
    return state !== undefined && state !== 'arrived' && state !== 'missing';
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

  // The game begins a wait of its own, such as a puzzle's load, which lasts at most `waitMs` however many files it
  // needs. What it waited for before is waited for no longer, so that none of it holds up this wait; but it has
  // not been waited for long enough to be given up, so it still comes, and is fetched again if it fails.
  beginWait() {
    this.endWait();
    for (const path of [...this.#awaited]) this.#leaveWait(this.#files.get(path));
    ++this.#round;
    this.#isWaiting = true;
    this.#roundEnd = setTimeout(() => {
      this.#isRoundOver = true;
      this.#stopWaitingForAll();
    }, this.#times.waitMs);
    this.#fetchNext();
  }

  // What is asked for from now on is waited for each on its own again.
  endWait() {
    clearTimeout(this.#roundEnd);
    this.#isRoundOver = false;
    if (!this.#isWaiting) return;
    this.#isWaiting = false;
    ++this.#round;
  }

  // Ends every fetch and every timer, as if the page had gone; nothing arrives or is reported after it.
  stop() {
    this.#isStopped = true;
    this.endWait();
    for (const file of this.#files.values()) {
      clearTimeout(file.deadline);
      clearTimeout(file.retry);
      file.stop?.abort(new Error('the files are no longer fetched'));
    }
  }

  // The file, put in line among those asked for, while it is on its way. One given up in an earlier round is on its
  // way again.
  #ask(path) {
    // Once stopped, nothing is put in line or waited for, so that no timer or warning follows.
    if (this.#isStopped) return undefined;
    const file = this.#files.get(path);
    if (file?.state === 'missing' && file.round !== this.#round) this.#revive(file);
    if (!this.comes(path)) return undefined;
    if (!file.isWanted) {
      file.isWanted = true;
      this.#wanted.push(path);
    }
    return file;
  }

  #revive(file) {
    Object.assign(file, { state: 'waiting', failures: 0, isLastTry: false, isWanted: false });
  }

  #await(file) {
    file.round = this.#round;
    file.isLastTry = false;
    file.deadline = setTimeout(() => {
      this.#stopWaiting(file);
      this.#fetchNext();
    }, this.#times.waitMs);
    this.#awaited.add(file.path);
    this.#awaitedBytes += file.size;
  }

  #stopWaitingForAll() {
    for (const path of [...this.#awaited]) this.#stopWaiting(this.#files.get(path));
    this.#fetchNext();
  }

  // The game has waited long enough for this file, and goes on without it. A file that was tried for half the wait or
  // more and brought nothing is given up. One whose bytes are coming in may still finish, and one whose turn came
  // late or has not come yet, on a slow network, is still fetched; but none is fetched again if it fails, until it is
  // asked for in a later round.
  #stopWaiting(file) {
    file.isLastTry = true;
    file.lastTryRound = this.#round;
    this.#leaveWait(file);
    const isTried = file.state === 'fetching' && performance.now() - file.fetchedAt >= this.#times.waitMs / 2;
    if (isTried && !file.hasBegun) {
      // Its connection is free at once, so that nothing that comes next takes it as one to set aside and fetch again.
      this.#fetching.delete(file);
      file.stop.abort(new Error('nothing came while the game waited'));
    } else if (file.state !== 'fetching' && file.failures > 0) this.#giveUp(file, file.lastError);
  }

  #leaveWait(file) {
    clearTimeout(file.deadline);
    if (!this.#awaited.delete(file.path)) return;
    this.#arrivedAwaitedBytes += file.size;
    if (this.#awaited.size === 0) this.#awaitedBytes = this.#arrivedAwaitedBytes = 0;
  }

  #settle(file, state) {
    file.state = state;
    this.#leaveWait(file);
  }

  // It counts as given up in the round whose wait gave up on it, even when its last try ends in a later one, so that it
  // is fetched again at its first request after that.
  #giveUp(file, error) {
    // A pause before another try ends with it, or it would cut short the pause of a later try once it is asked again.
    clearTimeout(file.retry);
    this.#settle(file, 'missing');
    file.round = file.isLastTry ? file.lastTryRound : this.#round;
    console.warn(`${file.path} could not be downloaded: ${error.message}`);
  }

  #fetchNext() {
    if (this.#isStopped) return;
    for (let path; (path = this.#takeAwaited() ?? this.#takeUnawaited());) this.#fetch(this.#files.get(path));
  }

  // The first file that the game waits for and that waits its turn, with a connection for it.
  #takeAwaited() {
    const index = this.#wanted.findIndex((path) =>
      this.#awaited.has(path) && this.#files.get(path).state === 'waiting');
    if (index < 0 || (this.#fetching.size >= mostAtOnce && !this.#setAsideOne())) return undefined;
    return this.#wanted.splice(index, 1)[0];
  }

  // While the game waits for nothing, a few of the others: those asked for first, then the background.
  #takeUnawaited() {
    if (this.#awaited.size > 0 || this.#fetching.size >= mostInBackground) return undefined;
    const asked = this.#takeWaiting(this.#wanted);
    return asked ?? (this.#isBackgroundOpen ? this.#takeWaiting(this.#background) : undefined);
  }

  #takeWaiting(line) {
    while (line.length > 0) {
      const path = line.shift();
      if (this.#files.get(path).state === 'waiting') return path;
    }
    return undefined;
  }

  // Stops the fetch that nobody waits for which has brought the least, to begin it again later. It does not count as
  // a failure, since the file only made way.
  #setAsideOne() {
    const unawaited = [...this.#fetching].filter((file) => !this.#awaited.has(file.path));
    if (unawaited.length === 0) return false;
    this.#setAside(unawaited.reduce((one, other) => (other.received < one.received ? other : one)));
    return true;
  }

  #setAside(file) {
    this.#fetching.delete(file);
    file.isSetAside = true;
    file.stop.abort(new Error('it made way for a file that the game waits for'));
  }

  // A fetch begun before the wait that needs the file, which at its pace so far would not end within a whole wait, as
  // on a connection that has all but stalled while the network around it recovered. Begun again on a new connection,
  // it can only come sooner. One whose answer has not begun has no pace yet, and may be just about to come.
  #wouldOutlast(file) {
    if (file.state !== 'fetching' || file.fetchRound === this.#round || !file.hasBegun) return false;
    const pace = file.received / (performance.now() - file.fetchedAt);
    return (file.size - file.received) / pace > this.#times.waitMs;
  }

  async #fetch(file) {
    file.state = 'fetching';
    file.hasBegun = false;
    file.isSetAside = false;
    file.received = 0;
    file.fetchedAt = performance.now();
    file.fetchRound = this.#round;
    file.stop = new AbortController();
    this.#fetching.add(file);
    // The patience starts again with every piece that arrives, so a slow file is never cut off while it still comes.
    const silence = abortOnSilence(file.stop, this.#times.patienceMs);
    const onBytes = (count) => {
      file.hasBegun ||= count > 0;
      file.received += count;
      silence.heard();
    };
    try {
      const address = new URL(file.path.split('/').map(encodeURIComponent).join('/'), this.#folder);
      this.#write(file.path, await download(file.size, fetch(address, { signal: file.stop.signal }), onBytes));
      this.#settle(file, 'arrived');
    } catch (error) {
      if (this.#isStopped) file.state = 'waiting';
      else if (file.isSetAside) this.#requeue(file);
      else this.#failed(file, error);
    } finally {
      silence.end();
      this.#fetching.delete(file);
    }
    this.#fetchNext();
  }

  #requeue(file) {
    file.state = 'waiting';
    (file.isWanted ? this.#wanted : this.#background).unshift(file.path);
  }

  #failed(file, error) {
    if (file.isLastTry || file.failures === this.#times.retryPausesMs.length) return this.#giveUp(file, error);
    file.state = 'paused';
    file.lastError = error;
    file.retry = setTimeout(() => {
      // Given up meanwhile.
      if (file.state !== 'paused') return;
      this.#requeue(file);
      this.#fetchNext();
    }, this.#times.retryPausesMs[file.failures++]);
  }
}
