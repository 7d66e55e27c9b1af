import type { Api } from "./api";
import { type Loose, now, type Player, refuse } from "./players";

const PAGE_SIZE = 60;

interface Message {
  id: number;
  from: string;
  to: string;
  kind: string;
  body: string;
  meta: Loose;
  created: number;
}

/** Friendships, presence and the messages between friends. */
export class Friends {
  readonly messages: Message[] = [];
  private readonly unread = new Set<Message>();

  constructor(api: Api) {
    const { players } = api;
    api.socket("/ws", (socket, player) => {
      player.sockets.add(socket);
      socket.on("message", (text) => {
        const frame = JSON.parse(text.toString());
        player.frames.push(frame);
        if (frame.type === "presence") player.setPresence(frame.presence);
        if (frame.type === "typing") players.withUuid(frame.to)?.push({ type: "typing", from: player.uuid });
      });
      socket.on("close", () => {
        player.sockets.delete(socket);
        if (player.sockets.size === 0) player.setPresence(null);
      });
    });

    api.get("/friends", (player) => ({
      friends: [...player.friends].map((friend) => this.entry(friend, player)),
      incoming: [...player.requests].map((other) => other.ref),
      outgoing: players.all.filter((other) => other.requests.has(player)).map((other) => other.ref),
    }));
    api.post("/friends/request", (player, { name }) => this.request(player, players.named(name)));
    api.post("/friends/respond", (player, { uuid, accept }) => {
      const other = players.withUuid(uuid);
      if (other && player.requests.delete(other) && accept) player.befriend(other);
    });
    api.post("/friends/remove", (player, { uuid }) => {
      const other = players.withUuid(uuid);
      if (!other) return;
      player.friends.delete(other);
      other.friends.delete(player);
      other.requests.delete(player);
      other.push({ type: "friend-removed", uuid: player.uuid });
    });

    api.get("/messages/:uuid", (player, _, { params, query }) => ({
      messages: this.read(player, params.uuid, Number(query.before ?? Number.POSITIVE_INFINITY)),
    }));
    api.post("/messages", (player, { to, ...content }) => {
      const friend = players.withUuid(to);
      if (!friend || !player.friends.has(friend)) return refuse("you can only message friends", 403);
      return this.send(player, friend, content);
    });
  }

  send(from: Player, to: Player, content: Partial<Message>): Message {
    const envelope = { id: this.messages.length + 1, from: from.uuid, to: to.uuid, created: now() };
    const message = { ...envelope, kind: "text", body: "", meta: {}, ...content };
    this.messages.push(message);
    this.unread.add(message);
    for (const player of [from, to]) player.push({ type: "message", message });
    return message;
  }

  private entry(friend: Player, viewer: Player) {
    const unread = [...this.unread].filter(({ from, to }) => from === friend.uuid && to === viewer.uuid);
    return { ...friend.user, ...friend.status, lastSeen: friend.lastSeen, unread: unread.length };
  }

  private request(player: Player, other?: Player) {
    if (!other) return refuse("player doesn't use Quelmar Client yet", 404);
    if (other === player) return refuse("that's you");
    if (player.friends.has(other)) return refuse("already friends");
    if (player.requests.has(other)) {
      player.befriend(other);
      return { status: "friends" };
    }
    other.requests.add(player);
    other.push({ type: "friend-request", from: player.ref });
    return { status: "sent" };
  }

  private read(player: Player, other: string | undefined, before: number): Message[] {
    const between = this.messages.filter(
      ({ from, to }) => (from === player.uuid && to === other) || (from === other && to === player.uuid),
    );
    for (const message of between) if (message.to === player.uuid) this.unread.delete(message);
    return between.filter(({ id }) => id < before).slice(-PAGE_SIZE);
  }
}
