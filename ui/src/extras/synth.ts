import { audioContext, playFaded } from "../runtime";

// The extras' own sounds. The player asked for each of them, so they ignore the interface sound settings.
// Times are in seconds.

const ATTACK = 0.02;

/** A steady pitch, or a glide from one to another. */
export function tone(
  type: OscillatorType,
  pitch: number | [from: number, to: number],
  duration: number,
  gain: number,
  delay = 0,
) {
  const audio = audioContext();
  if (!audio) return;
  const [from, to] = typeof pitch === "number" ? [pitch, pitch] : pitch;
  const oscillator = new OscillatorNode(audio, { type });
  const start = playFaded(oscillator, oscillator, { duration, gain, delay, attack: ATTACK });
  oscillator.frequency.setValueAtTime(from, start).exponentialRampToValueAtTime(to, start + duration);
}

export function noise(duration: number, type: BiquadFilterType, frequency: number, gain: number) {
  const audio = audioContext();
  if (!audio) return;
  const samples = Float32Array.from({ length: duration * audio.sampleRate }, () => Math.random() * 2 - 1);
  const buffer = audio.createBuffer(1, samples.length, audio.sampleRate);
  buffer.copyToChannel(samples, 0);
  const source = new AudioBufferSourceNode(audio, { buffer });
  const filtered = source.connect(new BiquadFilterNode(audio, { type, frequency }));
  playFaded(source, filtered, { duration, gain, delay: 0, attack: 0 });
}

/** A wobbling swoop, then a short fanfare. */
export function playBoom() {
  const audio = audioContext();
  if (!audio) return;
  const swoop = new OscillatorNode(audio, { type: "triangle" });
  const start = playFaded(swoop, swoop, { duration: 0.75, gain: 0.5, delay: 0, attack: ATTACK });
  swoop.frequency
    .setValueAtTime(140, start)
    .exponentialRampToValueAtTime(620, start + 0.12)
    .exponentialRampToValueAtTime(90, start + 0.7);

  const wobble = new OscillatorNode(audio, { frequency: 22 });
  wobble.connect(new GainNode(audio, { gain: 45 })).connect(swoop.frequency);
  wobble.start(start);
  wobble.stop(start + 0.8);

  for (const [index, pitch] of [523, 659, 784, 1047].entries()) {
    tone("square", pitch, index === 3 ? 0.45 : 0.12, 0.12, 0.75 + index * 0.1);
  }
}

export function playSad() {
  for (const [index, pitch] of [392, 370, 349].entries()) tone("sawtooth", pitch, 0.35, 0.18, index * 0.38);
  tone("sawtooth", [330, 312], 1, 0.18, 1.14);
}
