// Labelled contact sheets.
import sharp from 'sharp';
import { toSharp } from '../pictures/raster.mjs';

const GAP = 12;
const LABEL_HEIGHT = 24;
const SHEET_WIDTH = 2000;

export const overlay = (width, height, body) => ({
  input: Buffer.from(`<svg xmlns="http://www.w3.org/2000/svg" width="${width}" height="${height}">${body}</svg>`),
  left: 0,
  top: 0,
});

export const label = (text, x, y, size) =>
  `<text x="${x}" y="${y}" font-family="sans-serif" font-size="${size}" text-anchor="middle" fill="#223"` +
  ` stroke="#fff" stroke-width="${size / 5}" paint-order="stroke">${text.replace(/[<&]/g, ' ')}</text>`;

export const layer = ({ width, height, data }, left, top) => ({
  input: data,
  raw: { width, height, channels: 4 },
  left: Math.round(left),
  top: Math.round(top),
});

export const silhouette = (image) => ({ ...image, data: image.data.map((value, i) => (i % 4 === 3 ? value : 48)) });

/** Writes tiles of `{ name, image }` in a grid, in the format that the file's extension asks for. */
export async function writeSheet(tiles, file, background = '#cfe3ee') {
  const slotWidth = Math.max(...tiles.map(({ image }) => image.width)) + GAP;
  const slotHeight = Math.max(...tiles.map(({ image }) => image.height)) + LABEL_HEIGHT + GAP;
  const columns = Math.min(tiles.length, Math.max(1, Math.floor(SHEET_WIDTH / slotWidth)));
  const [width, height] = [columns * slotWidth, Math.ceil(tiles.length / columns) * slotHeight];
  const layers = [];
  const labels = tiles.map(({ name, image }, index) => {
    const middle = ((index % columns) + 0.5) * slotWidth;
    const bottom = (Math.floor(index / columns) + 1) * slotHeight - LABEL_HEIGHT;
    layers.push(layer(image, middle - image.width / 2, bottom - image.height));
    return label(name, middle, bottom + 17, 15);
  });
  await sharp({ create: { width, height, channels: 3, background } })
    .composite([...layers, overlay(width, height, labels.join(''))])
    .toFile(file);
}

export const resized = (image, width, height) =>
  toSharp(image).resize(Math.round(width), Math.round(height), { fit: 'fill' });
