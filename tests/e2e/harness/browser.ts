import { once } from "node:events";
import { mkdirSync } from "node:fs";
import { createServer } from "node:http";
import type { AddressInfo } from "node:net";
import { join } from "node:path";
import type { BrowserContext, Browser as Chromium, Page } from "playwright-core";
import { type WebSocket, WebSocketServer } from "ws";
import type { Launcher, WindowState } from "./launcher";
import { settled } from "./layout";
import { repository } from "./program";
import { PATIENCE_MS } from "./wait";

export interface PageOptions {
  /** In place of the window's own size. */
  viewport?: { width: number; height: number };
  reducedMotion?: "reduce" | "no-preference";
  /** Runs before the page loads: the place for `page.clock.install()` or `page.addInitScript()`. */
  prepare?: (page: Page) => unknown;
}

const WINDOWS_USER_AGENT =
  "Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) " +
  "Chrome/140.0.0.0 Safari/537.36 Edg/140.0.0.0";

let chromium: Promise<Chromium> | undefined;

/** One Chromium serves all tests of a file, and a file without pages never loads it. */
function sharedChromium(): Promise<Chromium> {
  chromium ??= import("playwright-core").then((playwright) =>
    playwright.chromium.launch({
      executablePath: "/usr/bin/chromium",
      args: ["--enable-unsafe-swiftshader"],
    }),
  );
  return chromium;
}

export async function closeChromium(): Promise<void> {
  await (await chromium)?.close();
  chromium = undefined;
}

/** Where the screenshot of a name goes. */
export function screenshotPath(name: string): string {
  const folder = join(repository, "build/screenshots");
  mkdirSync(folder, { recursive: true });
  return join(folder, `${name}.png`);
}

/** Saves what a page shows as build/screenshots/NAME.png. */
export async function screenshot(page: Page, name: string): Promise<void> {
  await settled(page);
  await page.screenshot({ path: screenshotPath(name), animations: "disabled" });
}

/** One user's web view. Its address and storage outlive a launcher, as the real one's do. */
export class Browser {
  /** Exceptions that no page caught. */
  readonly pageErrors: Error[] = [];

  private readonly server = createServer();
  private readonly sockets = new WebSocketServer({ server: this.server });
  private context?: Promise<BrowserContext>;
  private launcher?: Launcher;

  constructor(private readonly proxyUrl: string) {
    this.sockets.on("connection", (socket, request) => this.connect(socket, request.url?.slice(1) ?? ""));
    this.server.on("request", async (request, response) => {
      const asset = await this.launcher?.asset(request.url ?? "/").catch(() => undefined);
      if (asset) response.writeHead(200, { "content-type": asset.contentType }).end(asset.body);
      else response.destroy();
    });
  }

  async show(launcher: Launcher, label: string, window: WindowState, options: PageOptions): Promise<Page> {
    this.launcher = launcher;
    this.context ??= this.createContext();
    const page = await (await this.context).newPage();
    page.on("pageerror", (error) => this.pageErrors.push(error));
    await page.setViewportSize(options.viewport ?? { width: window.width, height: window.height });
    await page.emulateMedia({ reducedMotion: options.reducedMotion });
    await page.addInitScript(`window.testWindowLabel = ${JSON.stringify(label)};\n${launcher.pageScript}`);
    await options.prepare?.(page);
    await page.goto(`http://127.0.0.1:${(this.server.address() as AddressInfo).port}/${window.page}`);
    return page;
  }

  async close(): Promise<void> {
    await (await this.context)?.close();
    this.server.close();
    this.server.closeAllConnections();
  }

  private async createContext(): Promise<BrowserContext> {
    await once(this.server.listen(0, "127.0.0.1"), "listening");
    const context = await (await sharedChromium()).newContext({
      userAgent: WINDOWS_USER_AGENT,
      proxy: { server: this.proxyUrl, bypass: "<-loopback>,127.0.0.1" },
      ignoreHTTPSErrors: true,
      permissions: ["clipboard-read", "clipboard-write"],
    });
    context.setDefaultTimeout(PATIENCE_MS);
    return context;
  }

  private connect(socket: WebSocket, label: string): void {
    const launcher = this.launcher;
    const deliver = (window: string, messages: unknown[]) => {
      if (window === label) socket.send(JSON.stringify(messages));
    };
    launcher?.traffic.on("batch", deliver);
    socket.on("message", (text) => launcher?.post(label, text.toString()));
    socket.on("close", () => launcher?.traffic.off("batch", deliver));
  }
}
