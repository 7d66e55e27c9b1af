import type { IconName } from "../components";
import type { Bilingual, NavPage } from "../runtime";

/** The pages of the sidebar; `t` translates the labels. */
export const NAV: Record<NavPage, { icon: IconName; label: string }> = {
  home: { icon: "home", label: "Domů" },
  instances: { icon: "box", label: "Instance" },
  browse: { icon: "puzzle", label: "Mody" },
  recording: { icon: "video", label: "Natáčení" },
  servers: { icon: "server", label: "Servery" },
  friends: { icon: "users", label: "Přátelé" },
  clips: { icon: "clips", label: "Klipy" },
};

export const NAV_SECTIONS = {
  start: { heading: undefined, pages: ["home"] },
  play: { heading: ["Hra", "Play"], pages: ["instances", "browse", "servers"] },
  create: { heading: ["Tvorba", "Create"], pages: ["recording", "clips"] },
  community: { heading: ["Komunita", "Community"], pages: ["friends"] },
} satisfies Record<string, NavSection>;

export interface NavSection {
  heading: Bilingual | undefined;
  pages: NavPage[];
}
