// What is heard now and then behind a scene. Each set has the lowest rate that carries it, and every set is as loud as
// the others (the horn a little less), whether it is a chirp or a long swell of noise.
import {
  bell,
  bubble,
  chime,
  clip,
  glide,
  noise,
  note,
  random,
  repeat,
  room,
  swell,
  tone,
  wobble,
} from './kit/synth.mjs';

const loudness = -23;

const call = (at, seconds, pitch, level = 1) => tone({ at, pitch, level, shape: swell(seconds, 0.35) });
const chirp = (at, seconds, from, to, level) => call(at, seconds, glide(from, to, seconds), level);

const birdsong = (...calls) => clip({ seconds: 1.15, rate: 16000, loudness }, room(0.5, calls));
const birds = [
  birdsong(chirp(0.02, 0.1, 2300, 3300), chirp(0.19, 0.1, 2400, 3400), chirp(0.42, 0.26, 3300, 2300, 0.8)),
  birdsong(
    chirp(0.02, 0.16, 2000, 2800, 0.8),
    repeat(7, (i) => chirp(0.26 + i * 0.07, 0.055, 3400 - i * 60, 2600, 1 - i * 0.1)),
  ),
  birdsong(
    call(0.02, 0.24, wobble(2640, 26, 0.04)),
    call(0.32, 0.3, wobble(2090, 26, 0.04), 0.8),
    chirp(0.68, 0.09, 2400, 3100, 0.5),
  ),
];

const jungleCalls = (...calls) => clip({ seconds: 1.45, rate: 11025, loudness }, room(0.9, calls));
const jungle = [
  jungleCalls(repeat(4, (i) => chirp(0.02 + i * 0.23, 0.19, 520 + i * 45, 800 + i * 70, 0.6 + i * 0.12))),
  jungleCalls(
    chirp(0.02, 0.3, 1000, 2000),
    chirp(0.4, 0.42, 1900, 1050, 0.8),
    repeat(6, (i) => chirp(0.8 + i * 0.05, 0.035, 780, 900, 0.3)),
  ),
];

function brook(seed) {
  const next = random(seed);
  const flow = swell(1.9);
  const drops = repeat(70, () => next(0.05, 1.8)).map((at) =>
    bubble(at, next(450, 1500), flow(at) * next(0.2, 1), next(0.008, 0.02)),
  );
  return clip(
    { seconds: 2, rate: 11025, loudness },
    room(0.4, drops),
    noise({ pitch: 1200, focus: 0.8, shape: flow, level: 0.35, seed }),
  );
}

const wave = (seed, crest) =>
  clip(
    { seconds: 3.5, rate: 8000, loudness },
    noise({ pitch: glide(220, 520, 1.4), focus: 0.5, shape: swell(3, crest), seed }),
    noise({ at: 0.7, pitch: glide(900, 1600, 2.5), focus: 0.6, shape: swell(2.8, 0.3), level: 0.35, seed: seed + 1 }),
  );

function risingBubbles(seed) {
  const next = random(seed);
  const rising = repeat(7, (i) =>
    bubble(0.02 + i * 0.12 + next(0, 0.07), next(260, 380) + i * 45, next(0.5, 1), next(0.025, 0.045)),
  );
  return clip({ seconds: 1.25, rate: 8000, loudness }, room(0.6, rising));
}

const gust = (seed, pitch) =>
  clip(
    { seconds: 3.1, rate: 8000, loudness },
    noise({ pitch: wobble(pitch, 0.24, 0.3), focus: 4, shape: swell(3.1, 0.42), seed }),
    noise({ pitch: wobble(pitch * 0.8, 0.2, 0.3), focus: 0.6, shape: swell(3.1), level: 0.3, seed: seed + 1 }),
  );

/** A car goes by, its hum dropping as it passes. */
function passingCar(seed, hum) {
  const shape = swell(2.4);
  const passing = (pitch) => (t) => pitch * (1 - 0.09 * Math.tanh((t - 1.2) * 3));
  const engine = [1, 2, 3, 4].map((multiple) =>
    tone({ pitch: passing(hum * multiple), shape: wobble(shape, 17, 0.2), level: 0.1 / multiple }),
  );
  return clip({ seconds: 2.4, rate: 8000, loudness }, engine, noise({ pitch: passing(520), focus: 0.7, shape, seed }));
}

const toot = (at, seconds) =>
  [3, 5].map((step) => [1, 2, 3].map((multiple) => call(at, seconds, note(step) * multiple, multiple ** -1.6)));
const horn = clip({ seconds: 0.9, rate: 8000, loudness: loudness - 2 }, room(0.8, toot(0.02, 0.16), toot(0.22, 0.26)));

function windChimes(seed, steps) {
  const next = random(seed);
  const strikes = steps.map((step, i) => chime(i * 0.17 + next(0, 0.09), note(step), next(0.5, 1), 0.33));
  return clip({ seconds: 2.2, rate: 11025, loudness }, room(0.7, strikes));
}

const starHum = (chord, blips) =>
  clip(
    { seconds: 2.7, rate: 8000, loudness },
    room(
      0.8,
      chord.map((step, i) =>
        tone({ pitch: wobble(note(step), 4 + i, 0.004), shape: swell(2.5, 0.35 + i * 0.1), level: 0.5 }),
      ),
      blips.map((step, i) => bell(0.7 + i * 0.22, note(step), 0.4 - i * 0.08, 0.12)),
    ),
  );

export default {
  'ambience/birds': birds,
  'ambience/jungle': jungle,
  'ambience/water': [1, 2].map(brook),
  'ambience/waves': [wave(1, 0.36), wave(3, 0.45)],
  'ambience/bubbles': [1, 2, 3].map(risingBubbles),
  'ambience/wind': [gust(1, 480), gust(3, 620)],
  'ambience/traffic': [passingCar(1, 110), passingCar(2, 147), horn],
  'ambience/chimes': [windChimes(1, [13, 10, 14, 12, 11]), windChimes(2, [10, 12, 15, 13])],
  'ambience/space': [starHum([0, 3, 6], [13, 11, 10]), starHum([-1, 2, 5], [9, 12, 14])],
};
