import { confettiAt, spawnParticle } from "../components";
import { applyThemeColors, setRootStyles, storeState, toast, tr } from "../runtime";
import { markSecretFound } from "./secrets";
import { noise, tone } from "./synth";

// The secrets that are found with the keyboard.

const FUSE_MS = 1500;
const BLAST_MS = 900;
const FLIP_MS = 4000;

function wearClass(element: Element | null, className: string, ms: number) {
  element?.classList.add(className);
  setTimeout(() => element?.classList.remove(className), ms);
}

const shell = () => document.querySelector(".shell");

export function creeper() {
  const face = spawnParticle("fx-creeper", FUSE_MS + BLAST_MS);
  noise(1.5, "bandpass", 3200, 0.25);
  wearClass(shell(), "fx-fuse", FUSE_MS);
  setTimeout(() => {
    face.classList.add("blow");
    noise(1.4, "lowpass", 600, 0.9);
    tone("sine", [120, 30], 0.9, 0.6);
    wearClass(document.body, "fx-flash", BLAST_MS);
    confettiAt(face, 70);
    markSecretFound("konami");
  }, FUSE_MS);
}

let rainbow: number | undefined;

function startRainbow() {
  let hue = 0;
  rainbow = setInterval(() => {
    hue = (hue + 4) % 360;
    setRootStyles({
      "--red": `hsl(${hue} 90% 55%)`,
      "--red-2": `hsl(${hue} 90% 48%)`,
      "--accent-2": `hsl(${hue} 95% 70%)`,
      "--accent-glow": `hsl(${hue} 90% 55% / 0.35)`,
      "--accent-soft": `hsl(${hue} 90% 55% / 0.14)`,
    });
  }, 80);
  tone("square", [400, 900], 0.25, 0.08);
  tone("square", [600, 1200], 0.25, 0.08, 0.12);
  toast(tr("jeb_ je tady", "jeb_ is here"), "info", "sheep");
  markSecretFound("jeb");
}

function stopRainbow() {
  clearInterval(rainbow);
  rainbow = undefined;
  const { settings } = storeState();
  applyThemeColors(settings?.accentColor ?? "", settings?.bgStyle ?? "");
  toast(tr("jeb_ odešel", "jeb_ left"), "info", "sheep");
}

export const jeb = () => (rainbow === undefined ? startRainbow() : stopRainbow());

export function dinnerbone() {
  wearClass(shell(), "fx-flip", FLIP_MS);
  tone("triangle", [300, 150], 0.6, 0.15);
  tone("triangle", [150, 300], 0.6, 0.15, FLIP_MS / 1000);
  markSecretFound("dinnerbone");
}

export function herobrine() {
  const figure = spawnParticle("fx-herobrine", 3900);
  figure.innerHTML = `<i></i><i></i><p>${tr("Herobrine byl odstraněn.", "Removed Herobrine.")}</p>`;
  setTimeout(() => figure.classList.add("out"), 3200);
  tone("sawtooth", [55, 50], 3.5, 0.18);
  tone("sine", [82, 78], 3.5, 0.12);
  noise(3, "lowpass", 300, 0.15);
  markSecretFound("herobrine");
}
