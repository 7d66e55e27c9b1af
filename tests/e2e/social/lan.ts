import { once } from "node:events";
import { type AddressInfo, createServer, type Socket } from "node:net";

/** Stands for a world that the game has opened to the local network, and answers its port. */
export async function openToLan(serve: (guest: Socket) => void): Promise<number> {
  const server = createServer({ noDelay: true }, (guest) => serve(guest.on("error", () => guest.destroy())));
  await once(server.listen(0, "127.0.0.1").unref(), "listening");
  return (server.address() as AddressInfo).port;
}
