import type { Bilingual } from "./i18n";

export const DEFAULT_ACCENT = "#e11d38";

export const ACCENT_PRESETS: { name: Bilingual; color: string }[] = [
  { name: ["Quelmar červená", "Quelmar red"], color: DEFAULT_ACCENT },
  { name: ["Modrá", "Blue"], color: "#3b82f6" },
  { name: ["Růžová", "Pink"], color: "#ec4899" },
  { name: ["Fialová", "Purple"], color: "#8b5cf6" },
  { name: ["Zelená", "Green"], color: "#22c55e" },
  { name: ["Oranžová", "Orange"], color: "#f97316" },
  { name: ["Tyrkysová", "Cyan"], color: "#06b6d4" },
  { name: ["Zlatá", "Gold"], color: "#eab308" },
  { name: ["Bílá", "White"], color: "#e5e5e5" },
];

function bgStyle(id: string, name: Bilingual, colors: string) {
  const [bg, bg2, panel, panel2, panel3, line, line2] = colors.split(" ");
  return { id, name, bg, bg2, panel, panel2, panel3, line, line2 };
}

const DARK = bgStyle("dark", ["Tmavá", "Dark"], "#08080a #0d0d10 #121215 #17171b #1e1e23 #222228 #2e2e36");

export const BG_STYLES = [
  bgStyle("oled", ["OLED černá", "OLED black"], "#000000 #050505 #0b0b0c #111113 #18181b #1a1a1e #26262b"),
  DARK,
  bgStyle("graphite", ["Grafit", "Graphite"], "#111317 #15181d #1a1d23 #20242b #282c34 #2b2f37 #383d47"),
  bgStyle("void", ["Quelmar", "Quelmar"], "#050506 #09090b #0e0e10 #141417 #1b1b1f #1c1c21 #2a2a30"),
  bgStyle("midnight", ["Midnight", "Midnight"], "#05070d #080b13 #0d111b #121826 #192030 #1a2131 #273046"),
  bgStyle("aurora", ["Aurora", "Aurora"], "#04080a #070c0f #0b1215 #10191d #172226 #172327 #233338"),
  bgStyle("sakura", ["Sakura", "Sakura"], "#0a0508 #0e080c #140c11 #1b1117 #24171f #26171f #36222d"),
  bgStyle("mono", ["Mono", "Mono"], "#0b0b0c #0f0f10 #141415 #1a1a1b #222224 #232325 #313134"),
];

export const THEMES = [
  { id: "quelmar", name: "Quelmar", bgStyle: "void", accent: DEFAULT_ACCENT },
  { id: "midnight", name: "Midnight", bgStyle: "midnight", accent: "#3b82f6" },
  { id: "aurora", name: "Aurora", bgStyle: "aurora", accent: "#14b8a6" },
  { id: "sakura", name: "Sakura", bgStyle: "sakura", accent: "#ec4899" },
  { id: "mono", name: "Mono", bgStyle: "mono", accent: "#e5e5e5" },
];

export const paletteOf = (bgStyleId: string) => BG_STYLES.find(({ id }) => id === bgStyleId) ?? DARK;

/** "#rrggbb" in lower case, or null when the text is not three or six hex digits. */
export function normalizeHex(text: string): string | null {
  const digits = text.trim().replace(/^#/, "").toLowerCase();
  if (/^[0-9a-f]{3}$/.test(digits)) return `#${digits.replace(/./g, "$&$&")}`;
  return /^[0-9a-f]{6}$/.test(digits) ? `#${digits}` : null;
}

export const accentOf = (accentColor: string) => normalizeHex(accentColor) ?? DEFAULT_ACCENT;

const channels = (hex: string) => [1, 3, 5].map((at) => Number.parseInt(hex.slice(at, at + 2), 16));

function mix(from: string, to: string, share: number): string {
  const target = channels(to);
  const mixed = channels(from).map((value, index) => Math.round(value * (1 - share) + target[index] * share));
  return `#${mixed.map((value) => value.toString(16).padStart(2, "0")).join("")}`;
}

const translucent = (hex: string, alpha: number) => `rgba(${channels(hex).join(", ")}, ${alpha})`;

function luminance(hex: string): number {
  const [red, green, blue] = channels(hex)
    .map((byte) => byte / 255)
    .map((value) => (value <= 0.03928 ? value / 12.92 : ((value + 0.055) / 1.055) ** 2.4));
  return 0.2126 * red + 0.7152 * green + 0.0722 * blue;
}

/** The style variables of a look. The accent is called "red" whatever its colour is. */
export function themeVariables(accentColor: string, bgStyleId: string): Record<string, string> {
  const accent = accentOf(accentColor);
  const palette = paletteOf(bgStyleId);
  return {
    "--bg": palette.bg,
    "--bg-2": palette.bg2,
    "--panel": palette.panel,
    "--panel-2": palette.panel2,
    "--panel-3": palette.panel3,
    "--line": palette.line,
    "--line-2": palette.line2,
    "--red": accent,
    "--red-2": mix(accent, "#000000", 0.12),
    "--red-dim": mix(accent, palette.bg, 0.8),
    "--red-tint": mix(accent, palette.bg, 0.9),
    "--red-border": mix(accent, palette.bg, 0.72),
    "--red-soft": mix(accent, "#ffffff", 0.45),
    "--red-glow": translucent(accent, 0.16),
    "--red-hero": translucent(accent, 0.28),
    "--red-hero-2": translucent(accent, 0.06),
    "--on-red": luminance(accent) > 0.45 ? "#0b0b0b" : "#ffffff",
    "--accent-2": mix(accent, "#ffffff", 0.3),
    "--accent-glow": translucent(accent, 0.35),
    "--accent-soft": translucent(accent, 0.14),
    "--hero-tint": translucent(mix(accent, "#000000", 0.5), 0.55),
  };
}
