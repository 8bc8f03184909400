import assert from 'node:assert/strict';
import test from 'node:test';
import { endsWithin } from './bound.mjs';
import { playInBrowser } from './playthrough.mjs';

endsWithin(300_000);

// The whole game is a long trial of its own, `make play-web`. One category is enough to carry the bot through the
// page's input, its later files and its drawing, in every mini-game of the category.
test('in the browser, the bot earns everything of a category and plays each of its mini-games', async () => {
  const { score, errors } = await playInBrowser('category/Fairy');
  assert.deepEqual(errors, []);
  assert.equal(score.warnings, 0);
  assert.ok(score.scenesWon > 0 && score.celebrationClasses > 0, JSON.stringify(score));
});
