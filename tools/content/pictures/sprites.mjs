import { readFolder } from '../lib/field.mjs';

const MAX_PIXELS = 4096;
const MAX_PACKED_PIXELS = 512;
const NO_BORDER = [0, 0, 0, 0];

const sortedObject = (map) => Object.fromEntries([...map].sort(([a], [b]) => (a < b ? -1 : 1)));

/** How a source entry wants its picture rendered. */
export const readLook = (entry, defaults = {}) => ({
  pixels: entry.at('pixels').number(1, MAX_PIXELS, defaults.pixels),
  trim: entry.at('trim').flag(defaults.trim ?? false),
  mirror: entry.at('mirror').flag(false),
});

/** The plain sprites and the textures that hold them. */
export class Sprites {
  #textures = new Map();
  #sprites = new Map();

  constructor(studio, output) {
    Object.assign(this, { studio, output });
  }

  has(name) {
    return this.#sprites.has(name);
  }

  async addGroups(folder) {
    await Promise.all([...readFolder(folder)].map(([group, file]) => this.#addGroup(group, file)));
  }

  /** Gives a picture a texture of its own. */
  async addAlone({ name, picture, border }, format) {
    const encoded = await this.studio.encode(picture, format);
    const texture = this.#addTexture(`Textures/${name}.${encoded.extension}`, encoded);
    this.#addSprite({ name, picture, border }, texture, { ...encoded, rect: [0, 0, encoded.width, encoded.height] });
  }

  toJSON() {
    return { textures: sortedObject(this.#textures), sprites: sortedObject(this.#sprites) };
  }

  async #addGroup(group, file) {
    const read = await Promise.all(file.entries().map(([name, entry]) => this.#read(`${group}/${name}`, entry)));
    const sprites = read.filter((sprite) => sprite.picture);
    const packed = sprites.filter((sprite) => !sprite.alone);
    const alone = sprites.filter((sprite) => sprite.alone);
    await Promise.all([this.#addPacked(group, packed), ...alone.map((sprite) => this.addAlone(sprite))]);
  }

  async #read(name, entry) {
    entry.allow('picture', 'pixels', 'trim', 'mirror', 'border', 'alone');
    const look = readLook(entry);
    const alone = entry.at('alone').flag(look.pixels > MAX_PACKED_PIXELS);
    return { name, alone, border: entry.at('border'), picture: await this.studio.find(entry.at('picture'), look) };
  }

  async #addPacked(group, sprites) {
    const atlases = await this.studio.pack(sprites.map((sprite) => sprite.picture));
    atlases.forEach((atlas, page) => {
      const texture = this.#addTexture(`Textures/${group}-${page}.png`, atlas);
      for (const place of atlas.places) this.#addSprite(sprites[place.index], texture, place);
    });
  }

  #addTexture(path, { width, height, file }) {
    this.output.add(path, file);
    this.#textures.set(path, { width, height });
    return path;
  }

  #addSprite({ name, picture, border: borderField }, texture, { rect, dominant }) {
    if (this.has(name)) picture.field.fail(`the sprite "${name}" is defined twice`);
    const border = borderField?.numbers(4, NO_BORDER) ?? NO_BORDER;
    const [left, bottom, right, top] = border;
    if (Math.min(...border) < 0 || left + right > rect[2] || bottom + top > rect[3])
      borderField.fail(`does not fit the sprite's ${rect[2]} × ${rect[3]} pixels`);
    this.#sprites.set(name, { texture, rect, border, dominant });
  }
}
