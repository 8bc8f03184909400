// What a child does with the game, for the tests to build on.
import { below } from './device.mjs';

const pictureOf = (node) => node.children.find((child) => child.picture);

export async function enterFirstScene(device) {
  await openFirstWorld(device);
  await playFromWorld(device);
}

export async function openFirstWorld(device) {
  await device.tap(await device.find('UICarouselItem'));
  await device.find('UIZoneCard');
}

export async function playFromWorld(device) {
  await device.press('Play');
  await device.find('PuzzleScene');
  await device.until('the loading screen to go', async () => !(await device.shows('UILoadingScreen')));
}

// For each piece in the bank, the stroke to the empty cell that has its shape.
export async function openMoves(device) {
  const nodes = below(await device.find('PuzzleScene'));
  const viewsOf = (type) => nodes.filter((node) => node.types.includes(type)).map(pictureOf).filter(Boolean);
  const outlines = viewsOf('SceneItemCell').filter((view) => view.name === 'Outline');
  return viewsOf('BankItem').map((from) => ({ from, to: outlines.find((view) => view.picture === from.picture) }));
}

export const awaitMovesLeft = (device, count) =>
  device.until(`${count} pieces in the bank`, async () => (await openMoves(device)).length === count);

// A piece is picked up only once the bank has some and has come to rest.
export async function restingMoves(device) {
  let last = [];
  return device.until('the pieces to rest', async () => {
    const moves = await openMoves(device);
    const before = last;
    last = moves;
    return moves.length > 0 && moves.every(({ from }, i) => before[i] && distance(from, before[i].from) < 0.005) && moves;
  });
}

export const distance = (a, b) => Math.hypot(a.x - b.x, a.y - b.y);

export async function placePiece(device) {
  const moves = await restingMoves(device);
  await device.drag(moves[0]);
  await awaitMovesLeft(device, moves.length - 1);
}

export async function winScene(device) {
  for (let left = (await openMoves(device)).length; left > 0; --left) await placePiece(device);
}
