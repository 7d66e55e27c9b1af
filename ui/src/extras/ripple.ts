import { spawnParticle } from "../components";

const BUTTONS = ".btn, .navbtn, .chip, .seg button, .music-tabs button, .music-controls button";

/** Spreads a circle over the pressed button, from where the pointer is. */
export function ripple({ target, clientX, clientY }: PointerEvent) {
  const button = target instanceof Element ? target.closest<HTMLElement>(BUTTONS) : null;
  if (!button?.matches("button:enabled")) return;
  const { left, top, width, height } = button.getBoundingClientRect();
  const circle = spawnParticle("v2-rip", 650, {
    "--x": `${((clientX - left) / width) * 100}%`,
    "--y": `${((clientY - top) / height) * 100}%`,
    "--size": `${2.2 * Math.max(button.offsetWidth, button.offsetHeight)}px`,
  });
  button.append(circle);
}
