import { EventEmitter, once } from "node:events";
import { createInterface } from "node:readline";
import type { Page } from "playwright-core";
import type { Browser, PageOptions } from "./browser";
import { built, type Env, type Json, Program } from "./program";
import { waitFor } from "./wait";

export interface WindowState {
  page: string;
  width: number;
  height: number;
  visible: boolean;
  minimized: boolean;
  maximized: boolean;
  /** How often the window was given the focus, and how often it was dragged. */
  focusCount: number;
  dragCount: number;
}

export interface Dialog {
  kind: "open" | "save" | "message" | "confirm";
  options: Json;
}

/** The real back end behind the test host, which speaks one JSON object a line on its standard streams. */
export class Launcher {
  /** The windows that exist now, by label. */
  readonly windows: Record<string, WindowState> = {};
  /** Every native dialog that was shown. */
  readonly dialogs: Dialog[] = [];
  /** The tray icon as it is now; an empty text in its menu is a separator. */
  tray = { tooltip: "", menu: [] as string[] };
  /** How often the back end has come up: more than once after it restarted itself. */
  starts = 0;
  /** What the host adds to every page. */
  pageScript = "";
  /** The argument keys of every command in the back end's table. */
  commands: Record<string, string[]> = {};
  /** Emits "batch" (window, messages) for what is sent to a page, and each answer under its request's id. */
  readonly traffic = new EventEmitter().setMaxListeners(0);
  readonly program: Program;

  private received: { window: string; event: string; payload: Json }[] = [];
  private readonly dialogAnswers: unknown[] = [];
  private lastId = 0;

  private constructor(
    private readonly browser: Browser,
    args: string[],
    env: Env,
  ) {
    this.program = new Program(built("quelmar-test-host"), args, env);
    createInterface(this.program.child.stdout).on("line", (line) => this.receive(JSON.parse(line)));
    this.program.exited.then(() => this.traffic.emit("exit"));
  }

  static async start(browser: Browser, args: string[], env: Env): Promise<Launcher> {
    const launcher = new Launcher(browser, args, env);
    await launcher.waitFor("the launcher to start", () => launcher.starts > 0);
    return launcher;
  }

  /** Calls a command as a page would; rejects with an Error whose message is the command's error text. */
  async invoke<T = Json>(command: string, args: unknown = {}, window = "main"): Promise<T> {
    const answer = await this.request((id) => this.post(window, JSON.stringify({ id, command, args })));
    if ("error" in answer) throw new Error(answer.error);
    return answer.value;
  }

  /** The error text of a command that must fail. */
  async failure(command: string, args: unknown = {}): Promise<string> {
    const answer = await this.request((id) => this.post("main", JSON.stringify({ id, command, args })));
    if ("error" in answer) return answer.error;
    throw new Error(`${command} did not fail, but answered ${JSON.stringify(answer.value)}`);
  }

  /** The payloads of an event so far, oldest first. */
  events<T = Json>(name: string, window = "main"): T[] {
    return this.received.filter((it) => it.event === name && it.window === window).map((it) => it.payload);
  }

  /** The first payload of an event that fits, whether it has arrived already or is still to come. */
  async event<T = Json>(
    name: string,
    fits: (payload: T) => unknown = () => true,
    window = "main",
  ): Promise<T> {
    const fitting = () => this.events<T>(name, window).filter(fits);
    await this.waitFor(`the event ${name}`, () => fitting().length > 0);
    return fitting()[0] as T;
  }

  forgetEvents(): void {
    this.received = [];
  }

  /** Shows a window's page in Chromium, as soon as the back end has created that window. */
  async open(window = "main", options: PageOptions = {}): Promise<Page> {
    const state = await this.waitFor(`the window ${window}`, () => this.windows[window]);
    return this.browser.show(this, window, state, options);
  }

  /** What the player picks in the next dialog: a path, paths or a boolean. Without this, dialogs are cancelled. */
  answerDialog(answer: string | string[] | boolean | null): void {
    this.dialogAnswers.push(answer);
  }

  chooseInTray(text: string): void {
    this.send({ type: "tray", item: this.tray.menu.indexOf(text) });
  }

  /** One step of dragging files over the main window. */
  drag(
    phase: "enter" | "over" | "drop" | "leave",
    paths: string[] = [],
    position = { x: 600, y: 400 },
  ): void {
    this.send({ type: "drag", window: "main", phase, paths, ...position });
  }

  dropFiles(paths: string[], position?: { x: number; y: number }): void {
    for (const phase of ["enter", "over", "drop"] as const) this.drag(phase, paths, position);
  }

  /** Asks to close a window, as its close button does. */
  close(window = "main"): void {
    this.post(window, JSON.stringify({ id: "close", command: "host:window.close", args: {} }));
  }

  /** Ends the launcher in good order, whatever is running, and gives its exit code. */
  quit(): Promise<number | null> {
    this.program.child.stdin.end();
    return this.program.exited;
  }

  /** Ends the launcher as a power cut would. */
  kill(): Promise<void> {
    return this.program.kill();
  }

  /** Passes on a message of a window's page. */
  post(window: string, text: string): void {
    this.send({ type: "message", window, text });
  }

  async asset(path: string): Promise<{ contentType: string; body: Buffer }> {
    const { contentType, base64 } = await this.request((id) => this.send({ type: "asset", id, path }));
    return { contentType, body: Buffer.from(base64, "base64") };
  }

  private send(message: object): void {
    this.program.child.stdin.write(`${JSON.stringify(message)}\n`);
  }

  private async request(ask: (id: string) => void): Promise<Json> {
    if (!this.program.running) throw this.ended();
    const id = `test-${++this.lastId}`;
    const abandon = () => this.traffic.emit(id);
    this.traffic.once("exit", abandon);
    ask(id);
    const [answer] = await once(this.traffic, id);
    this.traffic.off("exit", abandon);
    if (!answer) throw this.ended();
    return answer;
  }

  private waitFor<T>(what: string, ask: () => T): Promise<NonNullable<T>> {
    return waitFor(what, () => {
      const answer = ask();
      if (!answer && !this.program.running) throw this.ended();
      return answer;
    });
  }

  private ended(): Error {
    return new Error(`The launcher has ended:\n${this.program.stderr.slice(-2000)}`);
  }

  private receive(message: Json): void {
    switch (message.type) {
      case "ready":
        this.pageScript = message.pageScript;
        this.commands = message.commands;
        this.starts++;
        break;
      case "window":
        if (message.state) this.windows[message.window] = message.state;
        else delete this.windows[message.window];
        break;
      case "tray":
        this.tray = { tooltip: message.tooltip, menu: message.menu };
        break;
      case "batch":
        this.receiveBatch(message.window, JSON.parse(message.text));
        break;
      case "asset":
        this.traffic.emit(message.id, message);
        break;
      case "dialog": {
        this.dialogs.push({ kind: message.kind, options: message.options });
        const answer = message.kind === "message" ? null : (this.dialogAnswers.shift() ?? null);
        this.send({ type: "answer", answer });
        break;
      }
    }
  }

  private receiveBatch(window: string, messages: Json[]): void {
    for (const message of messages) {
      if ("event" in message) this.received.push({ window, ...message });
      else this.traffic.emit(message.id, message);
    }
    this.traffic.emit("batch", window, messages);
  }
}
