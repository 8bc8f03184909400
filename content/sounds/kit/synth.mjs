// The means that every sound is written with. A voice is a function that adds itself to `samples` at a given rate.
import { random } from '../../drawings/kit/svg.mjs';

export { random, repeat } from '../../drawings/kit/svg.mjs';

const TAU = 2 * Math.PI;
const PENTATONIC = [0, 2, 4, 7, 9];
const MIDDLE_C = 261.63;

const valueAt = (value, time) => (typeof value === 'function' ? value(time) : value);

function play(voices, samples, rate) {
  for (const voice of voices.flat(Infinity)) voice(samples, rate);
}

/** A recipe for the build, which fades the clip in and out and scales it to `peak` dBFS or to `loudness` in LUFS. */
export const clip = ({ seconds, rate, peak, loudness }, ...voices) => ({
  rate,
  peak,
  loudness,
  render() {
    const samples = new Float64Array(Math.round(seconds * rate));
    play(voices, samples, rate);
    return samples;
  },
});

/** The pitch of a step of the C major pentatonic scale: 0 is middle C, and 5 the C above it. */
export const note = (step) => MIDDLE_C * 2 ** (Math.floor(step / 5) + PENTATONIC.at(step % 5) / 12);

// Curves over a voice's own time, for its level or pitch.
export const struck =
  (decay, attack = 0.004) =>
  (t) =>
    (1 - Math.exp(-t / attack)) * Math.exp(-t / decay);
export const swell =
  (seconds, crest = 0.5) =>
  (t) =>
    t >= seconds ? 0 : Math.sin(Math.PI * (t / seconds) ** (Math.log(0.5) / Math.log(crest))) ** 2;
export const glide = (from, to, seconds) => (t) => from * (to / from) ** Math.min(t / seconds, 1);
export const wobble = (curve, perSecond, depth) => (t) =>
  valueAt(curve, t) * (1 + depth * Math.sin(TAU * perSecond * t));

/** A sine. One too high for the clip's rate is left out. */
export const tone =
  ({ at = 0, pitch, shape, level = 1 }) =>
  (samples, rate) => {
    if (valueAt(pitch, 0) > rate * 0.45) return;
    const start = Math.round(at * rate);
    for (let i = start, phase = 0; i < samples.length; i++) {
      const time = (i - start) / rate;
      samples[i] += Math.sin(phase) * shape(time) * level;
      phase += (TAU * valueAt(pitch, time)) / rate;
    }
  };

/** A band of noise around `pitch`, or as high as the clip's rate allows; the greater `focus`, the nearer it comes to a whistle. */
export const noise =
  ({ at = 0, pitch, focus = 1, shape, level = 1, seed = 1 }) =>
  (samples, rate) => {
    const next = random(seed);
    const start = Math.round(at * rate);
    const filters = [bandPass(focus), bandPass(focus)];
    for (let i = start; i < samples.length; i++) {
      const time = (i - start) / rate;
      const tuning = Math.tan((Math.PI * Math.min(valueAt(pitch, time), rate * 0.45)) / rate);
      samples[i] += filters.reduce((value, filter) => filter(value, tuning), next(-1, 1)) * shape(time) * level;
    }
  };

function bandPass(focus) {
  let [bandState, lowState] = [0, 0];
  return (input, tuning) => {
    const band = (bandState + tuning * (input - lowState)) / (1 + tuning * (tuning + 1 / focus));
    bandState = 2 * band - bandState;
    lowState += 2 * tuning * band;
    return band / focus;
  };
}

/** Puts voices in a room; `amount` is how much of its echo is heard. */
export const room =
  (amount, ...voices) =>
  (samples, rate) => {
    const dry = new Float64Array(samples.length);
    play(voices, dry, rate);
    dry.forEach((value, i) => (samples[i] += value));
    for (const seconds of [0.0297, 0.0371, 0.0437, 0.0533, 0.0677, 0.0793]) {
      const line = new Float64Array(Math.round(seconds * rate));
      const feedback = Math.exp(-seconds / 0.16);
      for (let i = 0, dulled = 0; i < dry.length; i++) {
        dulled += 0.7 * (line[i % line.length] - dulled);
        line[i % line.length] = dry[i] + dulled * feedback;
        samples[i] += (dulled * amount) / 6;
      }
    }
  };

/** The knock of a mallet: a burst of noise, centred `brightness` times above the note, gone within milliseconds. */
export const strike = ({ at = 0, pitch, brightness, level = 1, decay = 0.003, focus = 0.7 }) =>
  noise({
    at,
    pitch: Math.min(pitch * brightness, 7000),
    focus,
    level,
    shape: struck(decay, 0.0004),
    seed: Math.round(pitch * 7 + at * 1000) + 1,
  });

// An instrument is a list of partials, [multiple of the pitch, level, share of the decay], and the strike that sets
// them ringing. Their multiples are those of a struck bar or a bell, so most lie between the notes of the scale.
const instrument =
  (usualDecay, partials, knock) =>
  (at, pitch, level = 1, decay = usualDecay) => [
    partials.map(([multiple, share, life]) =>
      tone({ at, pitch: pitch * multiple, level: level * share, shape: struck(decay * life) }),
    ),
    strike({ at, pitch, ...knock, level: level * knock.level }),
  ];

// A wooden bar: its upper modes die fast, so the strike and the first hundredth of a second carry its wood.
export const wood = instrument(
  0.13,
  [
    [1, 1, 1],
    [2.76, 0.8, 0.55],
    [5.4, 0.55, 0.3],
    [8.93, 0.3, 0.15],
  ],
  { brightness: 4, level: 3, decay: 0.005 },
);
// A small bell: an octave over its note, and the clangour of partials that belong to no scale.
export const bell = instrument(
  0.3,
  [
    [1, 1, 1],
    [2, 0.5, 0.65],
    [2.92, 0.4, 0.4],
    [4.16, 0.3, 0.25],
    [5.43, 0.18, 0.15],
  ],
  { brightness: 7, level: 2, decay: 0.002, focus: 0.7 },
);
export const chime = instrument(
  0.4,
  [
    [1, 1, 1],
    [1.003, 0.4, 1],
    [2.76, 0.2, 0.35],
    [5.4, 0.08, 0.15],
  ],
  { brightness: 6, level: 0.5, decay: 0.0015, focus: 0.8 },
);

/** A drop or a bubble: a short tone that rises as it dies. */
export const bubble = (at, pitch, level = 1, decay = 0.03) =>
  tone({ at, level, pitch: glide(pitch, pitch * 1.9, decay * 3), shape: struck(decay, 0.002) });
