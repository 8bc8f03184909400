// How long a puzzle's loading screen stays when later files trickle: node tools/web/loading.mjs [SITE…]
// Each site is served on the loopback address. In `cards`, the pictures of the world page come one byte every 3 s,
// holding the browser's connections, and Play is pressed once six of them trickle; in `everything`, every later file
// does so. The last lines are JSON, one for each site in order: for each case, `loadingMs` from the press on Play
// until the loading screen is gone (null when it stayed `patienceMs`), `isPlaying`, whether a puzzle was then there
// to play, and `itemPictures`, how many of the puzzle's item pictures the page asked for by then. It measures; it
// never fails on a figure.
import { execSync } from 'node:child_process';
import { chromium } from 'playwright-core';
import { serve } from './server.mjs';
import { trickling } from './trickle.mjs';

const cases = {
  cards: (wanted) => wanted.includes('/content/Textures/cards/'),
  everything: (wanted) => wanted.includes('/content/'),
};
const gapMs = 3000;
const patienceMs = 180_000;
const pollMs = 50;
const phone = { viewport: { width: 640, height: 360 }, deviceScaleFactor: 1, isMobile: true, hasTouch: true };

const launch = () => chromium.launch({
  executablePath: process.env.CHROMIUM ?? String(execSync('command -v chromium')).trim(),
  args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader'],
});

class Phone {
  constructor(page) {
    this.page = page;
    this.devTools = page.context().newCDPSession(page);
  }

  nodes(kind) {
    return this.page.evaluate((wanted) => {
      const below = (node) => [node, ...node.children.flatMap(below)];
      const root = window.describeGame?.();
      return root ? below(root).filter((node) => node.name === wanted || node.types.includes(wanted)) : [];
    }, kind);
  }

  async until(what, condition, waitMs = patienceMs) {
    for (const deadline = Date.now() + waitMs; Date.now() < deadline; await this.page.waitForTimeout(pollMs))
      if (await condition()) return true;
    if (what) throw new Error(`Waited in vain for ${what}`);
    return false;
  }

  // The topmost pressable one, once it has stopped moving.
  async pressStill(kind) {
    let last;
    let button;
    await this.until(`a still ${kind}`, async () => {
      button = (await this.nodes(kind)).findLast((each) => each.pressable);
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
}

async function measure(browser, site, matches) {
  const trickles = new Set();
  const server = await serve(site, 0, '127.0.0.1', trickling(site, matches, gapMs, (path) => trickles.add(path)));
  const context = await browser.newContext(phone);
  try {
    const itemPictures = new Set();
    const phoneNow = new Phone(await context.newPage());
    phoneNow.page.on('request', (request) => /\/content\/Textures\/items\//.test(request.url()) &&
      itemPictures.add(request.url()));
    await phoneNow.page.goto(`http://127.0.0.1:${server.address().port}/`);
    await phoneNow.until('the menu', async () => (await phoneNow.nodes('UICarousel')).length > 0);
    await phoneNow.pressStill('UICarouselItem');
    await phoneNow.until('six trickling files', () => trickles.size >= 6);
    await phoneNow.pressStill('Play');
    const pressAt = Date.now();
    await phoneNow.until('the loading screen', async () => (await phoneNow.nodes('UILoadingScreen')).length > 0);
    const isGone = await phoneNow.until(null, async () => (await phoneNow.nodes('UILoadingScreen')).length === 0,
                                        patienceMs - (Date.now() - pressAt));
    return {
      loadingMs: isGone ? Date.now() - pressAt : null,
      isPlaying: (await phoneNow.nodes('BankItem')).length > 0,
      itemPictures: itemPictures.size,
    };
  } finally {
    await context.close();
    server.closeAllConnections();
    server.close();
  }
}

const sites = process.argv.length > 2 ? process.argv.slice(2) : ['build/web'];
const browser = await launch();
const lines = [];
try {
  for (const site of sites) {
    const figures = { site };
    for (const [name, matches] of Object.entries(cases)) {
      figures[name] = await measure(browser, site, matches);
      console.log(`${site}, ${name}: ${JSON.stringify(figures[name])}`);
    }
    lines.push(JSON.stringify(figures));
  }
} finally {
  await browser.close();
}
for (const line of lines) console.log(line);
