import { layoutRect, randomBetween } from "../runtime";
import { pixelIconSvg } from "./PixelIcon";

const CONFETTI_COLORS = ["var(--red, #e11d38)", "#fff", "var(--accent-2, #ff6b80)"];

/** Adds an element that its style animates, and removes it after `lifeMs`. */
export function spawnParticle(className: string, lifeMs: number, styles: Record<string, string> = {}) {
  const piece = Object.assign(document.createElement("span"), { className });
  for (const [name, value] of Object.entries(styles)) piece.style.setProperty(name, value);
  document.body.append(piece);
  setTimeout(() => piece.remove(), lifeMs);
  return piece;
}

export function confettiAt(element: Element, count = 18) {
  const { left, top, width, height } = layoutRect(element);
  for (let index = 0; index < count; index++) {
    const direction = randomBetween(0, 2 * Math.PI);
    const distance = randomBetween(60, 150);
    spawnParticle("fx-conf", 1000, {
      left: `${left + width / 2}px`,
      top: `${top + height / 2}px`,
      background: CONFETTI_COLORS[index % CONFETTI_COLORS.length],
      "--dx": `${Math.cos(direction) * distance}px`,
      "--dy": `${Math.sin(direction) * distance - 40}px`,
      "--rot": `${randomBetween(-360, 360)}deg`,
    });
  }
}

export function musicNotesAt(element: Element) {
  const { left, top, width } = layoutRect(element);
  for (const index of [0, 1, 2]) {
    const note = spawnParticle("fx-note", 1400, {
      left: `${left + width / 2 - 8}px`,
      top: `${top}px`,
      "animation-delay": `${index * 0.08}s`,
      "--dx": `${(index - 1) * 34}px`,
      "--rot": `${(index - 1) * 25}deg`,
    });
    note.innerHTML = pixelIconSvg("note", 18);
  }
}
