import { createHash, randomUUID } from "node:crypto";
import { once } from "node:events";
import { createServer } from "node:http";
import type { AddressInfo } from "node:net";
import { type WebSocket, WebSocketServer } from "ws";

const AUTHENTICATION_FAILED = 4009;

const hash = (text: string) => createHash("sha256").update(text).digest("base64");

/** What a slow OBS may send while it works on a request: an event, or a frame that holds no message. */
const signsOfLife = {
  event: (socket: WebSocket) => socket.send(JSON.stringify({ op: 5, d: { eventType: "SceneListChanged" } })),
  binary: (socket: WebSocket) => socket.send(Buffer.of(0)),
  ping: (socket: WebSocket) => socket.ping(),
  pong: (socket: WebSocket) => socket.pong(),
};
export type SignOfLife = keyof typeof signsOfLife;

/** The WebSocket server of OBS, protocol version 5. */
export class Obs {
  /** From the top of the list that OBS shows. */
  readonly scenes = ["Intro", "Gameplay", "Be right back"];
  readonly requests: [type: string, data: object][] = [];
  /** How each connection ended: the status code of the closing message that OBS got (1005 for none), and
   * whether OBS had answered that message by then. */
  readonly closings: { code: number; answered: boolean }[] = [];
  /** For the next connections in turn: each request takes OBS 7 s, and it sends one of these every 2 s. */
  readonly slowly: SignOfLife[] = [];
  /** Set by the start and the stop of a recording, as OBS's own button would. */
  recording = false;
  programScene = "Gameplay";
  /** Accepts connections and never says a word. */
  mute = false;
  /** How long OBS takes to answer a closing message. */
  closingAnswerMs = 0;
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
    this.recordClosing(socket);
    if (this.mute) return;
    const send = (op: number, d: object) => socket.send(JSON.stringify({ op, d }));
    const [salt, challenge] = [randomUUID(), randomUUID()];
    const proof = this.password ? hash(hash(this.password + salt) + challenge) : undefined;
    const signOfLife = this.slowly.shift();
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
      const answer = () => {
        send(5, { eventType: "StudioModeStateChanged" });
        send(7, {
          requestType: d.requestType,
          requestId: d.requestId,
          ...this.carryOut(d.requestType, d.requestData),
        });
      };
      if (!signOfLife) return answer();
      const beat = setInterval(() => signsOfLife[signOfLife](socket), 2000);
      setTimeout(() => {
        clearInterval(beat);
        answer();
      }, 7000);
    });
  }

  /** What OBS answers to a request: its status, and the data of a request that succeeded. */
  private carryOut(type: string, data: { sceneName?: unknown } | undefined) {
    const success = (responseData?: object) => ({ requestStatus: { result: true, code: 100 }, responseData });
    const refusal = (code: number, comment?: string) => ({ requestStatus: { result: false, code, comment } });
    switch (type) {
      case "GetSceneList": {
        const scenes = this.scenes.map((sceneName, index) => ({ sceneIndex: index, sceneName })).reverse();
        return success({ currentProgramSceneName: this.programScene, currentPreviewSceneName: null, scenes });
      }
      case "SetCurrentProgramScene":
        if (data?.sceneName == null) return refusal(300, "Your request is missing the `sceneName` field.");
        if (!this.scenes.includes(`${data.sceneName}`))
          return refusal(600, `No source was found by the name of \`${data.sceneName}\`.`);
        this.programScene = `${data.sceneName}`;
        return success();
      case "StartRecord":
        if (this.recording) return refusal(500);
        this.recording = true;
        return success();
      case "StopRecord":
        if (!this.recording) return refusal(501);
        this.recording = false;
        return success({ outputPath: "C:/Users/Player/Videos/2025-03-07 14-05-09.mkv" });
      default:
        return refusal(204, "Your request type is not valid.");
    }
  }

  private recordClosing(socket: WebSocket) {
    let answered = false;
    let answering: NodeJS.Timeout | undefined;
    // The server answers a closing message through this, and so does OBS when it refuses.
    const close = socket.close.bind(socket);
    socket.close = (...args) => {
      answering ??= setTimeout(() => {
        answered = true;
        close(...args);
      }, this.closingAnswerMs);
    };
    socket.on("close", (code) => {
      clearTimeout(answering);
      this.closings.push({ code, answered });
    });
  }
}
