import type { ServerResponse } from "node:http";
import type { Duplex } from "node:stream";
import { setTimeout as sleep } from "node:timers/promises";
import type { WebSocket } from "ws";
import { type Reply, type Request, reply, toReply } from "./messages";
import { pathPattern, Routes } from "./routes";

/** Answers bytes, text, a JSON value, a `reply(...)`, or nothing for a 404; may be asynchronous. */
export type Handler = (request: Request) => unknown;
export type SocketHandler = (socket: WebSocket, request: Request) => void;
type Answer = Handler | object | string;

export interface Fault {
  /** A route pattern; every path when left out. */
  path?: string;
  /** How many requests it hits; all when left out. */
  times?: number;
  /** Answer this status in place of the route. */
  status?: number;
  /** With these headers, such as the wait that a service asks for with its 429. */
  headers?: Record<string, string>;
  /** Wait this long, or for this promise, before answering. */
  delayMs?: number;
  until?: Promise<unknown>;
  /** Send the body at this pace. */
  bytesPerSecond?: number;
  /** Promise the whole body, send this many bytes of it and hang up. */
  cutAfter?: number;
}

const SLICES_PER_SECOND = 20;

/** Everything that answers under one host name. */
export class Service {
  /** Every request so far, oldest first. */
  readonly requests: Request[] = [];
  /** The most requests that were being answered at one time. */
  peak = 0;
  /** Whether new connections get a certificate that the launcher trusts. */
  trusted = true;
  /** The host that this certificate is made out for, when it is not to be the right one. */
  certifiedName?: string;

  private readonly routes = new Routes<Handler>();
  private readonly socketRoutes = new Routes<SocketHandler>();
  private readonly connections = new Set<Duplex>();
  private faults: Fault[] = [];
  private answering = 0;
  private isDown = false;

  constructor(readonly host: string) {}

  get url(): string {
    return `https://${this.host}`;
  }

  /** A route's answer is a `Handler`, or the fixed value that one would answer. */
  route(method: string, path: string, answer: Answer): this {
    this.routes.add(method, path, typeof answer === "function" ? (answer as Handler) : () => answer);
    return this;
  }
  get = (path: string, answer: Answer) => this.route("GET", path, answer);
  post = (path: string, answer: Answer) => this.route("POST", path, answer);
  put = (path: string, answer: Answer) => this.route("PUT", path, answer);
  delete = (path: string, answer: Answer) => this.route("DELETE", path, answer);

  socket(path: string, handler: SocketHandler): this {
    this.socketRoutes.add("GET", path, handler);
    return this;
  }

  requestsTo(path: string): Request[] {
    const pattern = pathPattern(path);
    return this.requests.filter((request) => pattern.test(request.path));
  }

  /** Misbehaves until the returned function is called. The latest fault that fits a request applies. */
  fault(fault: Fault): () => void {
    const active = { ...fault };
    this.faults.unshift(active);
    return () => {
      this.faults = this.faults.filter((other) => other !== active);
    };
  }

  /** A service that is down refuses new connections and drops the ones it has. */
  get down(): boolean {
    return this.isDown;
  }
  set down(down: boolean) {
    this.isDown = down;
    if (down) this.hangUp();
  }

  hangUp(): void {
    for (const connection of this.connections) connection.destroy();
  }

  adopt(connection: Duplex): void {
    this.connections.add(connection);
    connection.on("close", () => this.connections.delete(connection));
  }

  /** The handler of a WebSocket request, or the status that refuses it. */
  upgrade(request: Request): SocketHandler | number {
    this.requests.push(request);
    return this.takeFault(request).status ?? this.socketRoutes.match(request) ?? 404;
  }

  async answer(request: Request, response: ServerResponse): Promise<void> {
    this.requests.push(request);
    this.peak = Math.max(this.peak, ++this.answering);
    try {
      const fault = this.takeFault(request);
      if (fault.delayMs) await sleep(fault.delayMs);
      await fault.until;
      const answer = fault.status
        ? reply(fault.status, "", fault.headers)
        : await this.routes.match(request)?.(request);
      await send(toReply(answer), fault, response);
    } finally {
      this.answering--;
    }
  }

  private takeFault(request: Request): Fault {
    const fault = this.faults.find(
      ({ path, times }) => times !== 0 && (!path || pathPattern(path).test(request.path)),
    );
    if (fault?.times) fault.times--;
    return fault ?? {};
  }
}

async function send({ status, headers, body }: Reply, fault: Fault, response: ServerResponse): Promise<void> {
  response.writeHead(status, { "content-length": body.length, ...headers });
  let rest = body.subarray(0, fault.cutAfter);
  const slice = Math.ceil((fault.bytesPerSecond ?? Number.POSITIVE_INFINITY) / SLICES_PER_SECOND);
  while (rest.length > slice && !response.destroyed) {
    response.write(rest.subarray(0, slice));
    rest = rest.subarray(slice);
    await sleep(1000 / SLICES_PER_SECOND);
  }
  if (fault.cutAfter === undefined) response.end(rest);
  else response.write(rest, () => response.destroy());
}
