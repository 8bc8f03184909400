// How soon the page plays over a phone's network: node tools/web/bench.mjs [SITE…]
// Each site is served on the loopback address and opened in Chromium under the DevTools protocol's network
// emulation, once for each setting. Last comes one JSON line for each site, the given sites in order:
// `menuMs` (navigation to the drawn, playable menu), `firstPuzzleMs` (the press on Play, made as soon as the menu is
// drawn, to the puzzle ready to play) and `menuBytes` (what came over the network before the menu), each for `fast`
// and `slow`. It measures; it never fails on a figure.
import { execSync } from 'node:child_process';
import { chromium } from 'playwright-core';
import { serve } from './server.mjs';

const settings = {
  fast: { megabits: 9, latencyMs: 40 },
  slow: { megabits: 1.6, latencyMs: 150 },
};
// A phone held sideways, with few pixels, since without a GPU every pixel costs time.
const phone = { viewport: { width: 640, height: 360 }, deviceScaleFactor: 1, isMobile: true, hasTouch: true };
const patienceMs = 300_000;
const pollMs = 50;

// In the page from its start: notes when the cover is lifted and when the puzzle is ready.
function watchThePage(pollMs) {
  const seen = (kind) => {
    const below = (node) => [node, ...node.children.flatMap(below)];
    const root = window.describeGame?.();
    return root ? below(root).filter((node) => node.name === kind || node.types.includes(kind)) : [];
  };
  window.bench = { menuAt: null, pressAt: null, puzzleAt: null };
  const watch = () => {
    const cover = document.getElementById('cover');
    if (window.bench.menuAt === null && cover?.classList.contains('lifted') && seen('UICarousel').length > 0) {
      window.bench.menuAt = performance.now();
      window.menuDrawn?.();
    }
    if (window.bench.pressAt !== null && window.bench.puzzleAt === null) {
      const isReady = seen('PuzzleScene').length > 0 && seen('BankItem').length > 0 && seen('UILoadingScreen').length === 0;
      if (isReady) window.bench.puzzleAt = performance.now();
    }
    setTimeout(watch, pollMs);
  };
  addEventListener('DOMContentLoaded', watch);
  addEventListener('pointerdown', () => {
    if (window.bench.isPlayNext) window.bench.pressAt ??= performance.now();
  }, true);
}

const launch = () => chromium.launch({
  executablePath: process.env.CHROMIUM ?? String(execSync('command -v chromium')).trim(),
  args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader'],
});

class Phone {
  static async open(browser, address, { megabits, latencyMs }) {
    const phoneNow = new Phone();
    const context = await browser.newContext(phone);
    context.setDefaultTimeout(patienceMs);
    phoneNow.page = await context.newPage();
    phoneNow.devTools = await context.newCDPSession(phoneNow.page);
    await phoneNow.devTools.send('Network.enable');
    await phoneNow.devTools.send('Network.setCacheDisabled', { cacheDisabled: true });
    const bytesPerSecond = (megabits * 1e6) / 8;
    await phoneNow.devTools.send('Network.emulateNetworkConditions', {
      offline: false, latency: latencyMs, downloadThroughput: bytesPerSecond, uploadThroughput: bytesPerSecond,
    });
    phoneNow.#countBytes();
    const menu = new Promise((resolve) => phoneNow.page.exposeFunction('menuDrawn', () => resolve(phoneNow.bytes())));
    await phoneNow.page.addInitScript(watchThePage, pollMs);
    await phoneNow.page.goto(address);
    phoneNow.menuBytes = await menu;
    return phoneNow;
  }

  #received = new Map();

  // What each request has brought so far, headers included.
  #countBytes() {
    this.devTools.on('Network.dataReceived', ({ requestId, encodedDataLength }) =>
      this.#received.set(requestId, (this.#received.get(requestId) ?? 0) + encodedDataLength));
    this.devTools.on('Network.loadingFinished', ({ requestId, encodedDataLength }) =>
      this.#received.set(requestId, encodedDataLength));
  }

  bytes() {
    return [...this.#received.values()].reduce((sum, count) => sum + count, 0);
  }

  figures() {
    return this.page.evaluate(() => window.bench);
  }

  async nodes(kind) {
    return this.page.evaluate((wanted) => {
      const below = (node) => [node, ...node.children.flatMap(below)];
      const root = window.describeGame?.();
      return root ? below(root).filter((node) => node.name === wanted || node.types.includes(wanted)) : [];
    }, kind);
  }

  // The topmost pressable one, once it has stopped moving.
  async stillButton(kind) {
    let last;
    for (const deadline = Date.now() + patienceMs; Date.now() < deadline;) {
      const node = (await this.nodes(kind)).findLast((each) => each.pressable);
      if (node && last && Math.hypot(node.x - last.x, node.y - last.y) < 0.005) return node;
      last = node;
      await this.page.waitForTimeout(pollMs);
    }
    throw new Error(`No ${kind} to press`);
  }

  async tap({ x, y }) {
    const { width, height } = this.page.viewportSize();
    const touchPoints = [{ x: x * width, y: y * height, id: 0 }];
    await this.devTools.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints });
    await this.devTools.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  }

  async until(what, condition) {
    for (const deadline = Date.now() + patienceMs; Date.now() < deadline; await this.page.waitForTimeout(pollMs))
      if (await condition()) return;
    throw new Error(`Waited in vain for ${what}`);
  }
}

async function measure(browser, address, setting) {
  const phoneNow = await Phone.open(browser, address, setting);
  try {
    await phoneNow.tap(await phoneNow.stillButton('UICarouselItem'));
    const play = await phoneNow.stillButton('Play');
    await phoneNow.page.evaluate(() => (window.bench.isPlayNext = true));
    await phoneNow.tap(play);
    await phoneNow.until('the puzzle', async () => (await phoneNow.figures()).puzzleAt !== null);
    const { menuAt, pressAt, puzzleAt } = await phoneNow.figures();
    return { menuMs: Math.round(menuAt), firstPuzzleMs: Math.round(puzzleAt - pressAt), menuBytes: phoneNow.menuBytes };
  } finally {
    await phoneNow.page.context().close();
  }
}

const sites = process.argv.length > 2 ? process.argv.slice(2) : ['build/web'];
const browser = await launch();
const lines = [];
try {
  for (const site of sites) {
    const server = await serve(site, 0, '127.0.0.1');
    const address = `http://127.0.0.1:${server.address().port}/`;
    const figures = { site, menuMs: {}, firstPuzzleMs: {}, menuBytes: {} };
    try {
      for (const [name, setting] of Object.entries(settings)) {
        const measured = await measure(browser, address, setting);
        for (const [figure, value] of Object.entries(measured)) figures[figure][name] = value;
        console.log(`${site}, ${name}: ${JSON.stringify(measured)}`);
      }
    } finally {
      server.close();
    }
    lines.push(JSON.stringify(figures));
  }
} finally {
  await browser.close();
}
for (const line of lines) console.log(line);
