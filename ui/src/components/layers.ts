import { type RefObject, useEffect, useEffectEvent, useState } from "react";
import { isTabKey, useWindowEvent } from "../runtime";

const FOCUSABLE =
  ":is(button, input, textarea, a[href], video[controls], [tabindex]):not(:disabled, [tabindex='-1'])";

/** How high an element lies: the z-index of its outermost ancestor that sets one, 0 for none. */
export function depthOf(element: Element | null | undefined): number {
  let depth = 0;
  for (let at = element; at && at !== document.body; at = at.parentElement) {
    const zIndex = Number(getComputedStyle(at).zIndex);
    if (Number.isFinite(zIndex)) depth = zIndex;
  }
  return depth;
}

interface Layer {
  close: () => void;
  element: RefObject<Element | null>;
}

/** The open dialogs, pickers and pop-overs, in the order they opened. */
const openLayers: Layer[] = [];

/** The layer that lies on top: the highest, and of those at one height the one that opened last. */
const topmostLayer = () =>
  openLayers.reduce<Layer | undefined>(
    (top, layer) => (top && depthOf(top.element.current) > depthOf(layer.element.current) ? top : layer),
    undefined,
  );

function closeTopmost(event: KeyboardEvent) {
  if (event.key === "Escape" && !event.defaultPrevented) topmostLayer()?.close();
}

/**
 * Escape closes only the layer that lies on top, wherever in the order it opened: a crash dialog that
 * opens under the first-start guide is not dismissed unseen. A control keeps the key by preventing its
 * default.
 */
export function useEscape(onClose: () => void, element: RefObject<Element | null>) {
  const close = useEffectEvent(onClose);
  useEffect(() => {
    const layer = { close: () => close(), element };
    openLayers.push(layer);
    window.addEventListener("keydown", closeTopmost);
    return () => void openLayers.splice(openLayers.indexOf(layer), 1);
  }, [element]);
}

/** Closes a pop-over on Escape and on a press outside all the given elements, the last being the pop-over. */
export function useDismiss(inside: RefObject<Element | null>[], onClose: () => void) {
  useEscape(onClose, inside.at(-1) as RefObject<Element | null>);
  useWindowEvent("pointerdown", ({ target }) => {
    if (!inside.some(({ current }) => current?.contains(target as Node))) onClose();
  });
}

/**
 * The trap moves the focus for a key, so its ring shows. WebKitGTK would take it for the mouse's when the
 * frame had the focus from a click, and draw none. (Not yet in the DOM types.)
 */
const AS_BY_KEY: FocusOptions & { focusVisible: boolean } = { focusVisible: true };

function wrapTab(frame: HTMLElement, event: KeyboardEvent) {
  const stops = [...frame.querySelectorAll<HTMLElement>(FOCUSABLE)].filter((stop) => stop.offsetParent);
  const [edge, opposite] = event.shiftKey ? [stops[0], stops.at(-1)] : [stops.at(-1), stops[0]];
  const onFrame = document.activeElement === frame || !frame.contains(document.activeElement);
  if (!onFrame && document.activeElement !== edge) return;
  event.preventDefault();
  opposite?.focus(AS_BY_KEY);
}

/** What holds the keyboard while it lies on top: the dialogs, and the launch card that hides the window. */
const KEYBOARD_LAYERS = "[aria-modal], [data-holds-keyboard]";

/** The frame that holds the keyboard and lies on top: the one of the highest layer, of those the one opened last. */
export const topmostDialog = () =>
  [...document.querySelectorAll<HTMLElement>(KEYBOARD_LAYERS)].reduce<HTMLElement | undefined>(
    (top, frame) => (top && depthOf(top) > depthOf(frame) ? top : frame),
    undefined,
  );

/**
 * Keeps the keyboard inside the topmost frame and gives it back when the frame goes: to the element that had it,
 * or, when that lies outside the frame now on top, to that frame.
 */
export function useFocusTrap(frame: RefObject<HTMLElement | null>) {
  const [opener] = useState(() => document.activeElement as HTMLElement | null);

  useEffect(() => {
    // A frame that opens under a higher one leaves the keyboard where the player sees it.
    const topmost = topmostDialog() ?? frame.current;
    if (!topmost?.contains(document.activeElement)) topmost?.focus();
    return () => {
      const uncovered = topmostDialog();
      if (!uncovered || uncovered.contains(opener)) opener?.focus();
      else if (!uncovered.contains(document.activeElement)) uncovered.focus();
    };
  }, [frame, opener]);

  useWindowEvent("keydown", (event) => {
    if (!isTabKey(event)) return;
    const topmost = topmostDialog();
    if (topmost && topmost === frame.current) wrapTab(topmost, event);
  });
}

/** A `ref` for the highlighted row of a list: it stays in view as the highlight moves. */
export const keepInView = (row: HTMLElement | null) => void row?.scrollIntoView({ block: "nearest" });
