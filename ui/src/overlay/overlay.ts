import type { OverlayMessage } from "../host/clips";
import { invoke } from "../host/door";
import { listen } from "../host/events";

const SAVED_MS = 2800;
const ERROR_MS = 3800;
/** A little longer than the exit animation. */
const LEAVING_MS = 320;

const element = (id: string) => document.getElementById(id) as HTMLElement;
const card = element("card");
let timer: number | undefined;

function show({ kind, title, sub }: OverlayMessage) {
  clearTimeout(timer);
  const onScreen = !card.matches(".hidden, .out");
  const life = kind === "error" ? ERROR_MS : SAVED_MS;
  element("t").textContent = title;
  element("s").textContent = sub;
  card.style.setProperty("--life", `${life}ms`);

  // A layout pass between the two class lists starts the animations over.
  card.className = "card";
  card.getBoundingClientRect();
  card.className = `card ${kind} ${onScreen ? "pinned" : "in"}`;
  if (kind !== "saving") timer = window.setTimeout(leave, life);
}

function leave() {
  card.classList.remove("in", "pinned");
  card.classList.add("out");
  timer = window.setTimeout(() => {
    card.className = "card hidden";
    invoke("clips_overlay_hide").catch(() => undefined);
  }, LEAVING_MS);
}

listen("overlay", show);
