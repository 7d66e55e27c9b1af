import { once } from "node:events";
import { writeFileSync } from "node:fs";
import { type AddressInfo, createServer } from "node:net";
import { screenshotPath } from "./browser";
import { built, type Env, type Json, Program } from "./program";
import { PATIENCE_MS, waitFor } from "./wait";

const ELEMENT_KEY = "element-6066-11e4-a52e-4f735466cecf";
export const PAGE_CRASHED = "the page of window main ended: crashed; loading it again";

async function freeAddress(): Promise<string> {
  const server = createServer().listen(0, "127.0.0.1");
  await once(server, "listening");
  const { port } = server.address() as AddressInfo;
  await once(server.close(), "close");
  return `127.0.0.1:${port}`;
}

async function webDriver(method: string, url: string, body?: object): Promise<Json> {
  const response = await fetch(url, { method, body: JSON.stringify(body) });
  const { value } = (await response.json()) as Json;
  if (!response.ok) throw new Error(`${value.error}: ${value.message}`);
  return value;
}

/** The shipped program in its GTK window, driven through WebKitWebDriver. Selectors are CSS, or XPath from "//". */
export class RealWindow {
  private constructor(
    readonly program: Program,
    private readonly driver: Program,
    private readonly session: string,
  ) {}

  static async start(args: string[], env: Env, adopt: (program: Program) => void): Promise<RealWindow> {
    const inspector = await freeAddress();
    // Here Mesa's software GL stands in for a graphics card, and it now and then crashes the page's process when
    // Skia's painting threads draw beside the compositor: painted on the processor, the page keeps to one context.
    const automated = {
      ...env,
      QM_AUTOMATION: "1",
      WEBKIT_INSPECTOR_SERVER: inspector,
      WEBKIT_SKIA_ENABLE_CPU_RENDERING: "1",
    };
    const program = new Program(built("quelmar-client"), args, automated);
    adopt(program);
    await waitFor("the window", () => program.stderr.includes("window ready") || !program.running);
    if (!program.running) throw new Error(`The launcher has ended:\n${program.stderr}`);

    const address = await freeAddress();
    const driver = new Program(
      "WebKitWebDriver",
      [`--port=${address.split(":")[1]}`, `--target=${inspector}`],
      env,
    );
    adopt(driver);
    await waitFor("WebKitWebDriver", () =>
      webDriver("GET", `http://${address}/status`).catch(() => undefined),
    );
    // WebKit does not read SSL_CERT_FILE, so this is how its pictures come from the stand-ins.
    const alwaysMatch = { acceptInsecureCerts: true, timeouts: { script: PATIENCE_MS } };
    const { sessionId } = await webDriver("POST", `http://${address}/session`, {
      capabilities: { alwaysMatch },
    });

    const window = new RealWindow(program, driver, `http://${address}/session/${sessionId}`);
    await window.waitFor("return document.readyState === 'complete' && 'quelmarHost' in window");
    return window;
  }

  /** Runs the body of a function in the page, with `arguments`, and awaits what it returns. */
  evaluate<T = Json>(script: string, ...args: unknown[]): Promise<T> {
    return webDriver("POST", `${this.session}/execute/sync`, { script, args });
  }

  /** Now and then, while the page settles, WebKitWebDriver cannot read a script's result: that is no answer yet. */
  waitFor<T = Json>(script: string, ...args: unknown[]): Promise<NonNullable<T>> {
    const ask = () =>
      this.evaluate<T>(script, ...args).catch((error: Error) => {
        if (error.message.includes("Could not parse script result")) return undefined;
        throw error;
      });
    return waitFor(script, ask);
  }

  /** Calls a command from the page; rejects with an Error whose message is the command's error text. */
  async invoke<T = Json>(command: string, args: unknown = {}): Promise<T> {
    const call =
      "return quelmarHost.invoke(...arguments).then((value) => ({ value }), (error) => ({ error }))";
    const answer = await this.evaluate(call, command, args);
    if ("error" in answer) throw new Error(answer.error);
    return answer.value;
  }

  waitForText(text: string): Promise<boolean> {
    return this.waitFor("return document.body.textContent.includes(arguments[0])", text);
  }

  async click(selector: string): Promise<void> {
    await webDriver("POST", `${await this.element(selector)}/click`, {});
  }

  async type(selector: string, text: string): Promise<void> {
    await webDriver("POST", `${await this.element(selector)}/value`, { text });
  }

  /**
   * Saves what the page shows as build/screenshots/NAME.png. WebKit has no picture of a view that has not yet
   * drawn itself at a new size, so this waits for the page's next frames, and once more when there was none.
   */
  async screenshot(name: string): Promise<void> {
    const picture = async () => {
      await this.evaluate(`return new Promise((done) => {
        requestAnimationFrame(() => requestAnimationFrame(done));
        setTimeout(done, 1000);
      })`);
      return webDriver("GET", `${this.session}/screenshot`);
    };
    writeFileSync(screenshotPath(name), await picture().catch(picture), "base64");
  }

  async kill(): Promise<void> {
    await Promise.all([this.driver.kill(), this.program.kill()]);
  }

  private async element(selector: string): Promise<string> {
    const query = { using: selector.startsWith("//") ? "xpath" : "css selector", value: selector };
    const find = async () => (await webDriver("POST", `${this.session}/elements`, query))[0];
    return `${this.session}/element/${(await waitFor(selector, find))[ELEMENT_KEY]}`;
  }
}
