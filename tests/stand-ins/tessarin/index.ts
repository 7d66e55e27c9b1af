import { randomUUID } from "node:crypto";
import { once } from "node:events";
import { createServer, type Socket } from "node:net";
import { join } from "node:path";
import { createInterface } from "node:readline";
import type { Home } from "../../e2e/harness/home";
import type { Json } from "../../e2e/harness/program";
import { Player } from "./player";

/** The id stays text, since the largest ones do not fit a number. */
export interface Request {
  id: string;
  method: string;
  params: Json;
}

const refusal = (name: string) => ({ error: { message: `refused: ${name}`, data: { name } } });

/** The music player's local API. */
export class Tessarin {
  readonly requests: Request[] = [];
  /** The connections that have shown the token. */
  readonly sessions = new Set<Socket>();
  /** A request of such a method is answered only when its promise has resolved. */
  readonly held: Record<string, Promise<unknown>> = {};
  /** What the user does when asked; without one they approve. */
  decision?: () => object | Promise<object>;
  scopes = [
    "player:read",
    "player:control",
    "queue:read",
    "queue:write",
    "search",
    "library:read",
    "lyrics:read",
  ];
  token = "";

  private readonly player = new Player((method, params) => this.notify(method, params));

  private constructor(private readonly home: Home) {}

  static async start(home: Home): Promise<Tessarin> {
    const tessarin = new Tessarin(home);
    await once(
      createServer((socket) => tessarin.serve(socket))
        .listen(tessarin.path)
        .unref(),
      "listening",
    );
    tessarin.announce(process.pid);
    return tessarin;
  }

  /** The process that serves the pipe, or anything else for none. */
  announce(pid: number | string) {
    this.home.write(join(this.home.appData, "Tessarin/api/discovery.json"), { path: this.path, pid });
  }

  notify(method: string, params?: object, sockets: Iterable<Socket> = this.sessions) {
    for (const socket of sockets) socket.write(`${JSON.stringify({ jsonrpc: "2.0", method, params })}\r\n`);
  }

  hangUp() {
    for (const socket of this.sessions) socket.end();
  }

  requestsFor = (method: string) => this.requests.filter((request) => request.method === method);

  private get path() {
    return join(this.home.root, "tessarin.sock");
  }

  private serve(socket: Socket) {
    socket.on("error", () => socket.destroy()).on("close", () => this.sessions.delete(socket));
    const lines = createInterface(socket).on("error", () => socket.destroy());
    lines.on("line", async (line) => {
      const request: Request = { ...JSON.parse(line), id: line.match(/^\{"id":(\d+),/)?.[1] };
      this.requests.push(request);
      await this.held[request.method];
      const reply = JSON.stringify({ jsonrpc: "2.0", ...this.answer(request, socket) });
      socket.write(`{"id":${request.id},${reply.slice(1)}\n`);
    });
  }

  private answer({ method, params }: Request, socket: Socket): object {
    if (method === "app.register") {
      this.askUser(socket);
      return { result: { status: "pending" } };
    }
    if (method === "session.hello" && params.token === this.token) {
      this.sessions.add(socket);
      return { result: { grantedScopes: this.scopes, signedIn: true, appVersion: "2.4.0" } };
    }
    if (!this.sessions.has(socket)) return refusal("Unauthorized");
    if (method === "app.unregister") this.token = "";
    else if (method in this.player.methods) return { result: this.player.methods[method](params) };
    else if (method !== "events.subscribe") return refusal("MethodNotFound");
    return { result: {} };
  }

  private async askUser(socket: Socket) {
    this.token = randomUUID();
    const outcome = { status: "approved", token: this.token, ...(await this.decision?.()) };
    this.notify("registration.resolved", outcome, [socket]);
  }
}
