import sharp from 'sharp';
import { hashOf, versionOf } from '../lib/cache.mjs';
import { packAtlases } from './atlas.mjs';
import { dominantColor } from './dominant.mjs';
import { findDrawing } from './drawings.mjs';
import { encodeIndexedPng, encodeJpeg, encodePng } from './encode.mjs';
import { isOpaque, render } from './raster.mjs';

const CODE = ['atlas', 'dominant', 'encode', 'raster', 'studio'].map((name) => new URL(`${name}.mjs`, import.meta.url));
const VERSION = hashOf(versionOf(...CODE), sharp.versions);
const MAX_FULL_COLOR_ATLAS_PIXELS = 512 * 512;

/** A palette saves two thirds of a file, so a large atlas with too many colours for one is halved until they fit. */
export async function encodeAtlases(images, firstIndex = 0) {
  const atlases = [];
  for (const { image, places } of packAtlases(images)) {
    const { width, height } = image;
    const mayHalve = images.length > 1 && width * height > MAX_FULL_COLOR_ATLAS_PIXELS;
    const file = await (mayHalve ? encodeIndexedPng : encodePng)(image);
    if (!file) {
      const half = images.length >> 1;
      const halves = [
        encodeAtlases(images.slice(0, half), firstIndex),
        encodeAtlases(images.slice(half), firstIndex + half),
      ];
      return (await Promise.all(halves)).flat();
    }
    const describe = ({ index, rect }) => ({ index: firstIndex + index, rect, dominant: dominantColor(images[index]) });
    atlases.push({ width, height, file, places: places.map(describe) });
  }
  return atlases;
}

/**
 * Turns named pictures into files, through the cache.
 * A picture is `{ field, drawing, look }`, where the look holds `pixels`, `trim` and `mirror`.
 */
export class Studio {
  constructor(source, cache, report) {
    Object.assign(this, { source, cache, report });
  }

  /** The picture that a field names. One that does not exist is reported, and gives undefined. */
  async find(field, look) {
    const drawing = await findDrawing(this.source, field);
    if (drawing) return { field, drawing, look };
    this.report.missing(field, `there is no picture "${field.value}"`);
    return undefined;
  }

  render({ field, drawing, look }) {
    return render(drawing, look).catch((error) => field.fail(`"${field.value}" cannot be drawn: ${error.message}`));
  }

  /** One picture as `{ width, height, dominant, extension, file }`. Without a format, an opaque picture is a JPEG. */
  encode(picture, format) {
    return this.cache.remember([VERSION, picture.drawing, picture.look, format], async () => {
      const image = await this.render(picture);
      const extension = format ?? (isOpaque(image) ? 'jpg' : 'png');
      if (extension === 'jpg' && !isOpaque(image))
        picture.field.fail('must be painted all over, but has transparent parts');
      const file = await (extension === 'jpg' ? encodeJpeg : encodePng)(image);
      return { width: image.width, height: image.height, dominant: dominantColor(image), extension, file };
    });
  }

  /** Pictures as atlases of `{ width, height, file, places }`; a place is `{ index, rect, dominant }`. */
  pack(pictures) {
    const make = async () => encodeAtlases(await Promise.all(pictures.map((picture) => this.render(picture))));
    return this.cache.remember([VERSION, pictures.map(({ drawing, look }) => [drawing, look])], make);
  }
}
