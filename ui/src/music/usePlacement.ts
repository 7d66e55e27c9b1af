import { type PointerEvent, useLayoutEffect, useRef, useState } from "react";
import { readStored, storeState, useWindowEvent, writeStored } from "../runtime";
import {
  type Anchor,
  anchorAt,
  anchorStyle,
  keptInside,
  parseAnchor,
  type Sizes,
  snapped,
} from "./placement";

/** A pointer that has moved no further has clicked. */
const CLICK_PIXELS = 3;

/** The window and the pointer are measured in screen pixels, the panel in those of its styles. */
const unscaled = (pixels: number) => pixels / storeState().prefs.scale;

const measure = (panel: HTMLElement): Sizes => ({
  panel: { width: panel.offsetWidth, height: panel.offsetHeight },
  window: { width: unscaled(window.innerWidth), height: unscaled(window.innerHeight) },
});

/** Keeps the panel where the player has dragged it, and inside the window. */
export function usePlacement() {
  const ref = useRef<HTMLElement>(null);
  const [sizes, setSizes] = useState<Sizes | null>(null);
  const [anchor, setAnchor] = useState<Anchor | null>(null);
  const [dragged, setDragged] = useState<Anchor | null>(null);

  useWindowEvent("resize", () => ref.current && setSizes(measure(ref.current)));
  useLayoutEffect(() => {
    const panel = ref.current;
    if (!panel) return;
    setSizes(measure(panel));
    setAnchor(parseAnchor(readStored("qm.player.pos"), measure(panel)));
    const observer = new ResizeObserver(() => setSizes(measure(panel)));
    observer.observe(panel);
    return () => observer.disconnect();
  }, []);

  function place(to: Anchor | null) {
    writeStored("qm.player.pos", to && JSON.stringify(to));
    setAnchor(to);
  }

  function startDrag(press: PointerEvent<HTMLElement>, onClick?: () => void) {
    const panel = ref.current;
    if (press.button !== 0 || !panel) return;
    const { offsetLeft, offsetTop } = panel;
    const handle = press.currentTarget;
    let reached: Anchor | null = null;
    let frame = 0;

    handle.setPointerCapture(press.pointerId);
    handle.onpointermove = ({ clientX, clientY }) => {
      const [x, y] = [clientX - press.clientX, clientY - press.clientY];
      if (!reached && Math.abs(x) + Math.abs(y) <= CLICK_PIXELS) return;
      reached = anchorAt(offsetLeft + unscaled(x), offsetTop + unscaled(y), measure(panel));
      cancelAnimationFrame(frame);
      frame = requestAnimationFrame(() => setDragged(reached));
    };
    handle.onpointerup = handle.onpointercancel = ({ type }) => {
      handle.onpointermove = handle.onpointerup = handle.onpointercancel = null;
      cancelAnimationFrame(frame);
      setDragged(null);
      if (reached) place(snapped(reached));
      else if (type === "pointerup") onClick?.();
    };
  }

  const shown = dragged ?? anchor;
  return {
    ref,
    style: shown && sizes ? anchorStyle(keptInside(shown, sizes)) : undefined,
    dragging: dragged !== null,
    startDrag,
    returnToCorner: () => place(null),
  };
}
