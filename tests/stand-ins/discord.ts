import { once } from "node:events";
import { createServer, type Socket } from "node:net";
import { join } from "node:path";
import type { Home } from "../e2e/harness/home";
import type { Json } from "../e2e/harness/program";

const HEAD = 8;

function frame(op: number, payload: object): Buffer {
  const json = Buffer.from(JSON.stringify(payload));
  const head = Buffer.alloc(HEAD);
  head.writeUInt32LE(op, 0);
  head.writeUInt32LE(json.length, 4);
  return Buffer.concat([head, json]);
}

/** The Discord client's local socket. */
export class Discord {
  readonly frames: { op: number; payload: Json }[] = [];
  connections = 0;
  /** Reads frames and answers none. */
  mute = false;

  static async start(home: Home, socketNumber = 0): Promise<Discord> {
    const discord = new Discord();
    const path = join(home.env.XDG_RUNTIME_DIR ?? "", `discord-ipc-${socketNumber}`);
    await once(
      createServer((socket) => discord.serve(socket))
        .listen(path)
        .unref(),
      "listening",
    );
    return discord;
  }

  private serve(socket: Socket) {
    let unread = Buffer.alloc(0);
    this.connections++;
    socket.on("error", () => socket.destroy()).on("close", () => this.connections--);
    socket.on("data", (bytes: Buffer) => {
      unread = Buffer.concat([unread, bytes]);
      while (unread.length >= HEAD && unread.length >= HEAD + unread.readUInt32LE(4)) {
        const [op, end] = [unread.readUInt32LE(0), HEAD + unread.readUInt32LE(4)];
        const payload = JSON.parse(unread.subarray(HEAD, end).toString());
        unread = unread.subarray(end);
        this.frames.push({ op, payload });
        if (!this.mute) socket.write(frame(1, op === 0 ? { evt: "READY" } : { nonce: payload.nonce }));
      }
    });
  }
}
