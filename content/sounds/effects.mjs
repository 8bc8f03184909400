// What answers the child's touch: wood and bells in one key, three takes of each.
import { bell, bubble, chime, clip, note, room, strike, wood } from './kit/synth.mjs';

const rate = 22050;
// Each sound is scaled to its loudness. Place, heard for every piece, stays well below win and reward, which crown a scene.

const click = (step) => clip({ seconds: 0.13, rate, loudness: -28 }, wood(0, note(step), 1, 0.028), wood(0, note(step - 5), 0.4, 0.02));

const pop = (step) =>
  clip(
    { seconds: 0.18, rate, loudness: -26 },
    bubble(0, note(step), 1, 0.03),
    wood(0, note(step - 3), 0.5, 0.02),
    strike({ pitch: note(step), brightness: 8, level: 1, decay: 0.0015, focus: 0.7 }),
  );

const place = (first, second) =>
  clip(
    { seconds: 0.75, rate, loudness: -22.5 },
    room(0.4, wood(0, note(first - 5), 0.7, 0.06), bell(0, note(first), 0.6, 0.12), bell(0.09, note(second), 0.8, 0.16)),
  );

// Two soft knocks, falling: "not there", never "wrong". Their notes lie around 500 Hz, where a phone's small speaker
// begins to carry, and the ring of their wood above it, so that a phone loses little of them.
const miss = (step) => clip({ seconds: 0.45, rate, loudness: -25 }, wood(0, note(step), 1, 0.06), wood(0.13, note(step - 1), 0.8, 0.075));

/** A tune of [beat, step] notes on wood and bells, which comes to rest on a chord. */
function win(tune, lastBeat) {
  const beat = 0.105;
  const notes = tune.map(([at, step]) => [wood(at * beat, note(step), 0.7), bell(at * beat, note(step), 0.35, 0.15)]);
  const chord = [0, 5, 7, 8, 10].map((step, i) => bell(lastBeat * beat + i * 0.014, note(step), step === 10 ? 0.7 : 0.3, 0.27));
  return clip({ seconds: 1.75, rate, loudness: -17.5 }, room(0.5, wood(0, note(0), 0.5), notes, chord));
}

/** A harp-like sweep upwards, and a twinkle over the last chord. */
function reward(sweep, twinkle) {
  const top = sweep.length * 0.055;
  return clip(
    { seconds: 1.9, rate, loudness: -17.5 },
    room(
      0.7,
      sweep.map((step, i) => bell(i * 0.055, note(step), 0.55 + i * 0.02, 0.16)),
      [0, 5, 8, 12].map((step, i) => chime(top + i * 0.018, note(step), 0.36, 0.34)),
      twinkle.map((step, i) => chime(top + 0.16 + i * 0.11, note(step), 0.2 - i * 0.03, 0.16)),
    ),
  );
}

export default {
  click: [7, 8, 9].map(click),
  pop: [3, 4, 5].map(pop),
  place: [place(5, 8), place(7, 10), place(8, 10)],
  miss: [4, 5, 6].map(miss),
  win: [
    win([[0, 5], [1, 7], [2, 8], [3, 7], [4, 8]], 5.5),
    win([[0, 3], [1, 5], [2, 7], [3, 8], [4, 9]], 5.5),
    win([[0, 8], [1, 8], [2, 7], [3.5, 8], [4.5, 9]], 5.5),
  ],
  reward: [
    reward([3, 4, 5, 6, 7, 8, 9, 10], [15, 13, 14, 15]),
    reward([0, 2, 3, 5, 7, 8, 10, 11], [13, 14, 13, 15]),
    reward([5, 3, 7, 5, 8, 7, 10, 9], [14, 15, 13, 15]),
  ],
};
