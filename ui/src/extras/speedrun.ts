import { markSecretFound } from "./secrets";
import { tone } from "./synth";

const COUNTDOWN_MS = 1500;
const RESULT_SHOWN_MS = 2500;

let stopRun: (() => void) | null = null;

function fmtSplit(ms: number) {
  const digits = (value: number, count: number) => String(Math.floor(value)).padStart(count, "0");
  return `${digits(ms / 60_000, 2)}:${digits((ms / 1000) % 60, 2)}.${digits(ms % 1000, 3)}`;
}

function startRun(label: string) {
  const timer = Object.assign(document.createElement("div"), { className: "fx-speedrun" });
  const time = document.createElement("b");
  const category = Object.assign(document.createElement("small"), { textContent: `Any% · ${label}` });
  timer.append("⏱ ", time, " ", category);
  document.body.append(timer);

  const start = performance.now() + COUNTDOWN_MS;
  let frame = 0;
  const draw = () => {
    time.textContent = fmtSplit(Math.max(0, performance.now() - start));
    frame = requestAnimationFrame(draw);
  };
  draw();

  for (const delay of [0, 0.5, 1]) tone("square", 440, 0.12, 0.08, delay);
  tone("square", 880, 0.3, 0.1, COUNTDOWN_MS / 1000);
  markSecretFound("speedrun");

  return () => {
    cancelAnimationFrame(frame);
    timer.classList.add("stop");
    tone("square", 880, 0.15, 0.08);
    tone("square", 1320, 0.3, 0.08, 0.15);
    setTimeout(() => timer.remove(), RESULT_SHOWN_MS);
  };
}

/** Starts the timer, or stops the one that runs. */
export function speedrunTimer(label: string) {
  stopRun?.();
  stopRun = stopRun ? null : startRun(label);
}
