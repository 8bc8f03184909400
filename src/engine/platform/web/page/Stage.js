// No phone or tablet has a longer side, and a browser may refuse a canvas that does.
const maxSide = 4096;

// The canvas that fills the page, and the way from the page's coordinates to its pixels.
export class Stage {
  #safeArea;
  #canvas;
  gl = null;

  constructor(element, safeArea) {
    this.element = element;
    this.#safeArea = safeArea;
  }

  // Puts a new canvas in the place of the last. False when the browser gives it no WebGL 2.
  openCanvas() {
    this.#canvas = document.createElement('canvas');
    this.element.replaceChildren(this.#canvas);
    this.gl = this.#canvas.getContext('webgl2', { alpha: false, antialias: false, depth: false });
    return this.gl !== null;
  }

  get isLost() {
    return this.gl?.isContextLost() ?? true;
  }

  // Gives the canvas the device's own pixels. Returns their size, then the safe area's bottom left and top right.
  // It is asked every frame, because browsers announce a rotation before they have laid it out.
  fit() {
    const box = this.element.getBoundingClientRect();
    const ratio = Math.min(devicePixelRatio, maxSide / Math.max(box.width, box.height));
    const width = Math.max(1, Math.round(box.width * ratio));
    const height = Math.max(1, Math.round(box.height * ratio));
    if (this.#canvas.width !== width || this.#canvas.height !== height) Object.assign(this.#canvas, { width, height });
    const safe = this.#safeArea.getBoundingClientRect();
    return [width, height, ...this.toPixels(safe.left, safe.bottom), ...this.toPixels(safe.right, safe.top)];
  }

  // From the bottom left.
  toPixels(x, y) {
    const { left, bottom, width, height } = this.element.getBoundingClientRect();
    return [((x - left) / (width || 1)) * this.#canvas.width, ((bottom - y) / (height || 1)) * this.#canvas.height];
  }
}
