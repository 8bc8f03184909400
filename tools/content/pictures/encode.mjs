// Images to files, as small as they can be without looking different.
import sharp from 'sharp';
import { fromSharp, toSharp } from './raster.mjs';

// Full-resolution colour keeps edges crisp. The file stays baseline, which decodes faster than progressive.
const JPEG = {
  quality: 78,
  chromaSubsampling: '4:4:4',
  trellisQuantisation: true,
  overshootDeringing: true,
  quantisationTable: 3,
};
const MAX_PALETTE_ERROR = 2.5;

export const encodeJpeg = (image) => toSharp(image).removeAlpha().jpeg(JPEG).toBuffer();

/** The root mean square difference, in levels of 255, over the pixels that show. */
function visibleError(original, copy) {
  let [sum, samples] = [0, 0];
  for (let at = 0; at < original.length; at += 4) {
    const [alpha, copyAlpha] = [original[at + 3], copy[at + 3]];
    if (alpha === 0 && copyAlpha === 0) continue;
    for (let i = at; i < at + 3; i++) sum += ((original[i] * alpha - copy[i] * copyAlpha) / 255) ** 2;
    sum += (alpha - copyAlpha) ** 2;
    samples += 4;
  }
  return Math.sqrt(sum / Math.max(samples, 1));
}

/** A palette PNG, or undefined where 256 colours are not enough. */
export async function encodeIndexedPng(image) {
  const file = await toSharp(image).png({ palette: true, effort: 8, dither: 0.5, compressionLevel: 9 }).toBuffer();
  const decoded = await fromSharp(sharp(file));
  return visibleError(image.data, decoded.data) <= MAX_PALETTE_ERROR ? file : undefined;
}

export const encodePng = async (image) =>
  (await encodeIndexedPng(image)) ?? toSharp(image).png({ compressionLevel: 9 }).toBuffer();
