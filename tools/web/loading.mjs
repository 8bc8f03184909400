// How long a puzzle's loading screen stays when later files trickle, stall or are refused:
// node tools/web/loading.mjs [SITE…]
// Each site is served on the loopback address, and each case begins on a new page:
// - `cards`: the pictures of the world page come one byte every 3 s, holding the browser's connections, and Play is
//   pressed once six of them trickle;
// - `everything`: every later file does so;
// - `allButOwn`: every later texture trickles but those of the puzzle's pieces, which come whole once the pieces are
//   known (the stored pictures come at once), and Play is pressed twice in a row;
// - `stalledBackground`: the stored backgrounds never answer, and the farm's card is pressed; once the child is back
//   in the menu they do again, and it is pressed once more;
// - `refusedItems`: every stored item picture is refused (503) until the page has given each one up, which takes
//   five answers each; then they are answered, and Play is pressed.
// The last lines are JSON, one for each site in order. For each Play: `loadingMs` from the press until the loading
// screen is gone (null when it stayed `patienceMs`), `isPlaying`, whether a puzzle was then there to play, `pieces`,
// how many, and `itemPictures`, how many of the item textures the page asked for by then. It measures; it never fails
// on a figure.
import { execSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { chromium } from 'playwright-core';
import { serve } from './server.mjs';
import { trickling } from './trickle.mjs';

const gapMs = 3000;
const patienceMs = 180_000;
const pollMs = 50;
const phone = { viewport: { width: 640, height: 360 }, deviceScaleFactor: 1, isMobile: true, hasTouch: true };

const launch = () => chromium.launch({
  executablePath: process.env.CHROMIUM ?? String(execSync('command -v chromium')).trim(),
  args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader'],
});

const wantedOf = (request) => decodeURIComponent(new URL(request.url, 'http://localhost').pathname);

class Phone {
  constructor(page) {
    this.page = page;
    this.devTools = page.context().newCDPSession(page);
    this.itemPictures = new Set();
    page.on('request', (request) => /\/content\/Textures\/items\//.test(request.url()) &&
      this.itemPictures.add(request.url()));
    this.warnings = [];
    page.on('console', (message) => message.type() === 'warning' && this.warnings.push(message.text()));
  }

  nodes(kind) {
    return this.page.evaluate((wanted) => {
      const below = (node) => [node, ...node.children.flatMap(below)];
      const root = window.describeGame?.();
      return root ? below(root).filter((node) => node.name === wanted || node.types.includes(wanted)) : [];
    }, kind);
  }

  async shows(kind) {
    return (await this.nodes(kind)).length > 0;
  }

  async until(what, condition, waitMs = patienceMs) {
    for (const deadline = Date.now() + waitMs; Date.now() < deadline; await this.page.waitForTimeout(pollMs))
      if (await condition()) return true;
    if (what) throw new Error(`Waited in vain for ${what}`);
    return false;
  }

  // The topmost pressable one that `fits`, once it has stopped moving.
  async pressStill(kind, fits = () => true) {
    let last;
    let button;
    await this.until(`a still ${kind}`, async () => {
      button = (await this.nodes(kind)).findLast((each) => each.pressable && fits(each));
      const isStill = button && last && Math.hypot(button.x - last.x, button.y - last.y) < 0.005;
      last = button;
      return isStill;
    });
    const { width, height } = this.page.viewportSize();
    const touchPoints = [{ x: button.x * width, y: button.y * height, id: 0 }];
    const devTools = await this.devTools;
    await devTools.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints });
    await devTools.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  }

  async openWorld() {
    await this.until('the menu', () => this.shows('UICarousel'));
    await this.pressStill('UICarouselItem');
    await this.until('the world', () => this.shows('UIZoneCard'));
  }

  // From the world page, by its Play button or the card of a scene.
  async play(scene) {
    const below = (node) => [node, ...node.children.flatMap(below)];
    if (scene) await this.pressStill('UIZoneCard', (card) => below(card).some((node) => node.picture === `cards/${scene}`));
    else await this.pressStill('Play');
    const pressAt = Date.now();
    await this.until('the loading screen', () => this.shows('UILoadingScreen'));
    const isGone = await this.until(null, async () => !(await this.shows('UILoadingScreen')),
                                    patienceMs - (Date.now() - pressAt));
    const pieces = (await this.nodes('BankItem')).length;
    return { loadingMs: isGone ? Date.now() - pressAt : null, isPlaying: pieces > 0, pieces,
             itemPictures: this.itemPictures.size };
  }

  async leave() {
    if (await this.shows('PuzzleScene')) await this.pressStill('Back');
    await this.openWorld();
  }
}

// Every later texture trickles, and those of the pieces of the Play under way come whole at once as soon as the pieces
// are known, even one that began to trickle before.
function allButOwn(site) {
  let own = [];
  const trickles = new Map();
  const isOwn = (wanted) => own.some((file) => wanted.endsWith(`/content/${file}`));
  const flush = (wanted) => {
    const { bytes, sent, response, timer } = trickles.get(wanted) ?? {};
    if (!response) return;
    clearInterval(timer);
    trickles.delete(wanted);
    response.end(bytes.subarray(sent));
  };
  const answer = (request, response) => {
    const wanted = wantedOf(request);
    if (!wanted.includes('/content/Textures/')) return false;
    const bytes = fs.readFileSync(path.join(site, path.posix.normalize(wanted)));
    response.writeHead(200, { 'content-length': bytes.length, 'content-type': 'application/octet-stream' });
    const trickle = { bytes, sent: 0, response };
    trickles.set(wanted, trickle);
    const sendOne = () => {
      if (trickle.sent < bytes.length) response.write(bytes.subarray(trickle.sent, ++trickle.sent));
      if (trickle.sent >= bytes.length) flush(wanted);
    };
    trickle.timer = setInterval(sendOne, gapMs);
    response.on('close', () => {
      clearInterval(trickle.timer);
      if (trickles.get(wanted) === trickle) trickles.delete(wanted);
    });
    if (isOwn(wanted)) flush(wanted);
    else sendOne();
    return true;
  };
  const run = async (page) => {
    const plays = [];
    for (let count = 0; count < 2; ++count) {
      own = [];
      const playing = page.play();
      await page.until('the pieces', () => page.shows('BankItem'));
      own = (await page.nodes('BankItem')).flatMap((piece) => piece.children.map((child) => child.picture))
        .filter(Boolean).map((picture) => `Textures/${picture}.png`);
      for (const wanted of [...trickles.keys()].filter(isOwn)) flush(wanted);
      plays.push(await playing);
      await page.leave();
    }
    return plays;
  };
  return { answer, run };
}

function stalledBackground() {
  let isDown = true;
  const answer = (request) => isDown && wantedOf(request).includes('/content/Secrets/scene_');
  const run = async (page) => {
    const failed = await page.play('farm');
    await page.leave();
    isDown = false;
    return [failed, await page.play('farm')];
  };
  return { answer, run };
}

function refusedItems(site) {
  const isItem = (wanted) => /\/content\/Secrets\/item_[^/.]+$/.test(wanted);
  const items = fs.readdirSync(path.join(site, fs.readdirSync(site).find((name) => name.startsWith('game-')),
                                         'content/Secrets')).filter((name) => /^item_[^.]+$/.test(name));
  let isDown = true;
  const answer = (request, response) => {
    if (!isDown || !isItem(wantedOf(request))) return false;
    response.writeHead(503).end('Busy');
    return true;
  };
  const run = async (page) => {
    const givenUp = () => page.warnings.filter((text) => /^Secrets\/item_\S+ could not be downloaded/.test(text));
    await page.until('every item picture to be given up', () => givenUp().length >= items.length);
    isDown = false;
    return [await page.play()];
  };
  return { answer, run };
}

// The two cases of before, one Play each once six files trickle.
const trickles = (matches) => (site) => {
  const started = new Set();
  const answer = trickling(site, matches, gapMs, (file) => started.add(file));
  const run = async (page) => {
    await page.until('six trickling files', () => started.size >= 6);
    return [await page.play()];
  };
  return { answer, run };
};

const cases = {
  cards: trickles((wanted) => wanted.includes('/content/Textures/cards/')),
  everything: trickles((wanted) => wanted.includes('/content/')),
  allButOwn,
  stalledBackground,
  refusedItems,
};

async function measure(browser, site, makeCase) {
  const { answer, run } = makeCase(site);
  const server = await serve(site, 0, '127.0.0.1', answer);
  const context = await browser.newContext(phone);
  try {
    const page = new Phone(await context.newPage());
    await page.page.goto(`http://127.0.0.1:${server.address().port}/`);
    await page.openWorld();
    return await run(page);
  } finally {
    await context.close();
    server.closeAllConnections();
    server.close();
  }
}

const sites = process.argv.length > 2 ? process.argv.slice(2) : ['build/web'];
const only = process.env.CASES ? process.env.CASES.split(',') : undefined;
const browser = await launch();
const figures = sites.map((site) => ({ site }));
try {
  // Case by case, each site in turn, so that a change of the machine's load falls on both alike.
  for (const [name, makeCase] of Object.entries(cases).filter(([name]) => !only || only.includes(name))) {
    for (const [i, site] of sites.entries()) {
      figures[i][name] = await measure(browser, path.resolve(site), makeCase);
      console.log(`${site}, ${name}: ${JSON.stringify(figures[i][name])}`);
    }
  }
} finally {
  await browser.close();
}
for (const line of figures) console.log(JSON.stringify(line));
