const SAMPLE_STEP = 4;
const BINS_PER_CHANNEL = 4;
const MIN_ALPHA = 0.5;
const MIN_BRIGHTNESS = 0.2;

const emptyBin = () => ({ count: 0, sum: [0, 0, 0] });
const level = (channel) => Math.min(Math.floor(channel * BINS_PER_CHANNEL), BINS_PER_CHANNEL - 1);

function count(bin, color) {
  bin.count++;
  color.forEach((channel, i) => (bin.sum[i] += channel));
}

/** The average of an image's commonest bright colours, sampled from the bottom row up just as the game would. */
export function dominantColor({ width, height, data }) {
  const all = emptyBin();
  const bins = Array.from({ length: BINS_PER_CHANNEL ** 3 }, emptyBin);
  for (let y = height - 1; y >= 0; y -= SAMPLE_STEP) {
    for (let x = 0; x < width; x += SAMPLE_STEP) {
      const at = (y * width + x) * 4;
      if (data[at + 3] / 255 < MIN_ALPHA) continue;
      const color = [data[at] / 255, data[at + 1] / 255, data[at + 2] / 255];
      count(all, color);
      if (Math.max(...color) >= MIN_BRIGHTNESS)
        count(bins[color.reduce((index, channel) => index * BINS_PER_CHANNEL + level(channel), 0)], color);
    }
  }
  const fullest = bins.reduce((best, bin) => (bin.count > best.count ? bin : best));
  const chosen = fullest.count > 0 ? fullest : all;
  return [...chosen.sum.map((sum) => Number((sum / Math.max(chosen.count, 1)).toFixed(4))), 1];
}
