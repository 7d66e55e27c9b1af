import { StandIns } from "../../stand-ins";
import { Browser } from "./browser";
import { Desktop, type SCREEN, startSessionBus } from "./desktop";
import { Home } from "./home";
import { Launcher } from "./launcher";
import { built, type Env, Program } from "./program";
import { RealWindow } from "./real-window";

export interface StartOptions {
  /** Keys to set in settings.json. A new home is English and onboarded; null leaves the file alone. */
  settings?: object | null;
  /** Keys to set in installation.json. */
  installation?: object;
  env?: Env;
  args?: string[];
}

const USUAL_SETTINGS = { language: "en", onboarded: true };

/** A player's computer and the services around it, for one test, bench or demo. Nothing is shared between two. */
export class Machine {
  readonly home = new Home();
  readonly browser: Browser;

  private readonly programs: Program[] = [];
  private readonly neighbours: Machine[] = [];
  private bus?: Promise<unknown>;
  private screen?: Promise<Desktop>;

  private constructor(readonly standIns: StandIns) {
    this.browser = new Browser(standIns.proxyUrl);
  }

  static async create(): Promise<Machine> {
    return new Machine(await StandIns.start());
  }

  /** Another player's computer, which reaches the same services and is disposed of with this one. */
  neighbour(): Machine {
    const machine = new Machine(this.standIns);
    this.neighbours.push(machine);
    return machine;
  }

  /** Starts the launcher behind the test host. After `quit()` or `kill()` it starts again in the same home. */
  async start(options: StartOptions = {}): Promise<Launcher> {
    const launcher = await Launcher.start(this.browser, options.args ?? [], this.prepare(options));
    this.adopt(launcher.program);
    return launcher;
  }

  /** Starts the shipped program in its real window, on this machine's desktop unless `env` names a DISPLAY. */
  async startWindow(options: StartOptions = {}): Promise<RealWindow> {
    await this.sessionBus();
    const display = options.env?.DISPLAY ? {} : (await this.desktop()).env;
    const env = { ...display, ...this.prepare(options) };
    return RealWindow.start(options.args ?? [], env, (program) => this.adopt(program));
  }

  /** Runs the shipped program to its end: a command-line mode, or a second start. */
  run(args: string[], options: StartOptions = {}) {
    return this.adopt(new Program(built("quelmar-client"), args, this.prepare(options))).finished();
  }

  /** Starts any other program as this machine's user, until the machine is disposed of. */
  spawn(path: string, args: string[], env: Env = {}): Program {
    return this.adopt(new Program(path, args, { ...this.home.env, ...this.standIns.env, ...env }));
  }

  /** The screen, started on first use, in the size asked for then. */
  desktop(size?: typeof SCREEN): Promise<Desktop> {
    this.screen ??= Desktop.start(this.home, size);
    return this.screen;
  }

  /** Starts the user's session bus; without this call there is none. */
  async sessionBus(): Promise<void> {
    this.bus ??= startSessionBus(this.home).then((program) => this.adopt(program));
    await this.bus;
  }

  /** What the machine's programs wrote to standard error, the launcher's log among it. */
  get stderr(): string {
    return this.programs.map((program) => program.stderr).join("");
  }

  async dispose(): Promise<void> {
    await Promise.all(this.neighbours.map((machine) => machine.dispose()));
    await this.browser.close();
    await Promise.all(this.programs.map((program) => program.kill()));
    await (await this.screen)?.stop();
    this.standIns.stop();
    this.home.remove();
  }

  private adopt(program: Program): Program {
    this.programs.push(program);
    return program;
  }

  private prepare({ settings, installation, env }: StartOptions): Env {
    if (settings !== null && !this.home.exists("settings.json"))
      this.home.write("settings.json", USUAL_SETTINGS);
    if (settings) this.home.merge("settings.json", settings);
    if (installation) this.home.merge(this.home.installationFile, installation);
    return { ...this.home.env, ...this.standIns.env, ...env };
  }
}
