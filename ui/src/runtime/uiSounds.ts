import { playUiSound } from "./sounds";

const TOGGLES = "input[type=checkbox], input[type=radio]";
const INTERACTIVE = `button, [role=button], a[href], .btn, .cape-pick, .pill, .nav-item, label.lw-follow, ${TOGGLES}`;

function enabledControlAt(target: EventTarget | null): Element | null {
  const control = target instanceof Element ? target.closest(INTERACTIVE) : null;
  return control?.matches(":disabled, [aria-disabled=true]") ? null : control;
}

/** Gives every control of the document its hover and click sounds. */
export function initUiSounds() {
  const observeOnly = { capture: true, passive: true };
  let hovered: Element | null = null;

  const press = (event: PointerEvent) => {
    const control = event.button === 0 && enabledControlAt(event.target);
    if (control) playUiSound(control.matches(TOGGLES) || control.querySelector(TOGGLES) ? "toggle" : "click");
  };
  const enter = (event: PointerEvent) => {
    const control = enabledControlAt(event.target);
    if (control && control !== hovered) playUiSound("hover");
    hovered = control;
  };
  const leave = (event: PointerEvent) => {
    if (!hovered?.contains(event.relatedTarget as Node | null)) hovered = null;
  };

  document.addEventListener("pointerdown", press, observeOnly);
  document.addEventListener("pointerover", enter, observeOnly);
  document.addEventListener("pointerout", leave, observeOnly);
}
