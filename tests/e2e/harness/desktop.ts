import { execFile } from "node:child_process";
import { join } from "node:path";
import { promisify } from "node:util";
import { screenshotPath } from "./browser";
import type { Home } from "./home";
import { type Env, Program } from "./program";
import { waitFor } from "./wait";

export const SCREEN = { width: 1600, height: 1000 };

/** A session bus that starts no services of its own, so nothing outlives a test or prompts. */
const busConfig = (address: string) => `<busconfig>
  <type>session</type>
  <listen>${address}</listen>
  <policy context="default">
    <allow own="*"/><allow send_destination="*"/><allow receive_sender="*"/>
  </policy>
</busconfig>`;

/** Starts the session bus that a home's programs look for. */
export async function startSessionBus(home: Home): Promise<Program> {
  const config = home.write(join(home.root, "bus.conf"), busConfig(home.env.DBUS_SESSION_BUS_ADDRESS ?? ""));
  const bus = new Program("dbus-daemon", [`--config-file=${config}`, "--print-address"], home.env);
  await waitFor("the session bus", () => bus.stdout);
  return bus;
}

/** A screen of its own, with a window manager. */
export class Desktop {
  private constructor(
    readonly env: Env,
    private readonly programs: Program[],
  ) {}

  static async start(home: Home, { width, height } = SCREEN): Promise<Desktop> {
    const screen = ["-screen", "0", `${width}x${height}x24`];
    const server = new Program("Xvfb", ["-displayfd", "1", "-noreset", ...screen], home.env);
    const display = await waitFor("the X server", () => server.stdout.match(/^(\d+)\n/)?.[1]);
    const env = { ...home.env, DISPLAY: `:${display}`, NO_AT_BRIDGE: "1" };
    // The server takes on the keymap of the keyboard that types first, and a window manager that reloads its
    // key bindings for that misses the keys that come meanwhile: so the tests' keyboard types before it starts.
    await new Desktop(env, []).xdotool("key", "shift");
    const manager = new Program("openbox", ["--startup", "echo ready"], env);
    await waitFor("the window manager", () => manager.stdout.includes("ready"));
    return new Desktop(env, [manager, server]);
  }

  /** Runs an X client to its end and gives what it printed. */
  async run(program: string, ...args: (string | number)[]): Promise<string> {
    const { stdout } = await promisify(execFile)(program, args.map(String), { env: this.env });
    return stdout.trim();
  }

  /** Real pointer and keyboard input, and questions about windows. */
  xdotool(...args: (string | number)[]): Promise<string> {
    return this.run("xdotool", ...args);
  }

  /** The id of the visible window with exactly this title, if there is one. */
  async findWindow(title: string): Promise<string | undefined> {
    const ids = await this.xdotool("search", "--onlyvisible", "--name", `^${title}$`).catch(() => undefined);
    return ids?.split("\n")[0];
  }

  window(title: string): Promise<string> {
    return waitFor(`the window "${title}"`, () => this.findWindow(title));
  }

  async geometry(window: string): Promise<{ x: number; y: number; width: number; height: number }> {
    const text = await this.xdotool("getwindowgeometry", "--shell", window);
    const field = (name: string) => Number(text.match(new RegExp(`^${name}=(.+)$`, "m"))?.[1]);
    return { x: field("X"), y: field("Y"), width: field("WIDTH"), height: field("HEIGHT") };
  }

  /** Saves the whole screen as build/screenshots/NAME.png. */
  async screenshot(name: string): Promise<void> {
    const grab = ["-f", "x11grab", "-i", this.env.DISPLAY ?? "", "-frames:v", "1"];
    await this.run("ffmpeg", "-y", ...grab, screenshotPath(name));
  }

  async stop(): Promise<void> {
    // Asked politely, the X server removes its socket and lock file.
    for (const program of this.programs) await program.kill("SIGTERM");
  }
}
