// A phone in Chromium. It looks at the game through the description of its nodes, and acts by touch alone.
import assert from 'node:assert/strict';
import { execSync } from 'node:child_process';
import { chromium } from 'playwright-core';
import sharp from 'sharp';
import { inProject } from '../../tools/content/lib/command.mjs';
import { serve } from '../../tools/web/server.mjs';

export const site = inProject('build/web');
export const preferencesKey = 'little-scenes.preferences';
// Only a failing test waits this long.
const patienceMs = 120_000;
// Small, because without a GPU every pixel costs time.
export const smallPhone = { viewport: { width: 400, height: 225 }, deviceScaleFactor: 1, locale: 'en-US' };

export const launchBrowser = () => chromium.launch({
  executablePath: process.env.CHROMIUM ?? String(execSync('command -v chromium')).trim(),
  args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--autoplay-policy=document-user-activation-required'],
});

// The node and all below it, in drawing order.
export const below = (node) => [node, ...node.children.flatMap(below)];

export class Device {
  // The console's errors and the exceptions that nobody caught.
  errors = [];
  warnings = [];
  // Errors that a test has arranged, such as the browser's own report of a refused download.
  arrangedErrors = [];

  // It is put away when the test ends, which fails if an error is left. `lateFileTimes` shortens the page's patience
  // with the later files, and `answerFirst` may answer a request in place of the site (see `serve`); the other
  // options are the browser context's.
  static async take(test, { lateFileTimes, answerFirst, ...options } = {}) {
    const device = new Device();
    const browser = await launchBrowser();
    const server = await serve(site, 0, '127.0.0.1', answerFirst);
    test.after(async () => {
      await browser.close();
      server.closeAllConnections();
      server.close();
      assert.deepEqual(device.errors, []);
    });

    device.address = `http://127.0.0.1:${server.address().port}/`;
    const context = await browser.newContext({ ...smallPhone, isMobile: true, hasTouch: true, ...options });
    context.setDefaultTimeout(patienceMs);
    device.page = await context.newPage();
    if (lateFileTimes) await device.page.addInitScript((times) => (globalThis.lateFileTimes = times), lateFileTimes);
    device.devTools = await context.newCDPSession(device.page);
    device.listen();
    return device;
  }

  // Keeps the page's errors and warnings.
  listen() {
    this.page.on('pageerror', (error) => this.errors.push(String(error.stack)));
    this.page.on('console', (message) => {
      // Chromium reports the misuse of WebGL as a mere warning.
      if (this.arrangedErrors.some((pattern) => pattern.test(message.text()))) return;
      if (message.type() === 'error' || /INVALID_/.test(message.text())) this.errors.push(message.text());
      else if (message.type() === 'warning') this.warnings.push(message.text());
    });
  }

  async open() {
    await this.page.goto(this.address);
    await this.awaitMenu();
  }

  async awaitMenu() {
    await this.page.locator('#cover').waitFor({ state: 'hidden' });
    await this.find('UICarousel');
  }

  async nodes() {
    const root = await this.page.evaluate(() => JSON.stringify(window.describeGame?.() ?? null)).then(JSON.parse);
    return root ? below(root) : [];
  }

  // By name or by the type of a component.
  async all(kind) {
    return (await this.nodes()).filter((node) => node.name === kind || node.types.includes(kind));
  }

  async shows(kind) {
    return (await this.all(kind)).length > 0;
  }

  // The topmost one, once there is one.
  find(kind, test = () => true) {
    return this.until(kind, async () => (await this.all(kind)).findLast(test));
  }

  async until(what, condition, waitMs = patienceMs) {
    for (const deadline = Date.now() + waitMs; Date.now() < deadline; await this.frames(2)) {
      const result = await condition();
      if (result) return result;
    }
    assert.fail(`Waited in vain for ${what}. ${this.errors.join('\n')}`);
  }

  frames(count) {
    return this.page.evaluate(async (left) => {
      while (left--) await new Promise(requestAnimationFrame);
    }, count);
  }

  // How many different colours a coarse copy of the screen has.
  async colourCount() {
    const pixels = await sharp(await this.page.screenshot()).resize(32, 32).ensureAlpha().raw().toBuffer();
    return new Set(Array.from({ length: pixels.length / 4 }, (_, i) => pixels.readUInt32LE(4 * i))).size;
  }

  // Places are fractions of the screen, as in the description. Each place is one finger's.
  async touch(type, places) {
    const { width, height } = this.page.viewportSize();
    const touchPoints = places.map(({ x, y }, id) => ({ x: x * width, y: y * height, id }));
    await this.devTools.send('Input.dispatchTouchEvent', { type, touchPoints });
    await this.frames(2);
  }

  async tap(place) {
    await this.touch('touchStart', [place]);
    await this.touch('touchEnd', []);
  }

  // Waits until the button has stopped flying in.
  async press(kind) {
    let last;
    await this.tap(await this.find(kind, (node) => {
      if (!node.pressable) return false;
      const isStill = last && Math.hypot(node.x - last.x, node.y - last.y) < 0.005;
      last = node;
      return isStill;
    }));
  }

  // Puts one finger down for each stroke `{ from, to }`, and moves them all at once. They stay down.
  async carry(...strokes) {
    await this.touch('touchStart', strokes.map(({ from }) => from));
    for (const share of [0.3, 0.7, 1]) {
      const along = ({ from, to }) => ({ x: from.x + (to.x - from.x) * share, y: from.y + (to.y - from.y) * share });
      await this.touch('touchMove', strokes.map(along));
    }
  }

  async drag(...strokes) {
    await this.carry(...strokes);
    await this.touch('touchEnd', []);
  }

  // What an earlier visit left behind. It is there when the page is first opened.
  async store(text) {
    await this.page.addInitScript(([key, stored]) => localStorage.length || localStorage.setItem(key, stored),
                                  [preferencesKey, text]);
  }

  async preferences() {
    return JSON.parse(await this.page.evaluate((key) => localStorage.getItem(key), preferencesKey));
  }
}
