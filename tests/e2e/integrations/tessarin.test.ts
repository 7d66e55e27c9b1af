import { rmSync } from "node:fs";
import { join } from "node:path";
import { Tessarin } from "../../stand-ins/tessarin";
import { test as base, expect, gate, type Launcher, waitFor } from "../harness";

const test = base.extend<{ tessarin: Tessarin }>({
  tessarin: async ({ home }, use) => use(await Tessarin.start(home)),
});

const status = (launcher: Launcher) => launcher.invoke("tessarin_status");
const connected = (launcher: Launcher) =>
  waitFor("the session", async () => (await status(launcher)).connected);

async function connect(launcher: Launcher) {
  await launcher.invoke("tessarin_connect");
  await connected(launcher);
}

test("an approval gives a protected token that lasts until it is revoked", async ({
  machine,
  home,
  tessarin,
}) => {
  let launcher = await machine.start();
  const user = gate();
  tessarin.decision = () => user.until.then(() => ({}));
  const approval = connect(launcher);
  await launcher.event("tessarin-status", (it) => it.pending);
  await launcher.invoke("tessarin_connect");
  user.open();
  await approval;

  expect(tessarin.requestsFor("app.register")).toMatchObject([
    {
      id: "1",
      params: { name: "Quelmar Client", icon: expect.stringMatching(/^data:image\/png;base64,iVBOR/) },
    },
  ]);
  expect(await status(launcher)).toMatchObject({
    registered: true,
    pending: false,
    appVersion: "2.4.0",
    grantedScopes: tessarin.scopes,
  });
  await expect
    .poll(() => tessarin.requestsFor("events.subscribe"))
    .toMatchObject([{ id: "18446744073709551614" }]);
  expect(home.text("tessarin.token") + home.text("launcher.log")).not.toContain(tessarin.token);

  await launcher.quit();
  launcher = await machine.start();
  await connected(launcher);
  tessarin.notify("session.scopesChanged", { grantedScopes: ["search", 7] });
  tessarin.notify("session.revoked");
  expect(await launcher.event("tessarin-status", (it) => it.error)).toMatchObject({
    connected: false,
    registered: false,
    error: "disconnected",
    grantedScopes: ["search"],
  });
  expect(launcher.events("tessarin").map(({ method }) => method)).toEqual(["session.scopesChanged"]);
});

test("a revocation is told twice and ends the session, also when the token cannot be removed", async ({
  launcher,
  home,
  tessarin,
}) => {
  const warnings = () => home.text("launcher.log").match(/ WARN +tessarin\] .*/g) ?? [];
  for (const removable of [true, false]) {
    await connect(launcher);
    if (!removable) {
      rmSync(home.path("tessarin.token"));
      home.write("tessarin.token/kept", "");
    }
    launcher.forgetEvents();
    tessarin.notify("session.revoked");
    await expect
      .poll(() => launcher.events("tessarin-status").filter((it) => it.error === "disconnected"))
      .toMatchObject([
        { connected: false, registered: false },
        { connected: false, registered: false },
      ]);
    expect(home.exists("tessarin.token")).toBe(!removable);
    expect(warnings()).toHaveLength(removable ? 0 : 1);
  }
  expect(warnings()[0]).toContain("Directory not empty");
  expect(home.text("launcher.log")).not.toMatch(/ ERROR /);
  expect(tessarin.requestsFor("session.hello")).toHaveLength(2);
});

test("replies find their requests in any order, and a lost pipe comes back", async ({
  launcher,
  tessarin,
}) => {
  const call = (method: string) => launcher.invoke("tessarin_call", { method });
  const failure = (method: string) => launcher.failure("tessarin_call", { method });
  expect(await failure("player.pause")).toBe("Tessarin isn't connected");
  await connect(launcher);
  expect(await failure("app.register")).toBe("method not allowed: app.register");
  expect(await failure("rating.set")).toBe("MethodNotFound");

  const slow = gate();
  tessarin.held["lyrics.get"] = slow.until;
  const lyrics = call("lyrics.get");
  await waitFor("the first request", () => tessarin.requestsFor("lyrics.get")[0]);
  expect(await call("player.getState")).toMatchObject({ item: { id: "dawn" } });
  slow.open();
  expect((await lyrics).lines).toHaveLength(4);

  tessarin.held["queue.get"] = gate().until;
  const unanswered = failure("queue.get");
  expect((await waitFor("the request", () => tessarin.requestsFor("queue.get")[0])).params).toEqual({});
  tessarin.hangUp();
  expect(await unanswered).toBe("Timeout");
  await waitFor("a second hello", () => tessarin.requestsFor("session.hello")[1]);
  await connected(launcher);
  expect(await call("player.getState")).toMatchObject({ queueIndex: 0 });
});

test("disconnecting ends the session, so that a new one can begin", async ({ launcher, home, tessarin }) => {
  await connect(launcher);
  await launcher.invoke("tessarin_disconnect");
  expect(tessarin.requestsFor("app.unregister")).toHaveLength(1);
  expect(home.exists("tessarin.token")).toBe(false);
  await waitFor("the old pipe to close", () => tessarin.sessions.size === 0);

  await connect(launcher);
  tessarin.token = "forgotten";
  tessarin.hangUp();
  await launcher.event("tessarin-status", (it) => it.error === "disconnected" && !it.registered);
});

test("a token that cannot be forgotten fails the disconnect on the page", async ({
  launcher,
  home,
  tessarin,
}) => {
  expect(tessarin.sessions.size).toBe(0);
  await connect(launcher);
  const page = await launcher.open();
  await page.getByRole("navigation").getByRole("button", { name: "Settings" }).click();
  await page.getByText("Connected · Tessarin 2.4.0").waitFor();
  // Nothing else stops root from removing a file.
  rmSync(home.path("tessarin.token"));
  home.write("tessarin.token/kept", "");

  await page.getByRole("button", { name: "Disconnect from Tessarin" }).click();
  await page.getByText("Couldn't forget the Tessarin token: Directory not empty").waitFor();
  expect(await page.getByText("Disconnected from Tessarin").count()).toBe(0);
  expect((await status(launcher)).connected).toBe(false);
});

test("anything short of an approval with a token is a failure", async ({ launcher, tessarin }) => {
  const blocked = { data: { name: "Blocked", retryAfterMs: 5 } };
  for (const [decision, error, retryAfterMs] of [
    [{ status: "denied", retryAfterMs: 60_000 }, "denied", 60_000],
    [{ status: "error", error: blocked }, "blocked", 5],
    [{ token: undefined }, "no token", null],
    [{ token: " " }, "no token", null],
  ] as const) {
    tessarin.decision = () => decision;
    expect(await launcher.failure("tessarin_connect")).toBe(error);
    expect(await status(launcher)).toMatchObject({ registered: false, pending: false, error, retryAfterMs });
  }
});

test("a pipe that another process serves never sees the token", async ({ machine, home, tessarin }) => {
  tessarin.announce(process.ppid);
  home.write("tessarin.token", "secret");
  const launcher = await machine.start();
  await launcher.event("tessarin-status");
  expect(await launcher.failure("tessarin_connect")).toBe("Tessarin pipe server pid mismatch");
  expect(tessarin.requests).toEqual([]);

  // A discovery that names no process is taken at its word.
  tessarin.announce("none");
  expect(await status(launcher)).toMatchObject({ available: true });
  await connect(launcher);
});

test("the first installed music program is started", async ({ launcher, home }) => {
  expect(await launcher.failure("open_music_app")).toBe("Tessarin isn't installed");
  home.write(join(home.appData, "Tessarin/Tessarin/not-a-program"), "");
  home.write(join(home.appData, "vornik/vornik"), `#!/bin/sh\ntouch '${home.path("started")}'\n`, 0o755);
  await launcher.invoke("open_music_app");
  await waitFor("the program", () => home.exists("started"));
});
