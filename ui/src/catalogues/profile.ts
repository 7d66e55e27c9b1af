import type { Bilingual } from "../runtime";

export interface Badge {
  name: Bilingual;
  /** A further class of the `badge` element. */
  tone?: "red" | "amber";
}

const BADGES: Record<string, Badge> = {
  team: { name: ["Tým Quelmar", "Quelmar team"], tone: "red" },
  early: { name: ["Early", "Early"], tone: "amber" },
  offline: { name: ["Offline", "Offline"] },
};

/** A badge that this version does not know is shown under its id. */
export const badgeOf = (id: string): Badge => (Object.hasOwn(BADGES, id) ? BADGES[id] : { name: [id, id] });

const fade = (from: string, to: string) => `linear-gradient(135deg, ${from}, ${to})`;

export const BANNERS: Record<string, string> = {
  red: fade("#e11d38", "#5b0714"),
  night: fade("#1e3a8a", "#0b1024"),
  aurora: fade("#10b981", "#6366f1"),
  sunset: fade("#f97316", "#db2777"),
  gold: fade("#eab308", "#92400e"),
  mono: fade("#3f3f46", "#09090b"),
};

export const bannerOf = (id?: string | null) =>
  id && Object.hasOwn(BANNERS, id) ? BANNERS[id] : BANNERS.red;
