import assert from 'node:assert/strict';
import test from 'node:test';
import { endsWithin } from './bound.mjs';
import { Device } from './device.mjs';
import { enterFirstScene, placePiece } from './play.mjs';

endsWithin(180_000);

const withoutWebGl2 = (page) => page.addInitScript(() => (HTMLCanvasElement.prototype.getContext = () => null));
const answering = (file, answer) => (page) => page.route(`**/${file}`, answer);

for (const [problem, arrange, message] of [
  ['there is no WebGL 2', withoutWebGl2, /needs WebGL 2/],
  ['a script does not arrive', answering('little-scenes.js', (route) => route.abort()), /could not be downloaded/],
  ['the program is not found', answering('*.wasm', (route) => route.fulfill({ status: 404 })), /could not be downloaded/],
  ['the content is cut short', answering('*.pack', (route) => route.fulfill({ body: '[]\n' })), /could not be downloaded/],
]) {
  test(`the page says so when ${problem}`, async (t) => {
    const device = await Device.take(t);
    await arrange(device.page);
    await device.page.goto(device.address);
    assert.match(await device.page.getByRole('alert').innerText(), message);
    assert.ok(await device.page.getByRole('button').isVisible());
    assert.ok(await device.page.locator('progress').isHidden());
    device.errors.length = 0;
  });
}

test('the bar shows how much has arrived', async (t) => {
  const device = await Device.take(t);
  let release;
  const released = new Promise((resolve) => (release = resolve));
  await device.page.route('**/*.pack', (route) => released.then(() => route.continue()));
  await device.page.goto(device.address);
  const bar = device.page.locator('progress');
  await device.until('some progress', () => bar.evaluate(({ value }) => value > 0 && value < 1));
  assert.ok(await bar.isVisible());
  release();
  await device.awaitMenu();
});

test('fingers cannot scroll, zoom or select, and no menu opens', async (t) => {
  const device = await Device.take(t);
  await device.open();
  await device.page.evaluate(() => addEventListener('pointercancel', () => (window.wasTakenOver = true)));
  await device.drag({ from: { x: 0.45, y: 0.9 }, to: { x: 0.1, y: 0.9 } }, { from: { x: 0.55, y: 0.9 }, to: { x: 0.9, y: 0.9 } });
  await device.drag({ from: { x: 0.5, y: 0.95 }, to: { x: 0.5, y: 0.05 } });
  const page = await device.page.evaluate(() => ({
    wasTakenOver: window.wasTakenOver ?? false,
    view: [scrollX, scrollY, visualViewport.scale],
    selection: String(getSelection()),
    opensMenu: document.querySelector('canvas').dispatchEvent(new Event('contextmenu', { bubbles: true, cancelable: true })),
  }));
  assert.deepEqual(page, { wasTakenOver: false, view: [0, 0, 1], selection: '', opensMenu: false });
});

test('the game plays on where even asking for the storage is refused', async (t) => {
  const device = await Device.take(t);
  await device.page.addInitScript(() => Object.defineProperty(window, 'localStorage', {
    get() {
      throw new DOMException('Denied', 'SecurityError');
    },
  }));
  await device.open();
  await enterFirstScene(device);
  await placePiece(device);
  assert.equal(device.warnings.filter((text) => text.includes('cannot be saved')).length, 1);
});
