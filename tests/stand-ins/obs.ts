import { createHash, randomUUID } from "node:crypto";
import { once } from "node:events";
import { createServer } from "node:http";
import type { AddressInfo } from "node:net";
import { type WebSocket, WebSocketServer } from "ws";

const AUTHENTICATION_FAILED = 4009;

const hash = (text: string) => createHash("sha256").update(text).digest("base64");

/** The WebSocket server of OBS, protocol version 5. */
export class Obs {
  /** From the top of the list that OBS shows. */
  readonly scenes = ["Intro", "Gameplay", "Be right back"];
  readonly requests: [type: string, data: object][] = [];
  /** Accepts connections and never says a word. */
  mute = false;
  url = "";

  private constructor(private readonly password: string) {}

  /** The empty password asks for none. */
  static async start(password = ""): Promise<Obs> {
    const obs = new Obs(password);
    const server = createServer().listen(0, "127.0.0.1").unref();
    new WebSocketServer({ server }).on("connection", (socket) => obs.serve(socket));
    await once(server, "listening");
    obs.url = `ws://127.0.0.1:${(server.address() as AddressInfo).port}`;
    return obs;
  }

  private serve(socket: WebSocket) {
    socket.on("error", () => socket.terminate());
    if (this.mute) return;
    const send = (op: number, d: object) => socket.send(JSON.stringify({ op, d }));
    const [salt, challenge] = [randomUUID(), randomUUID()];
    const proof = this.password ? hash(hash(this.password + salt) + challenge) : undefined;
    let identified = false;

    send(0, { rpcVersion: 1, authentication: proof && { salt, challenge } });
    socket.on("message", (text) => {
      const { op, d } = JSON.parse(String(text));
      if (op === 1 && d.rpcVersion === 1 && d.authentication === proof) {
        identified = true;
        return send(2, { negotiatedRpcVersion: 1 });
      }
      if (op !== 6 || !identified) return socket.close(AUTHENTICATION_FAILED);
      this.requests.push([d.requestType, d.requestData]);
      const scenes = this.scenes.map((sceneName) => ({ sceneName })).reverse();
      send(5, { eventType: "StudioModeStateChanged" });
      send(7, {
        requestId: d.requestId,
        requestStatus: { result: true, code: 100 },
        responseData: d.requestType === "GetSceneList" ? { scenes } : undefined,
      });
    });
  }
}
