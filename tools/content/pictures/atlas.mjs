// Packing small images into shared textures.

export const MAX_ATLAS_SIDE = 2048;

// Each image sits on a grid, inside a margin of its own edge pixels, so that the first mip levels do not mix neighbours.
const MARGIN = 4;
const GRID = 8;
const WIDTH_STEP = 64;

const slotSide = (side) => Math.ceil((side + 2 * MARGIN) / GRID) * GRID;

/** Drops each slot to the lowest place on a skyline of this width. Slots that find no room are left out. */
function fill(slots, pageWidth) {
  const skyline = new Array(pageWidth / GRID).fill(0);
  const placed = [];
  for (const slot of slots) {
    const span = slot.width / GRID;
    let best = { y: Infinity };
    for (let column = 0; column + span <= skyline.length; column++) {
      const y = Math.max(...skyline.slice(column, column + span));
      if (y < best.y) best = { column, y };
    }
    if (best.y + slot.height > MAX_ATLAS_SIDE) continue;
    skyline.fill(best.y + slot.height, best.column, best.column + span);
    placed.push({ ...slot, x: best.column * GRID, y: best.y });
  }
  const width = Math.max(0, ...placed.map((slot) => slot.x + slot.width));
  return { width, height: Math.max(...skyline), slots: placed };
}

/** Of all page widths, the one that takes the most slots in the least area. */
function bestPage(slots) {
  const pages = [];
  for (let width = WIDTH_STEP; width <= MAX_ATLAS_SIDE; width += WIDTH_STEP) pages.push(fill(slots, width));
  return pages.sort((a, b) => b.slots.length - a.slots.length || a.width * a.height - b.width * b.height)[0];
}

function paint(page, images) {
  const data = Buffer.alloc(page.width * page.height * 4);
  const clamp = (value, size) => Math.min(Math.max(value, 0), size - 1);
  for (const slot of page.slots) {
    const image = images[slot.index];
    for (let y = 0; y < slot.height; y++) {
      const row = clamp(y - MARGIN, image.height) * image.width;
      for (let x = 0; x < slot.width; x++) {
        const pixel = image.data.readUInt32LE((row + clamp(x - MARGIN, image.width)) * 4);
        data.writeUInt32LE(pixel, ((slot.y + y) * page.width + slot.x + x) * 4);
      }
    }
  }
  return { width: page.width, height: page.height, data };
}

/** Returns pages of `{ image, places }`. A place has an image's `index` and its `rect`, with y from the bottom. */
export function packAtlases(images) {
  let waiting = images
    .map(({ width, height }, index) => ({ index, width: slotSide(width), height: slotSide(height) }))
    .sort((a, b) => b.height - a.height || b.width - a.width);
  const pages = [];
  while (waiting.length > 0) {
    const page = bestPage(waiting);
    if (page.slots.length === 0) throw new RangeError('an image is too large for an atlas');
    const places = page.slots.map(({ index, x, y }) => {
      const { width, height } = images[index];
      return { index, rect: [x + MARGIN, page.height - y - MARGIN - height, width, height] };
    });
    pages.push({ image: paint(page, images), places });
    waiting = waiting.filter((slot) => !places.some(({ index }) => index === slot.index));
  }
  return pages;
}
