import { randomBytes } from "node:crypto";
import { existsSync, readdirSync, readFileSync, statSync } from "node:fs";
import { join } from "node:path";
import { sha1, unzip } from "../../stand-ins/fixtures";
import type { Json, Launcher } from "../harness";

/** All that a player would miss, in parts of which each must be wholly old or wholly new. */
export type Belongings = Record<string, unknown>;

export function worldFiles() {
  const regions = Array.from({ length: 8 }, (_, x) => [`region/r.${x}.0.mca`, randomBytes(40_000)]);
  return { "level.dat": randomBytes(500), ...Object.fromEntries(regions) };
}

/** The paths of all that lies in a folder, at any depth. */
export function pathsIn(folder: string): string[] {
  return existsSync(folder) ? readdirSync(folder, { recursive: true, encoding: "utf8" }).sort() : [];
}

function digestsOf(folder: string): string[] {
  // What the launcher tells its own mod is written anew for every game.
  const paths = pathsIn(folder).filter((path) => !path.startsWith("quelmarmod-"));
  const files = paths.filter((path) => statSync(join(folder, path)).isFile());
  return files.map((path) => `${path} ${sha1(readFileSync(join(folder, path)))}`);
}

async function instanceParts(launcher: Launcher, record: Json, dataDir: string): Promise<Belongings> {
  const { id, name, ramMb } = record;
  const game = join(dataDir, "instances", id, "minecraft");
  const parts: Belongings = {
    [id]: { name, ramMb, config: digestsOf(join(game, "config")), saves: digestsOf(join(game, "saves")) },
  };
  const mods = digestsOf(join(game, "mods"));
  for (const { file, title, version } of await launcher.invoke("list_content", { instance: id })) {
    const key = `${id}: mod ${file.split("-")[0]}`;
    parts[key] = [parts[key], title, version, mods.find((line) => line.startsWith(`${file} `))];
  }
  return parts;
}

/** As a running launcher shows them. Throws if it lists a backup that does not unpack. */
export async function belongingsOf(launcher: Launcher): Promise<Belongings> {
  const settings = await launcher.invoke("get_settings");
  const all: Belongings = { settings, accounts: await launcher.invoke("list_accounts") };
  for (const record of await launcher.invoke("list_instances")) {
    Object.assign(all, await instanceParts(launcher, record, settings.dataDir));
    for (const { file, label } of await launcher.invoke("list_backups", { instance: record.id })) {
      const entries = Object.keys(unzip(readFileSync(file)));
      if (label === "Other") all[`${record.id}: backup of Other`] = entries;
    }
  }
  return all;
}
