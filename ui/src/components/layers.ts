import { type RefObject, useEffect, useEffectEvent, useState } from "react";
import { useWindowEvent } from "../runtime";

const FOCUSABLE =
  ":is(button, input, textarea, a[href], video[controls], [tabindex]):not(:disabled, [tabindex='-1'])";

/** The open dialogs, pickers and pop-overs, the topmost last. */
const openLayers: (() => void)[] = [];

function closeTopmost(event: KeyboardEvent) {
  if (event.key === "Escape" && !event.defaultPrevented) openLayers.at(-1)?.();
}

/** Escape closes only the layer that opened last. A control keeps the key by preventing its default. */
export function useEscape(onClose: () => void) {
  const close = useEffectEvent(onClose);
  useEffect(() => {
    const layer = () => close();
    openLayers.push(layer);
    window.addEventListener("keydown", closeTopmost);
    return () => void openLayers.splice(openLayers.indexOf(layer), 1);
  }, []);
}

/** Closes a pop-over on Escape and on a press outside all the given elements. */
export function useDismiss(inside: RefObject<Element | null>[], onClose: () => void) {
  useEscape(onClose);
  useWindowEvent("pointerdown", ({ target }) => {
    if (!inside.some(({ current }) => current?.contains(target as Node))) onClose();
  });
}

function wrapTab(frame: HTMLElement, event: KeyboardEvent) {
  const stops = [...frame.querySelectorAll<HTMLElement>(FOCUSABLE)].filter((stop) => stop.offsetParent);
  const [edge, opposite] = event.shiftKey ? [stops[0], stops.at(-1)] : [stops.at(-1), stops[0]];
  const onFrame = document.activeElement === frame || !frame.contains(document.activeElement);
  if (!onFrame && document.activeElement !== edge) return;
  event.preventDefault();
  opposite?.focus();
}

const depthOf = (frame: HTMLElement) => Number(getComputedStyle(frame.parentElement ?? frame).zIndex) || 0;

/** The `aria-modal` frame that lies on top: the one of the highest layer, of those the one opened last. */
export const topmostDialog = () =>
  [...document.querySelectorAll<HTMLElement>("[aria-modal]")].reduce<HTMLElement | undefined>(
    (top, frame) => (top && depthOf(top) > depthOf(frame) ? top : frame),
    undefined,
  );

/** Keeps the keyboard inside the topmost `aria-modal` frame and gives it back when the frame goes. */
export function useFocusTrap(frame: RefObject<HTMLElement | null>) {
  const [opener] = useState(() => document.activeElement as HTMLElement | null);

  useEffect(() => {
    // A frame that opens under a higher one leaves the keyboard where the player sees it.
    const topmost = topmostDialog() ?? frame.current;
    if (!topmost?.contains(document.activeElement)) topmost?.focus();
    return () => {
      const uncovered = topmostDialog();
      if (!uncovered || uncovered.contains(opener)) opener?.focus();
    };
  }, [frame, opener]);

  useWindowEvent("keydown", (event) => {
    if (event.key !== "Tab") return;
    const topmost = topmostDialog();
    if (topmost && topmost === frame.current) wrapTab(topmost, event);
  });
}

/** A `ref` for the highlighted row of a list: it stays in view as the highlight moves. */
export const keepInView = (row: HTMLElement | null) => void row?.scrollIntoView({ block: "nearest" });
