// Every action that writes a player's data is cut short, by a kill at a random moment or by a full disk.
// QM_FAULT_ROUNDS raises the number of rounds of each. With QM_FAULT_TMPFS=1 the disk is a real, small one,
// which takes the right to mount; without it, a limit on the length of files stands in.
import { execFileSync } from "node:child_process";
import { rmSync, statfsSync } from "node:fs";
import { isDeepStrictEqual } from "node:util";
import { mrpack, packFile } from "../../stand-ins/modrinth";
import { describe, expect, type Launcher, type Machine, test, waitFor } from "../harness";
import { PATIENCE_MS } from "../harness/wait";
import { addPlayable } from "../playable";
import { addModded } from "../troubled-mods";
import { type Belongings, belongingsOf, pathsIn, worldFiles } from "./belongings";

const ROUNDS = Number(process.env.QM_FAULT_ROUNDS ?? 2);
const REAL_DISK = process.env.QM_FAULT_TMPFS === "1";
const ROOMY = "8g";
const instance = "survival";

interface Action {
  run(launcher: Launcher): Promise<unknown>;
  /** It works through the mods one by one, so it may stop between two of them. */
  stepwise?: boolean;
  /** What a player does about a failure that the launcher has reported, before trying again. */
  afterFailure?(launcher: Launcher): Promise<unknown>;
}

/** A player with two instances, worlds, mods that are outdated and at odds, and backups from before. */
async function furnish(machine: Machine) {
  const { home } = machine;
  const { game, modrinth, install, publish, write, addConflict } = addModded(machine);
  const vanilla = addPlayable(machine, { id: "plain", name: "Plain", script: [] });
  const play = (ramMb: number) => {
    for (const world of ["World", "Other"]) home.writeAll(worldFiles(), game.path(`saves/${world}`));
    write({ [`config/${ramMb}.json`]: "{}" });
    home.merge(game.path("../instance.json"), { ramMb });
  };

  play(1024);
  const launcher = await machine.start();
  const backup = await launcher.invoke("backup_world", { instance, world: "World" });
  const snapshot = await launcher.invoke("snapshot_instance", { instance });
  play(2048);
  for (const slug of ["iris", "jade", "lithium"]) {
    install(slug, "1");
    publish(slug, "2");
  }
  publish("sodium", "1");
  const { updates } = await launcher.invoke("check_updates", { instance });
  const settings = await launcher.invoke("get_settings");
  await launcher.quit();
  const packed = ["x", "y", "z"].map((slug) => packFile(modrinth.publish(slug)));
  const pack = home.write("../../p.mrpack", mrpack("Pack", packed, { "overrides/config/p.json": "{}" }));

  const command = (name: string, args: object): Action => ({ run: (it) => it.invoke(name, args) });
  return {
    "saving settings": () => command("save_settings", { settings: { ...settings, obsPassword: "secret" } }),
    "adding an account": () => command("add_offline_account", { name: "Alex" }),
    // Play answers once the game has started, so the kills fall into the installing.
    "installing the game": () => command("launch_instance", { id: vanilla.id }),
    "installing a modpack": () => ({
      ...command("import_pack", { path: pack }),
      afterFailure: (it) => it.invoke("delete_instance", { id: "pack" }),
    }),
    "installing a mod": () =>
      command("install_content", { instance, source: "modrinth", project: "sodium", kind: "mod" }),
    "updating mods": () => ({ ...command("apply_updates", { instance, updates }), stepwise: true }),
    "duplicating an instance": () => command("duplicate_instance", { id: instance }),
    "backing up a world": () => command("backup_world", { instance, world: "Other" }),
    "restoring a world": () => command("restore_backup", { instance, file: backup }),
    "restoring a snapshot": () => command("restore_backup", { instance, file: snapshot }),
    "repairing mods": () => {
      addConflict();
      const ids = ["disable:jade-1.jar", "fix-conflicts"];
      return { ...command("repair_apply", { instance, ids }), stepwise: true };
    },
    "moving the data": () => command("move_data_dir", { dest: home.path("../moved") }),
  } satisfies Record<string, () => Action>;
}

type ActionName = keyof Awaited<ReturnType<typeof furnish>>;

/** One action, to be tried again and again from the same beginning. */
class Trial {
  before: Belongings = {};
  after: Belongings = {};
  durationMs = 0;

  private constructor(
    readonly machine: Machine,
    readonly action: Action,
  ) {}

  static async of(machine: Machine, name: ActionName): Promise<Trial> {
    const trial = new Trial(machine, (await furnish(machine))[name]());
    execFileSync("cp", ["-a", machine.home.appData, trial.beginning]);
    const launcher = await trial.begin();
    trial.before = await belongingsOf(launcher);
    const start = performance.now();
    await trial.action.run(launcher);
    trial.durationMs = performance.now() - start;
    trial.after = await belongingsOf(launcher);
    await launcher.quit();
    return trial;
  }

  private get beginning(): string {
    return this.machine.home.path("../../beginning");
  }

  async begin(): Promise<Launcher> {
    const { home } = this.machine;
    // A game that the last round started writes into its instance until it ends.
    await waitFor("the last round's game to end", () => home.processes().length === 0);
    for (const name of home.list(home.appData))
      rmSync(home.path("..", name), { recursive: true, maxRetries: 5 });
    execFileSync("cp", ["-a", `${this.beginning}/.`, home.appData]);
    return this.machine.start();
  }

  /** The next start clears up, shows the old state or the new, and can do what is still to be done. */
  async expectNothingLost(): Promise<void> {
    const launcher = await this.machine.start();
    await expect.poll(() => this.leftovers()).toEqual([]);
    const now = await belongingsOf(launcher);
    const isDone = isDeepStrictEqual(now, this.after);
    if (!isDone) expect(now).toEqual(this.oldOrPartlyNew(now));
    if (!isDone || isDeepStrictEqual(this.before, this.after)) await this.action.run(launcher);
    expect(await belongingsOf(launcher)).toEqual(this.after);
    const worlds = pathsIn(this.machine.home.appData).filter((it) =>
      it.endsWith("/survival/minecraft/saves"),
    );
    expect(worlds).toHaveLength(1);
    await launcher.quit();
  }

  private oldOrPartlyNew(now: Belongings): Belongings {
    if (!this.action.stepwise) return this.before;
    const done = Object.entries(this.after).filter(([part, value]) => isDeepStrictEqual(now[part], value));
    return { ...this.before, ...Object.fromEntries(done) };
  }

  private leftovers(): string[] {
    try {
      return pathsIn(this.machine.home.appData).filter((it) =>
        /\.part\b|\/work-|unfinished\/(?!lock)/.test(it),
      );
    } catch {
      return ["a folder that is just being removed"];
    }
  }
}

/** Waits a random part of the time, finer than a timer can: most actions take a few milliseconds. */
async function waitUpTo(ms: number): Promise<void> {
  const end = performance.now() + Math.random() * ms;
  while (performance.now() < end) await new Promise(setImmediate);
}

function mountSmallDisk(folder: string): Disposable {
  execFileSync("mount", ["--mkdir", "-t", "tmpfs", "-o", `size=${ROOMY}`, "tmpfs", folder]);
  return { [Symbol.dispose]: () => execFileSync("umount", ["--lazy", folder]) };
}

/** Leaves the launcher this many bytes, and gives the way to make room again. */
function fillDisk({ home }: Machine, launcher: Launcher, room: number): () => void {
  const limit = (bytes: string) =>
    execFileSync("prlimit", [`--pid=${launcher.program.child.pid}`, `--fsize=${bytes}:`]);
  if (!REAL_DISK) {
    limit(`${room}`);
    return () => limit("unlimited");
  }
  const resize = (size: string) => execFileSync("mount", ["-o", `remount,size=${size}`, home.appData]);
  const { blocks, bfree, bsize } = statfsSync(home.appData);
  resize(`${(blocks - bfree) * bsize + room - (room % bsize)}`);
  return () => resize(ROOMY);
}

describe.for<ActionName>([
  "saving settings",
  "adding an account",
  "installing the game",
  "installing a modpack",
  "installing a mod",
  "updating mods",
  "duplicating an instance",
  "backing up a world",
  "restoring a world",
  "restoring a snapshot",
  "repairing mods",
  "moving the data",
])("nothing is lost while %s", { timeout: (ROUNDS + 2) * PATIENCE_MS }, (name) => {
  test("to a kill", async ({ machine }) => {
    const trial = await Trial.of(machine, name);
    for (let round = 0; round < ROUNDS; round++) {
      const launcher = await trial.begin();
      await Promise.race([trial.action.run(launcher), waitUpTo(trial.durationMs)]);
      await launcher.kill();
      await trial.expectNothingLost();
    }
  });

  test("to a full disk", async ({ machine, home }) => {
    using _disk = REAL_DISK ? mountSmallDisk(home.appData) : null;
    const trial = await Trial.of(machine, name);
    for (let round = 0; round < ROUNDS; round++) {
      const launcher = await trial.begin();
      // From too little for a note to enough for everything, evenly over the orders of magnitude.
      const makeRoom = fillDisk(machine, launcher, Math.floor(2 ** (6 + Math.random() * 15)));
      const failed = await trial.action.run(launcher).then(
        () => false,
        () => true,
      );
      makeRoom();
      if (failed) await trial.action.afterFailure?.(launcher);
      else if (!trial.action.stepwise) expect(await belongingsOf(launcher)).toEqual(trial.after);
      await launcher.quit();
      await trial.expectNothingLost();
    }
  });
});
