import { CURSEFORGE_KEY, CurseForge } from "../stand-ins/curseforge";
import { Modrinth } from "../stand-ins/modrinth";
import type { Service } from "../stand-ins/service";
import { test as base, gate, type Home, type Launcher, waitFor } from "./harness";

/** A path in an instance's game folder. */
export const inGame = (path: string, instance = "a") => `instances/${instance}/minecraft/${path}`;
export const modsOf = (home: Home, instance = "a") => home.list(inGame("mods", instance));
export const recordOf = (home: Home, instance = "a") => home.json(inGame(".quelmar/content.json", instance));

export function install(launcher: Launcher, project: string | number, more: object = {}) {
  const source = typeof project === "number" ? "curseforge" : "modrinth";
  return launcher.invoke("install_content", {
    instance: "a",
    source,
    project: `${project}`,
    kind: "mod",
    ...more,
  });
}

/**
 * Starts `work` with the CDN's answers held back (to `hold.path` alone when it is given), runs `meanwhile` once
 * the work asks for its download, then lets the download go; answers what both answered.
 */
export async function whileDownloadHeld<Work, Meanwhile>(
  cdn: Service,
  work: () => Promise<Work>,
  meanwhile: () => Promise<Meanwhile>,
  hold: { path?: string; times?: number } = {},
) {
  const asked = () => (hold.path ? cdn.requestsTo(hold.path) : cdn.requests).length;
  const before = asked();
  const { until, open } = gate();
  cdn.fault({ ...hold, until });
  const running = work();
  await waitFor(`the download${hold.path ? ` of ${hold.path}` : ""}`, () => asked() > before);
  const answered = await meanwhile();
  open();
  return { work: await running, meanwhile: answered };
}

/** Both services with empty catalogues, and as `app` a launcher with their key and the Fabric instance "a". */
export const test = base.extend<{ modrinth: Modrinth; curseforge: CurseForge; app: Launcher }>({
  modrinth: ({ standIns }, use) => use(Modrinth.on(standIns)),
  curseforge: ({ standIns }, use) => use(new CurseForge(standIns)),
  app: async ({ machine, home }, use) => {
    home.write("instances/a/instance.json", { name: "Survival", mcVersion: "1.21.4", loader: "fabric" });
    await use(await machine.start({ installation: { curseforgeKey: CURSEFORGE_KEY } }));
  },
});
