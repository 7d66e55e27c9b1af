import type { IconName } from "../../components";
import type { FriendEntry, Instance } from "../../host";
import { type Bilingual, foldText, type NavEntry, tr } from "../../runtime";

export interface SearchRow {
  key: string;
  group: string;
  label: string;
  hint?: string;
  icon: IconName;
  opens: NavEntry;
  /** Such a row shows the instance's own icon and can start it. */
  instance?: Instance;
}

const place = (opens: NavEntry, icon: IconName, label: Bilingual, words: string) => ({
  opens,
  icon,
  label,
  words,
});
const settings = (tab: string): NavEntry => ({ page: "settings", tab });

const SEARCH_PAGES = [
  place({ page: "home" }, "home", ["Domů", "Home"], "home domu start"),
  place({ page: "instances" }, "box", ["Instance", "Instances"], "instances profiles"),
  place(
    { page: "browse" },
    "puzzle",
    ["Mody a modpacky", "Mods and modpacks"],
    "mods modpacks shaders resource packs modrinth curseforge",
  ),
  place({ page: "servers" }, "server", ["Servery", "Servers"], "servers multiplayer"),
  place({ page: "recording" }, "video", ["Natáčení", "Recording"], "recording obs flashback natáčení"),
  place({ page: "clips" }, "clips", ["Klipy", "Clips"], "clips klipy"),
  place({ page: "friends" }, "users", ["Přátelé", "Friends"], "friends přátelé kamarádi chat party"),
  place(
    { page: "accounts" },
    "user",
    ["Účty a skiny", "Accounts and skins"],
    "accounts účty skins skiny capes pláště",
  ),
  place(
    settings("appearance"),
    "palette",
    ["Vzhled", "Appearance"],
    "appearance theme vzhled motiv barva background pozadí",
  ),
  place(
    settings("performance"),
    "zap",
    ["Výkon a Java", "Performance and Java"],
    "performance výkon java ram memory paměť gc",
  ),
  place(
    settings("music"),
    "music",
    ["Hudba a Tessarin", "Music and Tessarin"],
    "music hudba tessarin spotify",
  ),
  place({ page: "settings" }, "settings", ["Nastavení", "Settings"], "settings nastavení"),
];

const capitalized = (word: string) => word.charAt(0).toUpperCase() + word.slice(1);

function instanceRows(folded: string, instances: Instance[]): SearchRow[] {
  return instances
    .filter(({ name, mcVersion }) => foldText(name).includes(folded) || mcVersion.includes(folded))
    .slice(0, folded ? 8 : 5)
    .map((instance) => ({
      key: `instance/${instance.id}`,
      group: tr("Instance", "Instances"),
      label: instance.name,
      hint: `${capitalized(instance.loader || "vanilla")} ${instance.mcVersion}`,
      icon: "box",
      opens: { page: "instance", id: instance.id },
      instance,
    }));
}

function pageRows(folded: string): SearchRow[] {
  return SEARCH_PAGES.filter(({ label, words }) =>
    [tr(...label), words].some((text) => foldText(text).includes(folded)),
  )
    .slice(0, folded ? 6 : 12)
    .map(({ opens, icon, label }) => ({
      key: `page/${label[1]}`,
      group: tr("Stránky", "Pages"),
      label: tr(...label),
      icon,
      opens,
    }));
}

function friendRows(folded: string, friends: FriendEntry[]): SearchRow[] {
  return friends
    .filter(({ name }) => foldText(name).includes(folded))
    .slice(0, 5)
    .map(({ uuid, name, online }) => ({
      key: `friend/${uuid}`,
      group: tr("Přátelé", "Friends"),
      label: name,
      hint: online ? "online" : "offline",
      icon: "user",
      opens: { page: "friends" },
    }));
}

function contentRows(q: string): SearchRow[] {
  const group = tr("Hledat", "Search");
  const mods = tr(`Hledat mody: „${q}“`, `Search mods: “${q}”`);
  const modpacks = tr(`Hledat modpacky: „${q}“`, `Search modpacks: “${q}”`);
  return [
    { key: "mods", group, label: mods, icon: "puzzle", opens: { page: "browse", q } },
    { key: "modpacks", group, label: modpacks, icon: "layers", opens: { page: "browse", tab: "modpack", q } },
  ];
}

/** Never empty: without a query it lists the pages, and any query can be looked for among mods. */
export function searchRows(query: string, instances: Instance[], friends: FriendEntry[]): SearchRow[] {
  const folded = foldText(query.trim());
  const always = [...instanceRows(folded, instances), ...pageRows(folded)];
  return folded ? [...always, ...friendRows(folded, friends), ...contentRows(query.trim())] : always;
}
