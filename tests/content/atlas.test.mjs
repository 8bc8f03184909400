import assert from 'node:assert/strict';
import { test } from 'node:test';
import { MAX_ATLAS_SIDE, packAtlases } from '../../tools/content/pictures/atlas.mjs';
import { encodeAtlases } from '../../tools/content/pictures/studio.mjs';

/** An image whose every pixel tells which image it belongs to, and how far it lies from its left and bottom. */
function numbered(index, width, height) {
  const data = Buffer.alloc(width * height * 4);
  for (let i = 0; i < width * height; i++) data.set([index, i % width, height - 1 - Math.floor(i / width), 255], i * 4);
  return { width, height, data };
}

test('each rectangle, counted from the bottom, holds its image inside a margin of its own edge', () => {
  const images = Array.from({ length: 160 }, (_, i) => numbered(i, 250 - ((i * 37) % 150), 250 - ((i * 53) % 150)));
  const pages = packAtlases(images);
  assert.equal(pages.length, 2);
  assert.equal(new Set(pages.flatMap((page) => page.places.map((place) => place.index))).size, images.length);

  for (const { image: atlas, places } of pages) {
    assert.ok(Math.max(atlas.width, atlas.height) <= MAX_ATLAS_SIDE);
    const pixelAt = (x, y) => [...atlas.data.subarray(((atlas.height - 1 - y) * atlas.width + x) * 4).subarray(0, 3)];
    for (const {
      index,
      rect: [x, y, width, height],
    } of places) {
      assert.deepEqual([width, height], [images[index].width, images[index].height]);
      assert.deepEqual(pixelAt(x + 1, y + 1), [index, 1, 1]);
      assert.deepEqual(pixelAt(x - 4, y - 4), [index, 0, 0]);
      assert.deepEqual(pixelAt(x + width + 3, y + height + 3), [index, width - 1, height - 1]);
    }
  }
});

test('a group with too many colours for a palette is split, and every image keeps its index', async () => {
  const images = Array.from({ length: 5 }, (_, i) => numbered(i * 60, 250 - i, 250));
  const atlases = await encodeAtlases(images);
  assert.ok(atlases.length > 1);
  const places = atlases.flatMap((atlas) => atlas.places).sort((a, b) => a.index - b.index);
  assert.deepEqual(
    places.map(({ rect }) => rect[2]),
    [250, 249, 248, 247, 246],
  );
});
