import { setTimeout as sleep } from "node:timers/promises";
import { png } from "../../stand-ins/fixtures";
import { API_URL } from "../../stand-ins/maker";
import { expect, type Machine, test, waitFor } from "../harness";
import { Community, PASSWORD } from "./community";
import { GameMod } from "./game-mod";

const OK = { ok: true };

async function startGame(machine: Machine, server?: string) {
  const community = new Community(machine);
  const member = await community.join("Steve");
  const friend = community.friendOf(member.player, "Alex");
  return { ...member, community, server: community.server, friend, mod: await GameMod.start(member, server) };
}

test("friends, chat, party and worlds answer through the bridge", async ({ machine, home }) => {
  const { mod, server, player, friend, launcher } = await startGame(machine);
  expect(await mod.send("GET /state", undefined, "0".repeat(32))).toEqual({
    status: 401,
    body: { error: "bad secret" },
  });
  const refusals: [line: string, body: unknown, error: string][] = [
    ["POST /state", {}, "unknown endpoint POST /state"],
    ["GET /send?x=1", undefined, "unknown endpoint GET /send"],
    ["GET /messages/..", undefined, 'invalid id ".."'],
    ...[0, "25565", 1.5, 65536, -1].map((port): [string, unknown, string] => [
      "POST /world/host",
      { port },
      "missing port",
    ]),
    ["POST /world/invite", { uuid: friend.uuid }, "You don't have a world open"],
    ["POST /world/join", { world: "gone" }, "The host doesn't have the world open right now"],
    ["POST /party/accept", { id: "gone" }, "The invite expired"],
    ["POST /party/warp", {}, expect.stringContaining("Join a server or open your world")],
    ["POST /pack/install", { name: "Pack" }, "missing code"],
    ["POST /open", { url: "file:///etc/passwd" }, "only shared clips can be opened"],
  ];
  for (const [line, body, error] of refusals)
    expect(await mod.send(line, body)).toEqual({ status: 400, body: { error } });

  expect((await mod.call("GET /friends")).friends).toMatchObject([friend.ref]);
  await mod.call("POST /send", { to: friend.uuid, body: "ahoj, světe", kind: "pack" });
  expect((await mod.call(`GET /messages/${friend.uuid}?before=0`)).messages).toMatchObject([
    { kind: "text", body: "ahoj, světe" },
  ]);
  await mod.call("GET /messages/../me");
  expect(server.service.requests.at(-1)?.url.pathname).toBe("/social/messages/..%2Fme");

  for (const answer of ["decline", "accept"]) {
    server.parties.invite(friend, player);
    await mod.call(`POST /party/${answer}`, { id: (await mod.call("GET /party")).invites[0].id });
    expect(await mod.call("GET /party")).toMatchObject({
      invites: [],
      party: answer === "accept" ? { leader: friend.uuid } : null,
    });
  }
  await mod.call("POST /party/leave");
  await mod.call("POST /party/invite", { uuid: friend.uuid });
  server.parties.accept(friend);

  const { id } = await mod.call("POST /world/host", { port: 25565 });
  expect(await mod.call("GET /state")).toEqual({
    signedIn: true,
    ...player.ref,
    world: { id, name: "World" },
  });
  expect(await mod.call("POST /world/invite", { uuid: friend.uuid })).toMatchObject({
    kind: "world",
    meta: { world: id },
  });
  expect(await mod.call("POST /party/warp")).toEqual({ sent: 1 });
  await waitFor("the control socket", () => server.relay.isOnline(id));
  expect(await mod.call("POST /world/join", { world: id })).toEqual({ port: expect.any(Number) });
  expect(await mod.call("POST /world/stop")).toEqual(OK);

  expect(await mod.call("POST /open", { url: `${API_URL}/u/clip.mp4` })).toEqual(OK);
  await expect.poll(() => home.opened()).toEqual([`${API_URL}/u/clip.mp4`]);
  await launcher.invoke("social_logout");
  expect(await mod.call("GET /state")).toEqual({ signedIn: false, uuid: null, name: null, world: null });
});

test("presence follows the game, which also keeps a signed-in launcher alive", async ({ machine }) => {
  const { mod, player, launcher } = await startGame(machine, "world:My base");
  for (const server of ["a.test", "a.test", ""])
    expect(await mod.call("POST /presence/server", { server })).toEqual(OK);

  await launcher.invoke("host:window.show");
  await waitFor("the window", () => launcher.windows.main?.visible);
  launcher.close();
  await waitFor("the window to hide", () => !launcher.windows.main?.visible);
  await mod.game.end(launcher);
  await mod.call("POST /presence/server", { server: "too.late" });
  await launcher.invoke("social_typing", { to: "last" });

  const playing = { state: "playing", instance: "Survival", mc: "1.21.4", loader: "fabric" };
  await expect
    .poll(() => player.frames.map((frame) => frame.presence ?? frame.to))
    .toEqual([
      { state: "online" },
      ...[null, "a.test", null].map((server) => ({ ...playing, server })),
      { state: "online" },
      "last",
    ]);
});

test("a game started with a blank server brings the party to that empty address", async ({ machine }) => {
  const { mod, server, player } = await startGame(machine, " ");
  await mod.send("POST /party/warp");
  const target = { kind: "server", address: "", instance: "Survival", mc: "1.21.4", loader: "fabric" };
  expect(server.service.requestsTo("/social/party/warp").map((request) => request.json())).toEqual([
    { target },
  ]);
  const playing = { state: "playing", instance: "Survival", mc: "1.21.4", loader: "fabric", server: "" };
  await expect.poll(() => player.frames.at(-1)?.presence).toEqual(playing);
});

test("the lists of cosmetics are kept, and the own skin comes from the disk", async ({ machine, home }) => {
  const { mod, server, player, friend, launcher } = await startGame(machine);
  server.service.fault({ path: "/social/pets", times: 1, status: 500 });
  friend.profile = { pet: "fox" };
  expect(await mod.call("GET /pets")).toEqual({});
  expect(await mod.call("GET /pets")).toEqual({ [friend.uuid]: "fox" });
  friend.profile = {};
  expect(await mod.call("GET /pets")).toEqual({ [friend.uuid]: "fox" });

  expect(await mod.call("GET /capes")).toEqual({});
  await launcher.invoke("social_put", { path: "/me", body: { cape: "gold" } });
  expect(await mod.call("GET /capes")).toEqual({ [player.uuid]: "gold" });

  const [{ id }] = await launcher.invoke("list_accounts");
  await launcher.invoke("upload_skin", { id, path: home.write("skin.png", png(64, 64)), variant: "slim" });
  const own = (await mod.call("GET /skins"))[player.uuid];
  expect(own).toMatchObject({ slim: true, url: expect.stringContaining(`${API_URL}/u/skins/`) });
  expect(home.bytes(own.file)).toEqual(png(64, 64));
});

test("signed out, the lists of cosmetics answer only what they kept for less than a minute", async ({
  machine,
}) => {
  const { mod, friend, launcher, server } = await startGame(machine);
  friend.profile = { pet: "fox" };
  expect(await mod.call("GET /pets")).toEqual({ [friend.uuid]: "fox" });
  await launcher.invoke("social_logout");
  expect(await mod.call("GET /pets")).toEqual({ [friend.uuid]: "fox" });
  // Past the minute in which a kept list is answered without asking.
  await sleep(61_000);
  expect(await mod.call("GET /pets")).toEqual({});
  expect(server.service.requestsTo("/social/pets")).toHaveLength(1);

  // The old list is still kept, for a server that fails once the player is back.
  await launcher.invoke("social_login_password", { password: PASSWORD, register: false });
  server.service.fault({ path: "/social/pets", times: 1, status: 500 });
  expect(await mod.call("GET /pets")).toEqual({ [friend.uuid]: "fox" });
  expect(server.service.requestsTo("/social/pets")).toHaveLength(2);
});

test("parked polls delay nothing and wake together; parallel reports add up", async ({ machine }) => {
  const { mod, player, launcher } = await startGame(machine);
  const { seq, events } = await mod.call("GET /events?after=letters");
  expect(events).toHaveLength(seq);
  expect(await mod.call(`GET /events?after=${seq + 100}`)).toEqual({ events: [], seq });

  let answered = 0;
  const fifty = <T>(call: () => Promise<T>) => Promise.all(Array.from({ length: 50 }, call));
  const polls = fifty(() => mod.call(`GET /events?after=${seq}`).finally(() => answered++));
  expect((await mod.call("GET /state")).signedIn).toBe(true);
  expect(answered).toBe(0);
  player.push({ type: "typing", from: "Alex" });
  expect(await polls).toEqual(Array(50).fill({ events: [{ type: "typing", from: "Alex" }], seq: seq + 1 }));

  await fifty(() => mod.call("POST /stats", { kills: 2, deaths: 1, hits: 7, bestCombo: 4 }));
  expect(await launcher.invoke("pvp_stats")).toEqual({ kills: 100, deaths: 50, hits: 350, bestCombo: 4 });
});

test("a pack install is acknowledged at once and reported as an event", async ({ machine }) => {
  const { mod, launcher } = await startGame(machine);
  const install = async (code: string) => {
    const { seq } = await mod.call("GET /events");
    expect(await mod.call("POST /pack/install", { code, name: "Asked" })).toEqual(OK);
    await launcher.event("social-event", ({ ok }) => ok === (code !== "nonsense"));
    return (await mod.call(`GET /events?after=${seq}`)).events;
  };
  const outcome = { type: "pack-installed", request: "Asked" };
  expect(await install("nonsense")).toEqual([
    { ...outcome, name: "Asked", ok: false, error: expect.any(String) },
  ]);
  expect(await install(await launcher.invoke("share_code", { instance: mod.game.id }))).toEqual([
    { ...outcome, name: "Survival", ok: true, error: null },
  ]);
  expect(await launcher.invoke("list_instances")).toHaveLength(2);
});
