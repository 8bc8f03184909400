import sharp from 'sharp';
import { hashOf, versionOf } from '../lib/cache.mjs';
import { packAtlases } from './atlas.mjs';
import { dominantColor } from './dominant.mjs';
import { findDrawing } from './drawings.mjs';
import { encodeJpeg, encodePng } from './encode.mjs';
import { isOpaque, render } from './raster.mjs';

const CODE = ['atlas', 'dominant', 'encode', 'raster', 'studio'].map((name) => new URL(`${name}.mjs`, import.meta.url));
const VERSION = hashOf(versionOf(...CODE), sharp.versions);

const factsOf = (image) => ({ width: image.width, height: image.height, dominant: dominantColor(image) });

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
      if (extension === 'jpg' && !isOpaque(image)) picture.field.fail('must be painted all over, but has transparent parts');
      return { ...factsOf(image), extension, file: await (extension === 'jpg' ? encodeJpeg : encodePng)(image) };
    });
  }

  /** Pictures as atlases of `{ width, height, file, places }`; a place is `{ index, rect, dominant }`. */
  pack(pictures) {
    return this.cache.remember([VERSION, pictures.map(({ drawing, look }) => [drawing, look])], async () => {
      const images = await Promise.all(pictures.map((picture) => this.render(picture)));
      const finish = async ({ image, places }) => ({
        width: image.width,
        height: image.height,
        file: await encodePng(image),
        places: places.map((place) => ({ ...place, dominant: dominantColor(images[place.index]) })),
      });
      return Promise.all(packAtlases(images).map(finish));
    });
  }
}
