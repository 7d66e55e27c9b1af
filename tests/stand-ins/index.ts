import { once } from "node:events";
import { createServer, type IncomingMessage, type ServerResponse, STATUS_CODES } from "node:http";
import type { AddressInfo, Socket } from "node:net";
import type { Duplex } from "node:stream";
import { TLSSocket } from "node:tls";
import { WebSocketServer } from "ws";
import { authorityFile, identityOf } from "./certificates";
import { Request } from "./messages";
import { Service } from "./service";

export { Request, reply } from "./messages";
export { type Fault, type Handler, Service } from "./service";

/**
 * The outside world of a test: one proxy that answers for real host names, so the launcher runs with its
 * production addresses. A host that nobody set up is unreachable.
 */
export class StandIns {
  /** The hosts that were asked for although nothing stands in for them. */
  readonly unknownHosts: string[] = [];

  private readonly services = new Map<string, Service>();
  private readonly server = createServer({ keepAliveTimeout: 0, requestTimeout: 0 });
  private readonly sockets = new WebSocketServer({ noServer: true });

  static async start(): Promise<StandIns> {
    const standIns = new StandIns();
    standIns.server
      .on("connect", (message, socket) => standIns.tunnel(message, socket as Socket))
      .on("request", (message, response) => standIns.answer(message, response))
      .on("upgrade", (message, socket, head) => standIns.upgrade(message, socket, head));
    await once(standIns.server.listen(0, "127.0.0.1", 1024), "listening");
    return standIns;
  }

  get proxyUrl(): string {
    return `http://127.0.0.1:${(this.server.address() as AddressInfo).port}`;
  }

  /** The environment that sends a program's requests here. */
  get env(): Record<string, string> {
    return {
      https_proxy: this.proxyUrl,
      http_proxy: this.proxyUrl,
      no_proxy: "127.0.0.1,localhost",
      SSL_CERT_FILE: authorityFile,
    };
  }

  /** The service under a host name, set up on first use. */
  host(name: string): Service {
    const service = this.services.get(name) ?? new Service(name);
    this.services.set(name, service);
    return service;
  }

  /** Serves one fixed body at an address, and gives the address back. */
  serve(url: string, body: object | string): string {
    const { hostname, pathname } = new URL(url);
    this.host(hostname).get(decodeURIComponent(pathname), body);
    return url;
  }

  /** Every request to any service. */
  get requests(): Request[] {
    return [...this.services.values()].flatMap((service) => service.requests);
  }

  /** Takes every service that is set up off the network, or brings them all back. */
  setOffline(offline: boolean): void {
    for (const service of this.services.values()) service.down = offline;
  }

  stop(): void {
    this.setOffline(true);
    this.server.close();
    this.server.closeAllConnections();
  }

  private reachable(host: string): Service | undefined {
    const service = this.services.get(host);
    if (!service) this.unknownHosts.push(host);
    return service?.down ? undefined : service;
  }

  private tunnel(message: IncomingMessage, socket: Socket): void {
    socket.on("error", () => socket.destroy());
    const { hostname, port } = new URL(`tcp://${message.url}`);
    const service = this.reachable(hostname);
    if (!service) {
      refuse(socket, 502);
      return;
    }
    socket.write("HTTP/1.1 200 Connection established\r\n\r\n");
    const secureContext = identityOf(service.certifiedName ?? hostname, service.trusted);
    const connection = port === "80" ? socket : new TLSSocket(socket, { isServer: true, secureContext });
    service.adopt(connection);
    this.server.emit("connection", connection);
  }

  private async answer(message: IncomingMessage, response: ServerResponse): Promise<void> {
    const url = addressOf(message);
    const service = this.reachable(url.hostname);
    // A client that hangs up in the middle of its request is not the stand-in's failure.
    const request = await Request.read(message, url).catch(() => undefined);
    if (service && request) await service.answer(request, response);
    else response.destroy();
  }

  private upgrade(message: IncomingMessage, socket: Duplex, head: Buffer): void {
    const request = new Request(message, addressOf(message));
    const handler = this.reachable(request.url.hostname)?.upgrade(request) ?? 502;
    if (typeof handler === "number") {
      refuse(socket, handler);
      return;
    }
    this.sockets.handleUpgrade(message, socket, head, (webSocket) => {
      webSocket.on("error", () => webSocket.terminate());
      handler(webSocket, request);
    });
  }
}

function addressOf(message: IncomingMessage): URL {
  return new URL(message.url ?? "/", `https://${message.headers.host}`);
}

function refuse(socket: Duplex, status: number): void {
  socket.end(`HTTP/1.1 ${status} ${STATUS_CODES[status]}\r\nContent-Length: 0\r\n\r\n`);
}
