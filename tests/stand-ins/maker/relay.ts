import type { WebSocket } from "ws";
import type { Api } from "./api";
import type { Friends } from "./friends";
import { newId, type Player, refuse } from "./players";

/** A sender is held back while this much waits for its receiver. */
const MOST_WAITING_BYTES = 1 << 20;

interface World {
  owner: Player;
  name: string;
  mc: string;
  loader: string;
  control?: WebSocket;
}

/** Passes at most `limit` bytes on and then drops both sockets, as a relay that breaks down does. */
function forward(from: WebSocket, to: WebSocket, limit = Number.POSITIVE_INFINITY): void {
  let passed = 0;
  from.on("message", (data: Buffer, binary) => {
    if (passed >= limit) return;
    const part = data.subarray(0, limit - passed);
    passed += part.length;
    to.send(part, { binary }, () => {
      if (from.isPaused && to.bufferedAmount < MOST_WAITING_BYTES) from.resume();
    });
    if (passed >= limit) {
      to.close();
      from.close();
    } else if (to.bufferedAmount >= MOST_WAITING_BYTES) from.pause();
  });
  from.on("close", () => {
    to.resume();
    to.close();
  });
}

/** Shared worlds, and the pairing of each guest's socket with one of the host's. */
export class Relay {
  readonly worlds = new Map<string, World>();
  private readonly waitingGuests = new Map<string, WebSocket>();
  /** When set, each guest gets this many bytes from the host before its connection breaks. */
  breaksAfter?: number;

  constructor(api: Api, friends: Friends) {
    api.post("/worlds", (owner, { name, mc, loader }) => {
      const id = newId();
      this.worlds.set(id, { owner, name, mc, loader });
      return { id };
    });
    api.get("/worlds/:id", (_, __, { params }) => ({ online: this.isOnline(params.id) }));
    api.route("DELETE", "/worlds/:id", (_, __, { params }) => ({ ok: this.worlds.delete(params.id ?? "") }));
    api.post("/worlds/:id/invite", (player, { uuid }, { params }) => {
      const world = this.worlds.get(params.id ?? "");
      const friend = api.players.withUuid(uuid);
      if (!world || !friend || !player.friends.has(friend))
        return refuse("you can only message friends", 403);
      const meta = { world: params.id, mc: world.mc, loader: world.loader };
      return friends.send(player, friend, { kind: "world", body: world.name, meta });
    });

    api.socket("/relay/host", (socket, player, query) => {
      const world = this.worlds.get(query.world ?? "");
      if (world?.owner === player) world.control = socket;
      else socket.close();
    });
    api.socket("/relay/join", (socket, player, query) => this.announce(socket, player, query.world));
    api.socket("/relay/data", (socket, _, query) => this.pair(socket, query.conn));
  }

  isOnline(id = ""): boolean {
    const control = this.worlds.get(id)?.control;
    return control !== undefined && control.readyState === control.OPEN;
  }

  private announce(guest: WebSocket, player: Player, id = ""): void {
    if (!this.isOnline(id)) {
      guest.close();
      return;
    }
    const conn = newId();
    // What the guest sends before the host has answered waits in its socket.
    guest.pause();
    this.waitingGuests.set(conn, guest);
    const who = { name: player.name, offline: player.password !== undefined };
    this.worlds.get(id)?.control?.send(JSON.stringify({ type: "open", conn, guest: who }));
  }

  private pair(host: WebSocket, conn = ""): void {
    const guest = this.waitingGuests.get(conn);
    if (!guest) {
      host.close();
      return;
    }
    this.waitingGuests.delete(conn);
    forward(guest, host);
    forward(host, guest, this.breaksAfter);
    guest.resume();
  }
}
