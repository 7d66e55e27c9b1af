import { toast, tr } from "../runtime";
import { markSecretFound } from "./secrets";
import { noise, tone } from "./synth";

const CLICKS = 5;
const WITHIN_MS = 1500;
const BEAT_MS = 250;
const LENGTH_MS = 10_000;

let clicks: number[] = [];

function startDisco() {
  const { classList, style } = document.body;
  let beat = 0;
  classList.add("fx-disco");
  const drummer = setInterval(() => {
    beat++;
    tone("sine", [150, 45], 0.18, 0.5);
    if (beat % 2 === 0) noise(0.06, "highpass", 7000, 0.18);
    style.setProperty("--disco", `${(beat * 47) % 360}deg`);
  }, BEAT_MS);
  setTimeout(() => {
    clearInterval(drummer);
    classList.remove("fx-disco");
    style.removeProperty("--disco");
  }, LENGTH_MS);
  toast(tr("Disko!", "Disco!"), "info", "disc");
  markSecretFound("disco");
}

/** For every click on the music player's cover. */
export function discoClick() {
  const now = Date.now();
  clicks = [...clicks.filter((time) => now - time < WITHIN_MS), now];
  if (clicks.length >= CLICKS && !document.body.classList.contains("fx-disco")) startDisco();
}
