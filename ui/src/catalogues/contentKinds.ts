import type { IconName } from "../components";
import type { ContentKind, ContentSource } from "../host";
import type { Bilingual } from "../runtime";

export const CONTENT_KINDS: Record<ContentKind, { icon: IconName; label: Bilingual }> = {
  mod: { icon: "puzzle", label: ["Mody", "Mods"] },
  modpack: { icon: "box", label: ["Modpacky", "Modpacks"] },
  shader: { icon: "sparkles", label: ["Shadery", "Shaders"] },
  resourcepack: { icon: "image", label: ["Resource packy", "Resource packs"] },
};

export const sourceName = (source: ContentSource) => (source === "curseforge" ? "CurseForge" : "Modrinth");
