import { fileUrl } from "../host";
import { needsLowFx } from "./environment";
import type { UiPrefs } from "./prefs";
import { themeVariables } from "./theme";

const FONT_STACKS: Record<string, string> = {
  inter: 'Inter, "Segoe UI Variable Text", "Segoe UI", system-ui, sans-serif',
  system: 'system-ui, "Segoe UI", Cantarell, "Noto Sans", sans-serif',
  rounded: 'Nunito, "Varela Round", "Segoe UI", system-ui, sans-serif',
  mono: '"JetBrains Mono", "Cascadia Mono", Consolas, monospace',
};

const RADII: Record<string, { card: number; large: number }> = {
  sharp: { card: 3, large: 4 },
  normal: { card: 10, large: 14 },
  round: { card: 14, large: 20 },
};

/** An address as a style value, safe whatever characters it holds. */
export const cssUrl = (address: string) => `url(${JSON.stringify(address)})`;

export function setRootStyles(styles: Record<string, string>) {
  for (const [name, value] of Object.entries(styles)) document.documentElement.style.setProperty(name, value);
}

export function applyThemeColors(accent: string, bgStyle: string) {
  setRootStyles(themeVariables(accent, bgStyle));
}

/** Turns the preferences into the variables and root classes that the style sheets read. */
export function applyUiPrefs(prefs: UiPrefs) {
  const radii = RADII[prefs.radius] ?? RADII.normal;
  const hasPicture = prefs.bgImage !== "";
  setRootStyles({
    zoom: String(prefs.scale),
    "--font": FONT_STACKS[prefs.font] ?? FONT_STACKS.inter,
    "--radius": `${radii.card}px`,
    "--radius-lg": `${radii.large}px`,
    "--bg-image": hasPicture ? cssUrl(fileUrl(prefs.bgImage)) : "none",
    "--bg-dim": String(prefs.bgDim),
    "--bg-blur": `${prefs.bgBlur}px`,
  });
  const classes = {
    "ui-sharp": prefs.radius === "sharp",
    "ui-round": prefs.radius === "round",
    "ui-noanim": !prefs.animations,
    "ui-dense": prefs.density === "compact",
    "ui-bgimage": hasPicture,
    "ui-glass": hasPicture && prefs.glass,
    lowfx: needsLowFx() || !prefs.animations,
  };
  for (const [name, on] of Object.entries(classes)) document.documentElement.classList.toggle(name, on);
}
