import type { IconName } from "../../../components";
import { type Bilingual, LOADER_LABEL, toggled } from "../../../runtime";

export interface Template {
  id: string;
  icon: IconName;
  title: string;
  text: Bilingual;
}

/** The one template that fixes the version and the loader, and so goes with no other. */
export const LEGACY_PVP: Template = {
  id: "pvp18",
  icon: "gamepad",
  title: "1.8.9 PvP",
  text: [
    "BedWars, SkyWars, Duels: 1.7 animace, Patcher, Keystrokes",
    "BedWars, SkyWars, Duels: 1.7 animations, Patcher, Keystrokes",
  ],
};

export const TEMPLATES: Template[] = [
  {
    id: "cinematic",
    icon: "film",
    title: "Cinematic",
    text: [
      "Flashback, Iris, Distant Horizons, Freecam, voicechat",
      "Flashback, Iris, Distant Horizons, Freecam, voice chat",
    ],
  },
  {
    id: "smp",
    icon: "trees",
    title: "Survival SMP",
    text: ["Minimapa, Jade, AppleSkin, shadery, voicechat", "Minimap, Jade, AppleSkin, shaders, voice chat"],
  },
  {
    id: "pvp",
    icon: "sword",
    title: "PvP",
    text: ["Armor HUD, TierTagger, minimapa, voicechat", "Armor HUD, TierTagger, minimap, voice chat"],
  },
  LEGACY_PVP,
];

/** What the player has chosen. An empty text leaves the choice to the launcher. */
export interface Choices {
  /** In the order of their selection. */
  templates: Template[];
  optimize: boolean;
  name: string;
  icon: string;
  /** Empty for the newest release. */
  mcVersion: string;
  loader: string;
  loaderVersion: string;
}

export const FIRST_CHOICES: Choices = {
  templates: TEMPLATES.slice(0, 1),
  optimize: true,
  name: "",
  icon: "",
  mcVersion: "",
  loader: "fabric",
  loaderVersion: "",
};

export const installsMods = ({ templates, optimize }: Choices) => templates.length > 0 || optimize;

/** A chosen loader version belongs to one game version and loader. */
export function withChange<Game extends Pick<Choices, "mcVersion" | "loader" | "loaderVersion">>(
  before: Game,
  change: Partial<Game>,
): Game {
  const after = { ...before, ...change };
  const isSameGame = after.mcVersion === before.mcVersion && after.loader === before.loader;
  return isSameGame ? after : { ...after, loaderVersion: "" };
}

const withMods = (loader: string) => (loader === "vanilla" ? "fabric" : loader);

export const switchOptimize = ({ loader }: Choices, optimize: boolean): Partial<Choices> => ({
  optimize,
  loader: optimize ? withMods(loader) : loader,
});

export function toggleTemplate({ templates, loader }: Choices, template: Template): Partial<Choices> {
  if (templates.includes(template)) return { templates: toggled(templates, template) };
  if (template === LEGACY_PVP) return { templates: [template], mcVersion: "1.8.9", loader: "forge" };
  if (!templates.includes(LEGACY_PVP))
    return { templates: [...templates, template], loader: withMods(loader) };
  return { templates: [template], mcVersion: "", loader: loader === "forge" ? "fabric" : loader };
}

export function describeInstance({
  templates,
  optimize,
  name,
  icon,
  mcVersion,
  loader,
  loaderVersion,
}: Choices) {
  const label =
    templates.map(({ title }) => title).join(" + ") || (optimize ? "Max FPS" : LOADER_LABEL[loader]);
  return {
    name: name.trim() || `${label} ${mcVersion}`,
    icon: icon || templates[0]?.icon || (optimize ? "zap" : "box"),
    mcVersion,
    loader,
    loaderVersion,
  };
}
