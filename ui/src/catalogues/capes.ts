import type { Bilingual } from "../runtime";

/** The capes of a social profile; their drawings lie in ui/art/capes. */
export const CAPES: { id: string; name: Bilingual }[] = [
  { id: "quelmar", name: ["Quelmar", "Quelmar"] },
  { id: "midnight", name: ["Půlnoc", "Midnight"] },
  { id: "gold", name: ["Zlato", "Gold"] },
  { id: "frost", name: ["Mráz", "Frost"] },
  { id: "ember", name: ["Žhavé uhlíky", "Ember"] },
  { id: "toxic", name: ["Toxic", "Toxic"] },
  { id: "royal", name: ["Královský", "Royal"] },
  { id: "void", name: ["Void", "Void"] },
  { id: "crimson", name: ["Karmín", "Crimson"] },
  { id: "ocean", name: ["Oceán", "Ocean"] },
  { id: "forest", name: ["Les", "Forest"] },
  { id: "sunset", name: ["Západ slunce", "Sunset"] },
  { id: "aurora", name: ["Polární záře", "Aurora"] },
  { id: "galaxy", name: ["Galaxie", "Galaxy"] },
  { id: "lava", name: ["Láva", "Lava"] },
  { id: "glacier", name: ["Ledovec", "Glacier"] },
  { id: "rose", name: ["Růže", "Rose"] },
  { id: "storm", name: ["Bouře", "Storm"] },
  { id: "emerald", name: ["Smaragd", "Emerald"] },
  { id: "ruby", name: ["Rubín", "Ruby"] },
  { id: "sapphire", name: ["Safír", "Sapphire"] },
  { id: "magma", name: ["Magma", "Magma"] },
  { id: "neon", name: ["Neon", "Neon"] },
  { id: "candy", name: ["Bonbón", "Candy"] },
  { id: "shadow", name: ["Stín", "Shadow"] },
  { id: "desert", name: ["Poušť", "Desert"] },
  { id: "blossom", name: ["Květ", "Blossom"] },
  { id: "prism", name: ["Hranol", "Prism"] },
];

/** A 64 × 32 texture in the game's layout, whose front is the 10 × 16 area at (1, 1). */
export const capeUrl = (id: string) => `/capes/${encodeURIComponent(id)}.png`;
