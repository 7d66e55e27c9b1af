import { connect } from "node:net";
import { text } from "node:stream/consumers";
import type { Json } from "../harness/program";
import { addPlayable, type Playable } from "../playable";
import type { Member } from "./community";

/** The product's mod inside a running game: it calls the launcher's bridge over a raw socket. */
export class GameMod {
  private constructor(
    readonly game: Playable,
    private readonly endpoint: { port: number; secret: string },
  ) {}

  /** Starts a game, which is how the mod learns the bridge's port and secret. */
  static async start({ machine, launcher }: Omit<Member, "player">, server?: string): Promise<GameMod> {
    const game = addPlayable(machine, { loader: "fabric" });
    await game.play(launcher, server);
    return new GameMod(game, machine.home.json(game.path("config/quelmarmod-bridge.json")));
  }

  /** `line` is the method and the target. */
  async send(
    line: string,
    body?: unknown,
    secret = this.endpoint.secret,
  ): Promise<{ status: number; body: Json }> {
    const json = body === undefined ? "" : JSON.stringify(body);
    const socket = connect(this.endpoint.port, "127.0.0.1");
    socket.write(
      `${line} HTTP/1.1\r\nX-Quelmar-Secret: ${secret}\r\nContent-Length: ${Buffer.byteLength(json)}\r\n\r\n${json}`,
    );
    const [head = "", answer = ""] = (await text(socket)).split("\r\n\r\n");
    return { status: Number(head.split(" ")[1]), body: JSON.parse(answer) };
  }

  /** The answer's body, which after a failure is `{error}`. */
  async call(line: string, body?: unknown): Promise<Json> {
    return (await this.send(line, body)).body;
  }
}
