import { once } from "node:events";
import { type AddressInfo, createServer, type Server, type Socket } from "node:net";
import minecraft from "minecraft-protocol";
import type { StandIns } from ".";

export interface GameServer {
  /** "127.0.0.1:port". */
  address: string;
  port: number;
}

/** The servers end with the process that started them. */
async function listening(server: Server): Promise<GameServer> {
  if (!server.listening) await once(server, "listening");
  const { port } = server.unref().address() as AddressInfo;
  return { address: `127.0.0.1:${port}`, port };
}

/** A real game server whose status has these keys in place of its own. */
export function gameServer(status: object = {}): Promise<GameServer> {
  const server = minecraft.createServer({
    host: "127.0.0.1",
    port: 0,
    version: "1.21.4",
    "online-mode": false,
    beforePing: (own) => ({ ...own, ...status }),
  });
  return listening((server as unknown as { socketServer: Server }).socketServer);
}

/** A server that greets with these bytes and then stays silent. */
export function rudeServer(bytes: number[]): Promise<GameServer> {
  const greet = (socket: Socket) =>
    socket
      .on("error", () => socket.destroy())
      .resume()
      .write(Buffer.from(bytes));
  return listening(createServer(greet).listen(0, "127.0.0.1"));
}

/** The public resolver, with the data of the SRV records ("priority weight port target.") by host name. */
export function srvRecords(standIns: StandIns, records: Record<string, string[]>) {
  return standIns.host("cloudflare-dns.com").get("/dns-query", ({ query }) => ({
    Answer: records[query.name?.replace("_minecraft._tcp.", "") ?? ""]?.map((data) => ({ type: 33, data })),
  }));
}
