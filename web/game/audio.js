// Sound, as host/Audio.h has it. A page may make none until the player has touched it: till then effects are dropped,
// and loops wait.

const SAMPLE_RATE = 44100;

class Voice {
  isPlaying = true;

  #volume;
  #source;
  #gain;

  constructor(device, clip, loop, volume) {
    this.#volume = volume;
    Promise.all([device, clip]).then(([context, buffer]) => {
      if (!context || !buffer) this.isPlaying &&= loop;
      else if (this.isPlaying) this.#start(context, buffer, loop);
    });
  }

  setVolume(volume) {
    this.#volume = volume;
    if (this.#gain) this.#gain.gain.value = volume;
  }

  close() {
    this.isPlaying = false;
    this.#source?.stop();
    this.#gain?.disconnect();
  }

  #start(context, buffer, loop) {
    this.#gain = new GainNode(context, { gain: this.#volume });
    this.#source = new AudioBufferSourceNode(context, { buffer, loop });
    this.#source.onended = () => (this.isPlaying = false);
    this.#source.connect(this.#gain).connect(context.destination);
    this.#source.start();
  }
}

export class Audio {
  #decoder = new OfflineAudioContext(2, 1, SAMPLE_RATE);
  #context = null;
  #allowed = new Promise(allow => {
    const onGesture = () => {
      this.#context ??= new AudioContext();
      this.#context.resume();
      allow(this.#context);
    };
    for (const type of ['pointerup', 'keydown']) addEventListener(type, onGesture, { capture: true });
  });

  /** The clip is the promise of a buffer, or of nothing. */
  decode(bytes) {
    return this.#decoder.decodeAudioData(bytes.slice().buffer)
      .catch(error => console.warn(`a sound cannot be decoded: ${error.message}`));
  }

  play(clip, loop, volume) {
    return new Voice(loop ? this.#allowed : this.#context, clip, loop, volume);
  }
}
