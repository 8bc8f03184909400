// How loud a clip sounds, as broadcasters measure it: the samples pass a filter shaped like the ear's response to the
// head (a shelf that lifts the treble by 4 dB and a high-pass that drops the deep bass), and the mean power of
// overlapping 400 ms blocks is averaged over the blocks that are not near silence. The result is in LUFS, where
// a full-scale sine at 1 kHz reads about -3.

const BLOCK_SECONDS = 0.4;
const STEP_SECONDS = 0.1;
const SILENCE = -70;
const RELATIVE_GATE = -10;

// A biquad from an analogue prototype, tuned to the sample rate so that every rate is weighed alike.
function biquad(b, a) {
  let [x1, x2, y1, y2] = [0, 0, 0, 0];
  return (x) => {
    const y = b[0] * x + b[1] * x1 + b[2] * x2 - a[1] * y1 - a[2] * y2;
    [x2, x1, y2, y1] = [x1, x, y1, y];
    return y;
  };
}

function shelf(rate) {
  const [gain, frequency, q] = [3.999843853973347, 1681.974450955533, 0.7071752369554196];
  const k = Math.tan((Math.PI * frequency) / rate);
  const high = 10 ** (gain / 20);
  const band = high ** 0.4996667741545416;
  const a0 = 1 + k / q + k * k;
  return biquad(
    [(high + (band * k) / q + k * k) / a0, (2 * (k * k - high)) / a0, (high - (band * k) / q + k * k) / a0],
    [1, (2 * (k * k - 1)) / a0, (1 - k / q + k * k) / a0],
  );
}

function highPass(rate) {
  const [frequency, q] = [38.13547087602444, 0.5003270373238773];
  const k = Math.tan((Math.PI * frequency) / rate);
  const a0 = 1 + k / q + k * k;
  return biquad([1, -2, 1], [1, (2 * (k * k - 1)) / a0, (1 - k / q + k * k) / a0]);
}

/** The samples as the ear weighs them. */
export function weighted(samples, rate) {
  const [first, second] = [shelf(rate), highPass(rate)];
  return Float64Array.from(samples, (value) => second(first(value)));
}

const loudnessOf = (power) => -0.691 + 10 * Math.log10(power);

/** The mean power of each 400 ms block, a block every 100 ms. A clip shorter than a block is one block. */
export function blockPowers(samples, rate) {
  const squares = weighted(samples, rate).map((value) => value * value);
  const [block, step] = [Math.round(BLOCK_SECONDS * rate), Math.round(STEP_SECONDS * rate)];
  const powers = [];
  for (let start = 0; start === 0 || start + block <= squares.length; start += step) {
    let sum = 0;
    for (let i = start; i < Math.min(start + block, squares.length); i++) sum += squares[i];
    powers.push(sum / block);
  }
  return powers;
}

/** The integrated loudness in LUFS, -Infinity for silence. */
export function loudness(samples, rate) {
  const powers = blockPowers(samples, rate).filter((power) => loudnessOf(power) > SILENCE);
  const mean = (values) => values.reduce((sum, value) => sum + value, 0) / values.length;
  if (powers.length === 0) return -Infinity;
  const gate = loudnessOf(mean(powers)) + RELATIVE_GATE;
  return loudnessOf(mean(powers.filter((power) => loudnessOf(power) > gate)));
}
