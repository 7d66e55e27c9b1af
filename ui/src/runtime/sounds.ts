/** One synthesised note; times are in seconds. */
type Tone = [frequency: number, delay: number, duration: number, level: number];

const arpeggio = (frequencies: number[], step: number, duration: number, level: number) =>
  frequencies.map((frequency, index): Tone => [frequency, index * step, duration, level]);

const sound = (wave: OscillatorType, ...tones: Tone[]) => ({ wave, tones });

const SOUNDS = {
  launch: sound("triangle", ...arpeggio([523.25, 659.25, 783.99, 1046.5], 0.06, 0.45, 0.16)),
  done: sound("sine", [880, 0, 0.18, 0.14], [1318.5, 0.09, 0.32, 0.14]),
  error: sound("triangle", [196, 0, 0.32, 0.18], [164.8, 0.12, 0.42, 0.16]),
  notify: sound("sine", [1174.7, 0, 0.22, 0.1], [1568, 0.07, 0.3, 0.08]),
  achievement: sound("square", ...arpeggio([784, 988, 1175, 1568], 0.09, 0.5, 0.13)),
  open: sound("sine", [1760, 0, 0.06, 0.05]),
  hover: sound("sine", [2100, 0, 0.03, 0.016]),
  click: sound("triangle", [1320, 0, 0.045, 0.05]),
  toggle: sound("triangle", [880, 0, 0.05, 0.05], [1320, 0.04, 0.06, 0.045]),
};

// An exponential ramp can neither start at zero nor reach it.
const SILENT = 0.0001;

// A running context keeps an audio thread busy even in silence.
const SUSPEND_AFTER_MS = 15_000;

let suspendTimer: ReturnType<typeof setTimeout> | undefined;
let options = { on: true, volume: 0.5, clickSounds: true };
let context: AudioContext | null | undefined;

export function configureSounds(on: boolean, volume: number, clickSounds = true) {
  options = { on, volume, clickSounds };
}

/** The one audio context of the page, made on first use; null where there is no audio. */
export function audioContext(): AudioContext | null {
  if (context === undefined) {
    try {
      context = new AudioContext();
    } catch {
      context = null;
    }
  }
  if (context?.state === "suspended") context.resume().catch(() => {});
  clearTimeout(suspendTimer);
  suspendTimer = setTimeout(() => context?.suspend().catch(() => {}), SUSPEND_AFTER_MS);
  return context;
}

interface Envelope {
  delay: number;
  attack: number;
  duration: number;
  gain: number;
}

/** Plays `source` through `output` from now plus `delay`, fading in and out, and answers when it starts. */
export function playFaded(
  source: AudioScheduledSourceNode,
  output: AudioNode,
  { delay, attack, duration, gain }: Envelope,
) {
  const start = source.context.currentTime + delay;
  const envelope = new GainNode(source.context);
  envelope.gain.setValueAtTime(attack > 0 ? SILENT : gain, start);
  envelope.gain.exponentialRampToValueAtTime(gain, start + attack);
  envelope.gain.exponentialRampToValueAtTime(SILENT, start + duration);
  output.connect(envelope).connect(source.context.destination);
  source.start(start);
  source.stop(start + duration + 0.05);
  return start;
}

function playTone(wave: OscillatorType, [frequency, delay, duration, level]: Tone) {
  const audio = audioContext();
  if (!audio) return;
  const oscillator = new OscillatorNode(audio, { type: wave, frequency });
  playFaded(oscillator, oscillator, { delay, attack: 0.012, duration, gain: Math.max(2 * SILENT, level) });
}

/** `force` plays it even while sounds are switched off. */
export function playSound(name: keyof typeof SOUNDS, force = false) {
  if (!(options.on || force) || options.volume === 0) return;
  const { wave, tones } = SOUNDS[name];
  for (const [frequency, delay, duration, level] of tones) {
    playTone(wave, [frequency, delay, duration, level * options.volume]);
  }
}

export function playUiSound(name: "hover" | "click" | "toggle") {
  if (options.clickSounds) playSound(name);
}
