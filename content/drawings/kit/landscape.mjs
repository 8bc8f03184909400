// Everything that an outdoor scene is composed from, in one import.
export * from './svg.mjs';
export * from './shapes.mjs';
export * from './sky.mjs';
export * from './land.mjs';
export * from './plants.mjs';
export * from './water.mjs';
