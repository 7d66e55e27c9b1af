import type { IconName } from "../../components";
import type { ContentKind, SearchQuery } from "../../host";
import { type Bilingual, LOADER_LABEL, tr } from "../../runtime";

export const SORT_ORDERS: Record<SearchQuery["sort"], Bilingual> = {
  relevance: ["Relevance", "Relevance"],
  downloads: ["Nejstahovanější", "Most downloaded"],
  updated: ["Aktualizováno", "Updated"],
  newest: ["Nejnovější", "Newest"],
};

const optimization: Bilingual = ["Optimalizace", "Optimization"];
const adventure: Bilingual = ["Dobrodružství", "Adventure"];
const technology: Bilingual = ["Technika", "Technology"];
const realistic: Bilingual = ["Realistické", "Realistic"];

/** Modrinth's categories by their names there. */
export const CATEGORY_CHIPS: Record<ContentKind, Record<string, Bilingual>> = {
  mod: {
    optimization,
    utility: ["Utility", "Utility"],
    decoration: ["Dekorace", "Decoration"],
    adventure,
    technology,
    library: ["Knihovny", "Libraries"],
  },
  shader: {
    realistic,
    "semi-realistic": ["Polorealistické", "Semi-realistic"],
    "vanilla-like": ["Jako vanilla", "Vanilla-like"],
    cartoon: ["Kreslené", "Cartoon"],
  },
  resourcepack: {
    "16x": ["16x", "16x"],
    "32x": ["32x", "32x"],
    realistic,
    simplistic: ["Jednoduché", "Simplistic"],
    combat: ["PvP", "PvP"],
  },
  modpack: {
    optimization,
    adventure,
    technology,
    magic: ["Magie", "Magic"],
    multiplayer: ["Multiplayer", "Multiplayer"],
    lightweight: ["Lehké", "Lightweight"],
    "kitchen-sink": ["Všechno možné", "Kitchen sink"],
  },
};

/** The label of a category that has a chip of any kind; Modrinth names a category the same for every kind. */
const CHIP_LABELS = new Map(Object.values(CATEGORY_CHIPS).flatMap((chips) => Object.entries(chips)));

/**
 * A category as a hit's badge shows it: the label of the kind's own chip, else of another kind's chip, a
 * loader (which Modrinth lists among the categories) by its name, or the service's own text.
 */
export const categoryLabel = (category: string, kind: ContentKind): string => {
  const label = CATEGORY_CHIPS[kind][category] ?? CHIP_LABELS.get(category);
  if (label) return tr(...label);
  return Object.hasOwn(LOADER_LABEL, category) ? LOADER_LABEL[category] : category;
};

export const RECORDING_PICKS: { slug: string; title: string; line: Bilingual; icon: IconName }[] = [
  {
    slug: "flashback",
    title: "Flashback",
    line: ["Replay + cinematic kamera", "Replays + cinematic camera"],
    icon: "film",
  },
  {
    slug: "iris",
    title: "Iris Shaders",
    line: ["Shadery se Sodiem", "Shaders with Sodium"],
    icon: "sparkles",
  },
  {
    slug: "distanthorizons",
    title: "Distant Horizons",
    line: ["Obří dohled na záběry", "Huge view distance for shots"],
    icon: "globe",
  },
  { slug: "sodium", title: "Sodium", line: ["Nejvíc FPS", "The most FPS"], icon: "zap" },
  { slug: "freecam", title: "Freecam", line: ["Volná kamera", "Free camera"], icon: "camera" },
  { slug: "zoomify", title: "Zoomify", line: ["Plynulý zoom", "Smooth zoom"], icon: "search" },
];
