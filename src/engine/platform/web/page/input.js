// The browser's pointers, keys and focus in the engine's terms.

const backKeys = ['Escape', 'BrowserBack', 'GoBack'];
// What one notch of a wheel reports, in pixels, lines and pages.
const wheelNotch = [100, 3, 1];

function listenToPointers({ EventKind, mouseId }, stage, post) {
  // The browser's ids grow without end, whereas the engine counts the fingers that are down from 0.
  const fingers = new Map();
  const freeFinger = (number = 0) => ([...fingers.values()].includes(number) ? freeFinger(number + 1) : number);
  const pass = (kind, event) => {
    const id = event.pointerType === 'mouse' ? mouseId : fingers.get(event.pointerId);
    if (id !== undefined) post(kind, id, ...stage.toPixels(event.clientX, event.clientY));
  };
  const lift = (kind) => (event) => {
    pass(kind, event);
    fingers.delete(event.pointerId);
  };

  stage.element.addEventListener('pointerdown', (event) => {
    if (event.button !== 0) return;
    if (event.pointerType !== 'mouse') fingers.set(event.pointerId, freeFinger());
    pass(EventKind.PointerDown, event);
  });
  addEventListener('pointermove', (event) => pass(EventKind.PointerMove, event));
  addEventListener('pointerup', lift(EventKind.PointerUp));
  addEventListener('pointercancel', lift(EventKind.PointerLost));
  addEventListener('wheel', ({ deltaX, deltaY, deltaMode }) =>
    post(EventKind.Wheel, mouseId, deltaX / wheelNotch[deltaMode], -deltaY / wheelNotch[deltaMode]));
  // Otherwise a resting finger brings up Safari's magnifying glass.
  stage.element.addEventListener('touchstart', (event) => event.cancelable && event.preventDefault(), { passive: false });
}

function listenToKeys({ EventKind, backKey }, post) {
  const pass = (kind) => (event) => {
    const isBack = backKeys.includes(event.key);
    if (isBack) event.preventDefault();
    if (!event.repeat) post(kind, isBack ? backKey : event.keyCode);
  };
  addEventListener('keydown', pass(EventKind.KeyDown));
  addEventListener('keyup', pass(EventKind.KeyUp));
}

export function listenToInput(program, stage, post) {
  listenToPointers(program, stage, post);
  listenToKeys(program, post);
  addEventListener('blur', () => post(program.EventKind.FocusLost));
  addEventListener('focus', () => post(program.EventKind.FocusGained));
}
