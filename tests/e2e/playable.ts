import { rmSync } from "node:fs";
import type { StandIns } from "../stand-ins";
import { serveJavaRuntimes } from "../stand-ins/adoptium";
import { serveLoaders } from "../stand-ins/loaders";
import { Vendor } from "../stand-ins/vendor";
import type { Home } from "./harness/home";
import type { Launcher } from "./harness/launcher";
import type { Machine } from "./harness/machine";
import type { Json } from "./harness/program";
import { waitFor } from "./harness/wait";

/** One thing for the stand-in game to do. After the last step it exits with code 0. */
export type Step =
  /** Lines on standard output and on standard error, and a message as a log4j event. */
  | { print: string }
  | { error: string }
  | { event: string }
  | { bytes: Buffer }
  /** Prints this many lines as fast as it can. */
  | { flood: number }
  /** Writes a file below the game folder; no spaces in its path. */
  | { write: string; text: string }
  | { sleep: number }
  | { exit: number }
  /** Starts a child of its own, and prints "grandchild" and its process id. */
  | "grandchild"
  /** Runs until it is killed or told to `end`. */
  | "stay";

export interface GameReport {
  entry: "Game" | "Loader";
  pid: number;
  arguments: string[];
  jvm: string[];
  classpath: string[];
  /** The files in its library path. */
  natives: string[];
}

export interface PlayableOptions {
  id?: string;
  mcVersion?: string;
  /** Without one, the game logs "Sound engine started" and stays. */
  script?: Step[];
  /** Where the instance lies, when the settings name another data folder. */
  dataDir?: string;
  [instanceKey: string]: unknown;
}

const OFFLINE_ACCOUNT = { id: "offline-0", kind: "offline", username: "Steve", uuid: "0".repeat(32) };

function linesOf(step: Step): string[] {
  if (typeof step === "string") return [step];
  if ("write" in step) return [`write ${step.write} ${Buffer.from(step.text).toString("hex")}`];
  if ("bytes" in step) return [`bytes ${step.bytes.toString("hex")}`];
  return Object.entries(step).flatMap(([action, text]) =>
    `${text}`.split("\n").map((line) => `${action} ${line}`),
  );
}

/** An instance's stand-in game, seen from outside. */
export class Playable {
  readonly gameDir: string;

  constructor(
    private readonly home: Home,
    readonly id: string,
    dataDir = ".",
  ) {
    this.gameDir = home.path(dataDir, "instances", id, "minecraft");
  }

  path = (name: string) => this.home.path(this.gameDir, name);
  record = (): Json => this.home.json(this.path("../instance.json"));

  /** What the game does from its next start on. */
  script(steps: Step[]): void {
    this.home.write(this.path("stand-in.script"), steps.flatMap(linesOf).join("\n"));
  }

  /** Presses Play and waits until the game is up. */
  async play(launcher: Launcher, server?: string): Promise<GameReport> {
    rmSync(this.path("stand-in.report"), { force: true });
    await launcher.invoke("launch_instance", { id: this.id, server });
    return this.report();
  }

  /** Presses Play and answers the "game-exit" of a script that ends by itself. */
  playToEnd(launcher: Launcher, server?: string): Promise<Json> {
    return this.nextExit(launcher, () => this.play(launcher, server));
  }

  /** Lets a staying game exit with a code, and answers its "game-exit". */
  end(launcher: Launcher, code = 0): Promise<Json> {
    return this.nextExit(launcher, () => this.home.write(this.path("stand-in.exit"), `${code}`));
  }

  /** How the game was started, as soon as it has said so. */
  async report(): Promise<GameReport> {
    await waitFor("the game's report", () => this.home.exists(this.path("stand-in.report")));
    const lines = this.home.text(this.path("stand-in.report")).split("\n");
    const all = (key: string) =>
      lines.filter((it) => it.startsWith(`${key} `)).map((it) => it.slice(key.length + 1));
    const [entry, pid] = [all("entry")[0] as GameReport["entry"], Number(all("pid")[0])];
    return {
      entry,
      pid,
      arguments: all("arguments"),
      jvm: all("jvm"),
      classpath: all("classpath"),
      natives: all("natives"),
    };
  }

  private async nextExit(launcher: Launcher, cause: () => unknown): Promise<Json> {
    const exits = () => launcher.events("game-exit").filter((exit) => exit.instance === this.id);
    const before = exits().length;
    await cause();
    return waitFor("the game to end", () => exits()[before]);
  }
}

/** Everything outside that installing this game version needs, with any loader. */
export function serveGame(standIns: StandIns, version = "1.21.4"): void {
  Vendor.on(standIns).add(version);
  serveLoaders(standIns);
  serveJavaRuntimes(standIns);
}

/**
 * Writes an instance (vanilla 1.21.4 unless told otherwise) that Play installs and starts, and an offline
 * account where there is none. It works before and after the launcher has started.
 */
export function addPlayable({ home, standIns }: Machine, options: PlayableOptions = {}): Playable {
  const { id = "survival", mcVersion = "1.21.4", script, dataDir = ".", ...keys } = options;
  serveGame(standIns, mcVersion);
  const accounts = home.path(dataDir, "accounts.json");
  if (!home.exists(accounts))
    home.write(accounts, { active: OFFLINE_ACCOUNT.id, accounts: [OFFLINE_ACCOUNT] });

  const game = new Playable(home, id, dataDir);
  home.write(game.path("../instance.json"), {
    id,
    name: "Survival",
    loader: "vanilla",
    mcVersion,
    ramMb: 256,
    ...keys,
  });
  if (script) game.script(script);
  return game;
}
