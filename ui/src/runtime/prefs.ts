import { clamp, isRecord } from "./values";

/** The pages of the sidebar, in their default order. */
export const NAV_PAGES = ["home", "instances", "browse", "recording", "servers", "friends", "clips"] as const;
export type NavPage = (typeof NAV_PAGES)[number];

export const MAX_CUSTOM_SERVERS = 3;

export interface Shortcut {
  kind: "instance" | "server";
  id: string;
}

export interface CustomServer {
  id: string;
  name: string;
  address: string;
}

const SIMPLE_DEFAULTS = {
  radius: "normal",
  font: "inter",
  bgImage: "",
  bgDim: 0.55,
  bgBlur: 6,
  glass: true,
  startPage: "home",
  animations: true,
  sidebar: "full",
  density: "comfortable",
  sounds: true,
  clickSounds: true,
  homeArt: true,
};

/** What the pages keep in the setting `ui`. */
export type UiPrefs = typeof SIMPLE_DEFAULTS & {
  scale: number;
  soundVolume: number;
  navOrder: NavPage[];
  navHidden: NavPage[];
  shortcuts: Shortcut[];
  quickHidden: string[];
  quickCustom: CustomServer[];
  homeHidden: string[];
  homeVersion?: string;
};

export const isNavPage = (value: unknown): value is NavPage => NAV_PAGES.some((page) => page === value);

const isText = (value: unknown) => typeof value === "string";
const textOf = (value: unknown) => (isText(value) ? value : "");
const listOf = (value: unknown): unknown[] => (Array.isArray(value) ? value : []);

const isShortcut = (value: unknown): value is Shortcut =>
  isRecord(value) && (value.kind === "instance" || value.kind === "server") && isText(value.id);

function numberOr(value: unknown, fallback: number): number {
  const number = isText(value) ? Number.parseFloat(value) : value;
  return typeof number === "number" && Number.isFinite(number) ? number : fallback;
}

function customServers(value: unknown): CustomServer[] {
  return listOf(value)
    .filter(isRecord)
    .map((entry) => ({ id: textOf(entry.id), name: textOf(entry.name), address: textOf(entry.address) }))
    .filter(({ address }) => address.trim())
    .slice(0, MAX_CUSTOM_SERVERS);
}

/** Fills and bounds whatever was stored. Keys that are not known here are kept as they are. */
export function normalizeUiPrefs(value: unknown): UiPrefs {
  const stored = isRecord(value) ? value : {};
  const simple = Object.entries(SIMPLE_DEFAULTS).map(([key, fallback]) => [
    key,
    typeof stored[key] === typeof fallback ? stored[key] : fallback,
  ]);
  return {
    ...stored,
    ...(Object.fromEntries(simple) as typeof SIMPLE_DEFAULTS),
    scale: clamp(numberOr(stored.scale, 1) || 1, 0.85, 1.25),
    soundVolume: clamp(numberOr(stored.soundVolume, 0.5), 0, 1),
    navOrder: [...new Set([...listOf(stored.navOrder).filter(isNavPage), ...NAV_PAGES])],
    navHidden: listOf(stored.navHidden).filter(isNavPage),
    shortcuts: listOf(stored.shortcuts).filter(isShortcut),
    quickHidden: listOf(stored.quickHidden).filter(isText),
    quickCustom: customServers(stored.quickCustom),
    homeHidden: listOf(stored.homeHidden).filter(isText),
  };
}
