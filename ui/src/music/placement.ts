import { clamp, isRecord } from "../runtime";

/** Where the panel sits: the nearer edges of the window, and the distances from them. */
export interface Anchor {
  ax: "l" | "r";
  dx: number;
  ay: "t" | "b";
  dy: number;
}

export interface Sizes {
  panel: { width: number; height: number };
  window: { width: number; height: number };
}

const MARGIN = 16;
const SNAP_WITHIN = MARGIN + 40;

export function keptInside(anchor: Anchor, { panel, window }: Sizes): Anchor {
  const inside = (distance: number, room: number) => clamp(distance, MARGIN, Math.max(MARGIN, room - MARGIN));
  return {
    ...anchor,
    dx: inside(anchor.dx, window.width - panel.width),
    dy: inside(anchor.dy, window.height - panel.height),
  };
}

/** For a panel whose top left corner is at this point. */
export function anchorAt(left: number, top: number, sizes: Sizes): Anchor {
  const right = sizes.window.width - sizes.panel.width - left;
  const bottom = sizes.window.height - sizes.panel.height - top;
  const ax = right < left ? "r" : "l";
  const ay = bottom < top ? "b" : "t";
  return keptInside({ ax, dx: Math.min(left, right), ay, dy: Math.min(top, bottom) }, sizes);
}

export function snapped(anchor: Anchor): Anchor {
  const snap = (distance: number) => (distance < SNAP_WITHIN ? MARGIN : Math.round(distance));
  return { ...anchor, dx: snap(anchor.dx), dy: snap(anchor.dy) };
}

/** Also reads the older form: the top left corner as fractions of the window. */
export function parseAnchor(text: string | null, sizes: Sizes): Anchor | null {
  try {
    const stored: unknown = JSON.parse(text ?? "null");
    if (!isRecord(stored)) return null;
    const { ax, dx, ay, dy, x, y } = stored;
    if (typeof dx === "number" && typeof dy === "number")
      return { ax: ax === "l" ? "l" : "r", dx, ay: ay === "t" ? "t" : "b", dy };
    if (typeof x !== "number" || typeof y !== "number") return null;
    return anchorAt(x * sizes.window.width, y * sizes.window.height, sizes);
  } catch {
    return null;
  }
}

export const anchorStyle = ({ ax, dx, ay, dy }: Anchor) => ({
  left: ax === "l" ? dx : "auto",
  right: ax === "r" ? dx : "auto",
  top: ay === "t" ? dy : "auto",
  bottom: ay === "b" ? dy : "auto",
});
