import type { ComponentType } from "react";
import type { IconName } from "../../components";
import { SecretsCard } from "../../extras/SecretsCard";
import type { Settings } from "../../host";
import type { Bilingual } from "../../runtime";
import { About } from "./About";
import { Appearance } from "./Appearance";
import { General } from "./General";
import { Integrations } from "./Integrations";
import { Layout } from "./Layout";
import { Music } from "./Music";
import { Performance } from "./Performance";
import { QuickJoin } from "./QuickJoin";

interface Section {
  id: string;
  label: Bilingual;
  icon: IconName;
  Content: ComponentType<{ settings: Settings }>;
}

export const SETTINGS_SECTIONS: Section[] = [
  { id: "appearance", label: ["Vzhled", "Appearance"], icon: "image", Content: Appearance },
  { id: "customize", label: ["Rozložení", "Layout"], icon: "layers", Content: Layout },
  { id: "quick", label: ["Rychlé připojení", "Quick join"], icon: "server", Content: QuickJoin },
  { id: "general", label: ["Obecné", "General"], icon: "settings", Content: General },
  { id: "performance", label: ["Výkon", "Performance"], icon: "zap", Content: Performance },
  { id: "integrations", label: ["Integrace", "Integrations"], icon: "share", Content: Integrations },
  { id: "music", label: ["Hudba", "Music"], icon: "music", Content: Music },
  { id: "secrets", label: ["Tajemství", "Secrets"], icon: "trophy", Content: SecretsCard },
  { id: "about", label: ["O aplikaci", "About"], icon: "info", Content: About },
];
