import {
  existsSync,
  mkdirSync,
  mkdtempSync,
  readdirSync,
  readFileSync,
  rmSync,
  writeFileSync,
} from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join, resolve } from "node:path";
import { bytesOf, type Content, type Files } from "../../stand-ins/fixtures";
import type { Json } from "./program";

/** Variables of the test's own environment that a launcher keeps. */
const INHERITED = /^(TZ|TMPDIR|JAVA_HOME|[A-Z]+SAN_OPTIONS)$/;

/** A throw-away user. Relative paths are taken from the launcher's data folder. */
export class Home {
  /** The user's home folder. */
  readonly root = mkdtempSync(join(tmpdir(), "quelmar-"));
  /** The application-data folder. */
  readonly appData = join(this.root, "data");
  /** Holds the settings and the log, and is the data folder too unless the settings name another. */
  readonly dataDir = join(this.appData, "QuelmarClient");
  readonly installationFile = join(this.root, "installation.json");

  private readonly bin = join(this.root, "bin");
  private readonly runtimeDir = join(this.root, "run");
  private readonly openedFile = join(this.root, "opened.txt");

  constructor() {
    mkdirSync(this.runtimeDir, { mode: 0o700 });
    this.write(this.installationFile, {});
    this.install("xdg-open", `printf '%s\\n' "$1" >> '${this.openedFile}'`);
  }

  /** The environment of this user's programs: no display, and no session bus of the real user. */
  get env(): Record<string, string | undefined> {
    return {
      ...Object.fromEntries(Object.entries(process.env).filter(([name]) => INHERITED.test(name))),
      HOME: this.root,
      LANG: "C.UTF-8",
      GSETTINGS_BACKEND: "memory",
      PATH: `${this.bin}:${process.env.PATH}`,
      XDG_DATA_HOME: this.appData,
      XDG_RUNTIME_DIR: this.runtimeDir,
      DBUS_SESSION_BUS_ADDRESS: `unix:path=${join(this.runtimeDir, "bus")}`,
      QM_CONFIG: this.installationFile,
    };
  }

  path(...parts: string[]): string {
    return resolve(this.dataDir, ...parts);
  }

  /** Writes a file with its folders, and gives its full path. */
  write(path: string, content: Content, mode?: number): string {
    const target = this.path(path);
    mkdirSync(dirname(target), { recursive: true });
    writeFileSync(target, bytesOf(content), { mode });
    return target;
  }

  writeAll(files: Files, folder = "."): void {
    for (const [path, content] of Object.entries(files)) this.write(this.path(folder, path), content);
  }

  /** Sets some keys of a JSON file and keeps its others. */
  merge(path: string, keys: object): void {
    this.write(path, { ...(this.exists(path) ? this.json(path) : {}), ...keys });
  }

  /** Puts a shell script first on this user's PATH. */
  install(name: string, script: string): string {
    return this.write(join(this.bin, name), `#!/bin/sh\n${script}\n`, 0o755);
  }

  exists = (path: string) => existsSync(this.path(path));
  bytes = (path: string) => readFileSync(this.path(path));
  text = (path: string) => this.bytes(path).toString();
  json = (path: string): Json => JSON.parse(this.text(path));
  /** The sorted names in a folder; none when it is missing. */
  list = (path: string) => (this.exists(path) ? readdirSync(this.path(path)).sort() : []);

  /** The addresses and paths that were handed to the system to open, oldest first. A reveal opens the folder. */
  opened(): string[] {
    return this.exists(this.openedFile) ? this.text(this.openedFile).split("\n").slice(0, -1) : [];
  }

  /** What still runs as this user, such as a game that has outlived its launcher. */
  processes(): number[] {
    return readdirSync("/proc").flatMap((id) => {
      try {
        const variables = readFileSync(`/proc/${id}/environ`, "utf8").split("\0");
        const stat = readFileSync(`/proc/${id}/stat`, "utf8");
        const state = stat[stat.lastIndexOf(")") + 2];
        return variables.includes(`HOME=${this.root}`) && state !== "Z" ? [Number(id)] : [];
      } catch {
        // Not a process, somebody else's, or gone already.
        return [];
      }
    });
  }

  /** Also ends what still runs as this user. */
  remove(): void {
    for (const id of this.processes()) process.kill(id, "SIGKILL");
    rmSync(this.root, { recursive: true, force: true, maxRetries: 5 });
  }
}
