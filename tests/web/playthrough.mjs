// The bot plays the game in Chromium: node tests/web/playthrough.mjs [--size WxH] [WHAT]
// The page is build/web-bot's, whose program holds the native bot. WHAT is "category/NAME" or a screen as `playtest list`
// names it; without it, the whole game from a first start. The screen is a small phone held sideways unless --size
// gives its CSS pixels. Any console error, uncaught exception or logged warning fails it. The last line is the score, as
// `playtest play` prints it, with the frames that it took, the seconds from opening the page, and the frames per second.
import { parseArgs } from 'node:util';
import { inProject } from '../../tools/content/lib/command.mjs';
import { serve } from '../../tools/web/server.mjs';
import { Device, launchBrowser, smallPhone } from './device.mjs';

export const botSite = inProject('build/web-bot');

// The score, once the page has played WHAT, and the errors and warnings that it met. The score is null when the game
// did not start, or when the bot was stopped.
export async function playInBrowser(what = '', viewport = smallPhone.viewport) {
  const browser = await launchBrowser();
  const server = await serve(botSite, 0, '127.0.0.1');
  try {
    const device = new Device();
    const context = await browser.newContext({ ...smallPhone, viewport, isMobile: true, hasTouch: true });
    device.page = await context.newPage();
    device.listen();
    const startedAt = Date.now();
    await device.page.goto(`http://127.0.0.1:${server.address().port}/?play=${encodeURIComponent(what)}`);
    // An exception that escapes the program stops the bot for good.
    const stopped = new Promise((resolve) => device.page.on('pageerror', () => resolve(null)));
    const score = await Promise.race([device.page.evaluate(() => window.playthrough), stopped]);
    const seconds = (Date.now() - startedAt) / 1000;
    const { errors, warnings } = device;
    if (!score) return { score, errors: [...errors, 'The bot did not finish'], warnings };
    return { score: { ...score, seconds, framesPerSecond: Math.round(score.frames / seconds) }, errors, warnings };
  } finally {
    await browser.close();
    server.close();
  }
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const { values, positionals } = parseArgs({ options: { size: { type: 'string' } }, allowPositionals: true });
  const [width, height] = (values.size ?? '').split('x').map(Number);
  const { score, errors, warnings } = await playInBrowser(positionals[0], width ? { width, height } : undefined);
  for (const warning of new Set(warnings)) console.warn(`warning: ${warning}`);
  for (const error of errors) console.error(error);
  console.log(JSON.stringify(score));
  process.exitCode = errors.length > 0 || score?.warnings !== 0 ? 1 : 0;
}
