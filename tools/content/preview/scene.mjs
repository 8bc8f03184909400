// A scene as the child sees it when it is solved.
import { random } from '../../../content/drawings/kit/svg.mjs';
import { fillCells } from '../catalogue/checks.mjs';
import { SCENE_HEIGHT, SCENE_WIDTH } from '../catalogue/read.mjs';
import { fromSharp, toSharp } from '../pictures/raster.mjs';
import { label, layer, overlay, resized } from './sheet.mjs';

/** A cell in pixels: its size, and where its pivot lies with y pointing down. */
function zoneOf({ anchors: [left, bottom, right, top], pivot }) {
  const size = [(right - left) * SCENE_WIDTH, (top - bottom) * SCENE_HEIGHT];
  return {
    size,
    pivot,
    x: left * SCENE_WIDTH + size[0] * pivot[0],
    y: (1 - bottom) * SCENE_HEIGHT - size[1] * pivot[1],
  };
}

/** The largest factor, up to 1, by which a piece stays inside its zone when their pivots meet. */
function zoneFit({ size, pivot, zone }) {
  const room = (available, needed) => (available > 0.001 && needed > 0.001 ? available / needed : Infinity);
  const sides = [0, 1].flatMap((axis) => [
    room(zone.size[axis] * zone.pivot[axis], size[axis] * pivot[axis]),
    room(zone.size[axis] * (1 - zone.pivot[axis]), size[axis] * (1 - pivot[axis])),
  ]);
  return Math.min(1, ...sides);
}

const scaled = (piece, factor) => ({ ...piece, size: piece.size.map((side) => side * factor) });

function shuffled(list, seed) {
  const next = random(seed);
  return list
    .map((entry) => [next(), entry])
    .sort(([a], [b]) => a - b)
    .map(([, entry]) => entry);
}

async function pieceLayers(scene, items, { studio, seed, minSceneFit }) {
  const measure = async (item, index) => {
    if (!item) return [];
    const image = await studio.render(item.picture);
    const zone = zoneOf(scene.cells[index]);
    const factor = (scene.itemSize * SCENE_HEIGHT * item.scale) / Math.sqrt(image.width * image.height);
    return scaled({ image, zone, size: [image.width, image.height], pivot: item.pivot ?? zone.pivot }, factor);
  };
  const pieces = (await Promise.all(fillCells(scene, shuffled(items, seed)).map(measure))).flat();
  const sceneFit = Math.max(minSceneFit, Math.min(1, ...pieces.map(zoneFit)));
  const place = async (piece) => {
    const { image, zone, pivot, size } = scaled(piece, zoneFit(piece));
    return layer(
      await fromSharp(resized(image, ...size)),
      zone.x - size[0] * pivot[0],
      zone.y - size[1] * (1 - pivot[1]),
    );
  };
  return Promise.all(pieces.map((piece) => place(scaled(piece, sceneFit))));
}

function cellOutline(cell, index) {
  const {
    x,
    y,
    size: [width, height],
    pivot,
  } = zoneOf(cell);
  const top = y - height * (1 - pivot[1]);
  return (
    `<rect x="${x - width / 2}" y="${top}" width="${width}" height="${height}" fill="none" stroke="#f0c" stroke-width="3"/>` +
    `<circle cx="${x}" cy="${y}" r="7" fill="#f0c"/>${label(`${index} ${cell.field.value.placement}`, x, top + 30, 28)}`
  );
}

export async function previewScene(scene, items, options) {
  const layers = options.filled ? await pieceLayers(scene, items, options) : [];
  if (options.cells) layers.push(overlay(SCENE_WIDTH, SCENE_HEIGHT, scene.cells.map(cellOutline).join('')));
  return fromSharp(toSharp(await options.studio.render(scene.picture)).composite(layers));
}
