import type { IconName } from "./Icon";

export const INSTANCE_ICON_NAMES: IconName[] = [
  "box",
  "sword",
  "trees",
  "film",
  "zap",
  "gamepad",
  "sparkles",
  "globe",
  "shield",
  "heart",
  "camera",
  "cpu",
  "burger",
  "crown",
  "flame",
  "star",
  "skull",
];

const TEMPLATE_ICONS: Record<string, IconName> = {
  cinematic: "film",
  pvp: "sword",
  smp: "trees",
  fps: "zap",
};

export function defaultInstanceIcon(icon: string, template: string): IconName {
  if (icon === "share" || icon === "modpack") return "layers";
  return INSTANCE_ICON_NAMES.find((name) => name === icon) ?? TEMPLATE_ICONS[template] ?? "box";
}

export interface IconParts {
  /** The file of a custom picture. */
  picture: string | null;
  /** "mc:" and a pixel icon's name, or a vector icon's name. */
  base: string;
  color: string | null;
}

/** Reads the `icon` of an instance: "img:" and a file, or a base with an optional "@#rrggbb". */
export function parseIconText(text: string): IconParts {
  if (text.startsWith("img:")) return { picture: text.slice("img:".length), base: text, color: null };
  const at = text.lastIndexOf("@#");
  if (at <= 0) return { picture: null, base: text, color: null };
  const color = text.slice(at + 1);
  // The text can come from someone else's pack, and the colour ends up in a style.
  return { picture: null, base: text.slice(0, at), color: /^#[0-9a-f]{3,8}$/i.test(color) ? color : null };
}

export const joinIconText = (base: string, color: string | null) => (color ? `${base}@${color}` : base);
