import { png } from "../stand-ins/fixtures";
import { gameServer, rudeServer, srvRecords } from "../stand-ins/game-server";
import { expect, test } from "./harness";

test("reads a real server, found through its SRV record", async ({ launcher, standIns }) => {
  const favicon = `data:image/png;base64,${png(64, 64).toString("base64")}`;
  const { port, address } = await gameServer({
    players: { online: 7, max: 20 },
    description: { text: "Žluť ", color: "gold", extra: [{ text: "SMP", bold: true }] },
    favicon,
  });
  const resolver = srvRecords(standIns, { "play.test": ["10 0 1 localhost.", `5 0 ${port} 127.0.0.1.`] });

  const status = { online: 7, max: 20, motd: "§6Žluť §6§lSMP", version: "1.21.4", icon: favicon };
  expect(await launcher.invoke("ping_server", { address })).toEqual({
    ...status,
    pingMs: expect.any(Number),
  });
  expect(resolver.requests).toEqual([]);
  expect(await launcher.invoke("ping_server", { address: " play.test " })).toMatchObject(status);
});

test("takes no icon that the pages would have to fetch", async ({ launcher }) => {
  const { address } = await gameServer({ favicon: "https://tracker.test/a.png" });
  expect(await launcher.invoke("ping_server", { address })).toMatchObject({ icon: null });
});

test("gives up on a server that is mute or talks nonsense", async ({ launcher }) => {
  const cases: [number[], string][] = [
    [[], "The server isn't responding"],
    [[0x81, 0x80, 0x80, 0x01], "the response is too large"],
    [[0xff, 0xff, 0xff, 0xff, 0xff, 0x01], "the server's response is invalid"],
    [[3, 0, 0x7f, 0x7b], "the server's response is invalid"],
  ];
  const start = Date.now();
  for (const [bytes, error] of cases) {
    const { address } = await rudeServer(bytes);
    expect(await launcher.failure("ping_server", { address })).toBe(error);
  }
  expect(Date.now() - start).toBeGreaterThanOrEqual(5000);
});

test("moves a saved server from the retired address to the current one", async ({ machine, home }) => {
  home.write("servers.json", [{ id: "1", address: " OLD.test " }]);
  const launcher = await machine.start({
    installation: { gameServer: "new.test", retiredGameServer: "old.test" },
  });
  expect(await launcher.invoke("list_servers")).toMatchObject([{ address: "new.test" }]);
  expect(home.json("servers.json")).toMatchObject([{ address: "new.test" }]);
});
