// One end of a shared world, in a process of its own. A host echoes. A guest reads lines of "ROUNDS BYTES",
// sends that much each round, waits for the echo, and prints a line when it has done all rounds.
// The "game" ends talk TCP to a launcher; the "bare" ends talk to the relay themselves.
import { once } from "node:events";
import { readFileSync } from "node:fs";
import { request } from "node:http";
import { connect } from "node:net";
import { createInterface } from "node:readline";
import type { Duplex } from "node:stream";
import { connect as connectTls } from "node:tls";
import { createWebSocketStream, WebSocket } from "ws";
import { openToLan } from "../../tests/e2e/social/lan";

const CHUNK = Buffer.alloc(32_768, 7);
const [role, place = "", token, world] = process.argv.slice(2);

async function openRelay(path: string, query: string): Promise<WebSocket> {
  const tunnel = request(process.env.https_proxy ?? "", { method: "CONNECT", path: `${place}:443` }).end();
  const [, socket] = await once(tunnel, "connect");
  const ca = readFileSync(process.env.SSL_CERT_FILE ?? "");
  const createConnection = () => connectTls({ socket: socket.setNoDelay(), servername: place, ca });
  return new WebSocket(`wss://${place}/social/relay/${path}?token=${token}&${query}`, { createConnection });
}

const echo = (stream: Duplex) => stream.pipe(stream);

async function runJobs(stream: Duplex): Promise<void> {
  let missing = 0;
  stream.on("data", (chunk: Buffer) => {
    missing -= chunk.length;
    if (missing === 0) stream.emit("echoed");
  });
  async function roundTrip(bytes: number) {
    missing = bytes;
    const echoed = once(stream, "echoed");
    for (let rest = bytes; rest > 0; rest -= CHUNK.length) {
      if (!stream.write(CHUNK.subarray(0, rest))) await once(stream, "drain");
    }
    await echoed;
  }

  await roundTrip(1);
  console.log("ready");
  for await (const line of createInterface(process.stdin)) {
    const [rounds = 0, bytes = 0] = line.split(" ").map(Number);
    for (let round = 0; round < rounds; round++) await roundTrip(bytes);
    console.log("done");
  }
}

if (role === "game-host") {
  console.log(`${await openToLan(echo)}`);
  process.stdin.resume();
} else if (role === "game-guest") {
  await runJobs(connect({ port: Number(place), host: "127.0.0.1", noDelay: true }));
} else if (role === "bare-host") {
  (await openRelay("host", `world=${world}`)).on("message", async (text) => {
    echo(createWebSocketStream(await openRelay("data", `conn=${JSON.parse(`${text}`).conn}`)));
  });
} else {
  await runJobs(createWebSocketStream(await openRelay("join", `world=${world}`)));
}
