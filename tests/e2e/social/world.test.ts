import { createHash, randomBytes } from "node:crypto";
import { once } from "node:events";
import { connect, type Socket } from "node:net";
import { setTimeout as sleep } from "node:timers/promises";
import { digest } from "../../stand-ins/fixtures";
import { expect, type Machine, test, waitFor } from "../harness";
import { peakMemoryMib } from "../harness/program";
import { Community, type Member } from "./community";
import { GameMod } from "./game-mod";
import { openToLan } from "./lan";

const SIZE = 50 * 1024 * 1024;

async function hostWorld(machine: Machine, serve: (guest: Socket) => void) {
  const community = new Community(machine);
  const host = await community.join("Host");
  const mod = await GameMod.start(host);
  const { id } = await mod.call("POST /world/host", { port: await openToLan(serve) });
  await waitFor("the control socket", () => community.server.relay.isOnline(id));
  const enter = async ({ launcher }: Member) =>
    connect(await launcher.invoke<number>("world_join", { world: id }), "127.0.0.1");
  return { community, host, mod, id, enter };
}

async function digestOfNext(socket: Socket, size: number, pauseMs = 0): Promise<string> {
  const hash = createHash("sha256");
  let received = 0;
  for await (const chunk of socket.iterator({ destroyOnReturn: false })) {
    hash.update(chunk);
    received += chunk.length;
    if (received >= size) break;
    if (pauseMs) await sleep(pauseMs);
  }
  return hash.digest("hex");
}

test("three guests move 50 MB each way, one of them slowly, in bounded memory", async ({ machine }) => {
  const [down, up] = [randomBytes(SIZE), randomBytes(SIZE)];
  const arrived: Promise<string>[] = [];
  const { community, host, enter } = await hostWorld(machine, (guest) => {
    guest.write(down);
    arrived.push(digestOfNext(guest, SIZE));
  });
  const guests = await Promise.all(["Ann", "Bob", "Slow"].map((name) => community.join(name)));
  const peaks = () => [host, ...guests].map(({ launcher }) => peakMemoryMib(launcher.program));
  const before = peaks();

  const received = await Promise.all(
    guests.map(async (guest) => {
      const game = await enter(guest);
      game.write(up);
      const isSlow = guest.player.name === "Slow";
      if (isSlow) await sleep(3000);
      return digestOfNext(game, SIZE, isSlow ? 5 : 0);
    }),
  );
  expect(received).toEqual(Array(3).fill(digest("sha256", down)));
  expect(await Promise.all(arrived)).toEqual(Array(3).fill(digest("sha256", up)));
  for (const [index, peak] of peaks().entries()) expect(peak - (before[index] ?? 0)).toBeLessThan(15);
});

test("a stop shuts out new guests under steady traffic, and lets the others play on", async ({ machine }) => {
  const { community, host, mod, id, enter } = await hostWorld(machine, (guest) => guest.pipe(guest));
  const { relay } = community.server;
  const guest = await community.join("Guest");
  const game = await enter(guest);
  game.write("hello");
  expect(`${await once(game, "data")}`).toBe("hello");
  expect(await mod.call("GET /world/offline-guest?name=gUEST")).toEqual({ offline: true });
  expect(await mod.call("GET /world/offline-guest?name=Nobody")).toEqual({ offline: false });

  const control = relay.worlds.get(id)?.control;
  const traffic = setInterval(() => control?.send("{}"), 1);
  await mod.call("POST /world/stop");
  await waitFor("the control socket to close", () => control?.readyState === control?.CLOSED);
  clearInterval(traffic);
  await waitFor("the world to be unregistered", () => relay.worlds.size === 0);
  expect(await mod.call("GET /world/offline-guest?name=Guest")).toEqual({ offline: false });
  expect(await guest.launcher.failure("world_join", { world: id })).toBe(
    "The host doesn't have the world open right now",
  );

  game.write("again");
  expect(`${await once(game, "data")}`).toBe("again");
  game.end();
  await waitFor("the host to notice", () => /world: guest \w+ left/.test(host.machine.stderr));
});

test("failures close the game's connection, host nothing and log no token", async ({ machine }) => {
  const { community, host, mod, enter } = await hostWorld(machine, (guest) => guest.end("bye"));
  const { service, players } = community.server;
  service.fault({ path: "/social/relay/join", times: 1, status: 401 });
  await once((await enter(host)).resume(), "close");
  expect(machine.stderr).toContain("world: relay join failed: HTTP 401 Unauthorized");
  expect(Buffer.concat(await (await enter(host)).toArray()).toString()).toBe("bye");

  await host.launcher.failure("world_join", { world: "../me?x" });
  expect(service.requests.at(-1)?.url.pathname).toBe("/social/worlds/..%2Fme%3Fx");
  expect(await host.launcher.failure("world_join", { world: ".." })).toContain("invalid id");

  service.post("/social/worlds", { id: 7 });
  expect(await mod.call("POST /world/host", { port: 25565 })).toEqual({ error: "bad reply" });
  expect((await mod.call("GET /state")).world).toBeNull();
  for (const token of players.tokens.keys()) expect(machine.stderr).not.toContain(token);
});
