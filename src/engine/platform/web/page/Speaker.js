// How far the sound is queued ahead, in seconds. It has to outlast the next frame, so slow frames lengthen it.
const minLead = 0.07;
const maxLead = 0.3;
const blockFrames = 1024;

// Plays what the mixer renders, as short buffers laid end to end. An audio worklet would need HTTPS.
export class Speaker {
  #sampleRate;
  #context = null;
  // The sample frame at which the queued sound ends.
  #end = 0;

  constructor(sampleRate) {
    this.#sampleRate = sampleRate;
    // Browsers allow sound once a finger is lifted, not when it comes down. After a phone call they ask again.
    for (const type of ['pointerup', 'touchend', 'keydown']) addEventListener(type, () => this.#unlock());
  }

  #unlock() {
    try {
      this.#context ??= new AudioContext({ sampleRate: this.#sampleRate });
    } catch {
      return; // without a sound device the game plays silently
    }
    this.setPaused(false);
  }

  setPaused(paused) {
    this.#context?.[paused ? 'suspend' : 'resume']().catch(() => {});
  }

  // Once a frame. `render(frames)` gives interleaved stereo.
  feed(render, frameSeconds) {
    const rate = this.#sampleRate;
    // What sounds before the first touch passes unheard, instead of piling up.
    if (!this.#context) return void render(Math.round(Math.min(frameSeconds, maxLead) * rate));

    const now = Math.ceil(this.#context.currentTime * rate);
    const lead = Math.min(minLead + frameSeconds, maxLead) * rate;
    if (this.#end <= now) this.#end = now + blockFrames;
    for (; this.#end < now + lead; this.#end += blockFrames) this.#queue(render(blockFrames));
  }

  #queue(stereo) {
    if (stereo.every((sample) => sample === 0)) return;
    const buffer = this.#context.createBuffer(2, blockFrames, this.#sampleRate);
    for (const channel of [0, 1]) {
      const samples = buffer.getChannelData(channel);
      for (let i = 0; i < blockFrames; ++i) samples[i] = stereo[2 * i + channel];
    }
    const source = this.#context.createBufferSource();
    source.buffer = buffer;
    source.connect(this.#context.destination);
    source.start(this.#end / this.#sampleRate);
  }
}
