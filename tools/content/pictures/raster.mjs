// Rendering drawings to images: `{ width, height, data }`, straight RGBA with the top row first.
import sharp from 'sharp';

const PROBE_PIXELS = 768;
const FAINTEST_ALPHA = 3;

export const toSharp = ({ width, height, data }) => sharp(data, { raw: { width, height, channels: 4 } });

export async function fromSharp(pipeline) {
  const { data, info } = await pipeline.ensureAlpha().raw().toBuffer({ resolveWithObject: true });
  return { width: info.width, height: info.height, data };
}

export function isOpaque({ data }) {
  for (let i = 3; i < data.length; i += 4) if (data[i] < 250) return false;
  return true;
}

function renderArea({ box, attributes, body }, area, pixels) {
  const [width, height] = area
    .slice(2)
    .map((side) => Math.max(1, Math.round((side * pixels) / Math.max(area[2], area[3]))));
  const text =
    '<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink"' +
    ` width="${width}" height="${height}" viewBox="${area.join(' ')}" preserveAspectRatio="none">` +
    `<svg x="${box[0]}" y="${box[1]}" width="${box[2]}" height="${box[3]}" viewBox="${box.join(' ')}"${attributes}>` +
    `${body}</svg></svg>`;
  return sharp(Buffer.from(text), { unlimited: true });
}

/** The part of the view box that is painted on. */
async function paintedArea(drawing) {
  const { width, height, data } = await fromSharp(renderArea(drawing, drawing.box, PROBE_PIXELS));
  let [left, top, right, bottom] = [width, height, 0, 0];
  for (let y = 0; y < height; y++) {
    for (let x = 0; x < width; x++) {
      if (data[(y * width + x) * 4 + 3] < FAINTEST_ALPHA) continue;
      left = Math.min(left, x);
      top = Math.min(top, y);
      right = Math.max(right, x + 1);
      bottom = y + 1;
    }
  }
  if (right === 0) throw new Error('it is empty');
  const [x, y, unitsWide, unitsHigh] = drawing.box;
  const [scaleX, scaleY] = [unitsWide / width, unitsHigh / height];
  return [x + left * scaleX, y + top * scaleY, (right - left) * scaleX, (bottom - top) * scaleY];
}

/** Renders a drawing with its longer side `pixels` long. Trimming narrows the view first, so nothing is resampled. */
export async function render(drawing, { pixels, trim = false, mirror = false }) {
  const area = trim ? await paintedArea(drawing) : drawing.box;
  return fromSharp(renderArea(drawing, area, pixels).flop(mirror));
}
