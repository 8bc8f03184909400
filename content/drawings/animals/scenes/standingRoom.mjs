import { shadow } from '../../kit/landscape.mjs';

/** Faint shadows at the [x, y] feet of a scene's cells: they ground an animal, and pass for uneven ground without one. */
export const standingRoom = (feet) => feet.map(([x, y]) => shadow({ x, y: y - 8, width: 270, height: 46, opacity: 0.12 }));
