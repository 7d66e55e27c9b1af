import { randomBytes } from "node:crypto";
import type { WebSocket } from "ws";
import { type Request, reply } from "..";
import { digest } from "../fixtures";

// biome-ignore lint/suspicious/noExplicitAny: the server passes on what clients send without looking into it
export type Loose = any;

export const newId = () => randomBytes(12).toString("hex");
export const now = () => Math.floor(Date.now() / 1000);
export const refuse = (error: string, status = 400) => reply(status, { error });

/** The uuid that the game gives an offline account of this name. */
function offlineUuid(name: string): string {
  const bytes = Buffer.from(digest("md5", `OfflinePlayer:${name}`), "hex");
  bytes.writeUInt8((bytes.readUInt8(6) & 0x0f) | 0x30, 6);
  bytes.writeUInt8((bytes.readUInt8(8) & 0x3f) | 0x80, 8);
  return bytes.toString("hex");
}

export class Player {
  readonly created = now();
  readonly friends = new Set<Player>();
  /** Those who have asked this player for friendship. */
  readonly requests = new Set<Player>();
  readonly sockets = new Set<WebSocket>();
  /** Every frame that the player's event sockets have sent. */
  readonly frames: Loose[] = [];
  badges: string[] = [];
  profile: Loose = {};
  /** Null while offline. */
  presence: Loose = null;
  lastSeen = now();
  skin?: { png: Buffer; slim: boolean };

  /** A player without a password has a Microsoft account. */
  constructor(
    readonly name: string,
    readonly uuid: string,
    readonly password?: string,
  ) {}

  get ref() {
    return { uuid: this.uuid, name: this.name };
  }

  get user() {
    return { ...this.ref, created: this.created, badges: this.badges, profile: this.profile };
  }

  get status() {
    return { ...this.ref, online: this.presence !== null, presence: this.presence };
  }

  push(event: unknown): void {
    for (const socket of this.sockets) socket.send(JSON.stringify(event));
  }

  setPresence(presence: Loose): void {
    this.presence = presence;
    this.lastSeen = now();
    for (const friend of this.friends) friend.push({ type: "presence", ...this.status });
  }

  befriend(other: Player): void {
    for (const [one, two] of [
      [this, other],
      [other, this],
    ] as const) {
      one.friends.add(two);
      one.requests.delete(two);
      one.push({ type: "friend-accepted", from: two.ref });
    }
  }
}

/** Everybody that the server knows, and their tokens. */
export class Players {
  readonly all: Player[] = [];
  readonly tokens = new Map<string, Player>();

  add(name: string, password?: string, uuid = offlineUuid(name)): Player {
    const player = new Player(name, uuid, password);
    this.all.push(player);
    return player;
  }

  named(name: string): Player | undefined {
    return this.all.find((player) => player.name.toLowerCase() === name.toLowerCase());
  }

  withUuid(uuid: unknown): Player | undefined {
    return this.all.find((player) => player.uuid === uuid);
  }

  signIn(player: Player) {
    const token = `social-${newId()}`;
    this.tokens.set(token, player);
    return { token, ...player.ref };
  }

  /** Who is asking, by the bearer header or by a socket's query. */
  behind(request: Request): Player | undefined {
    return this.tokens.get(
      request.query.token ?? request.headers.authorization?.slice("Bearer ".length) ?? "",
    );
  }
}
