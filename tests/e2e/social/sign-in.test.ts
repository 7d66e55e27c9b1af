import { png } from "../../stand-ins/fixtures";
import { Microsoft } from "../../stand-ins/microsoft";
import { expect, gate, type Launcher, test, waitFor } from "../harness";
import { Community, eventTypes, installation, PASSWORD, socialEvent } from "./community";

const NEEDS_PASSWORD = "QUELMAR_NEEDS_PASSWORD";
const SIGNED_OUT = { signedIn: false, uuid: null };
const logIn = { password: PASSWORD, register: false };

const accountNamed = async (launcher: Launcher, name: string) =>
  (await launcher.invoke("list_accounts")).find(({ username }: { username: string }) => username === name);

test("an offline account needs its password once, and no secret is left readable", async ({
  machine,
  home,
}) => {
  const community = new Community(machine);
  const { players, service } = community.server;
  let { launcher } = await community.start("Steve");
  expect(await launcher.failure("social_get", { path: "/me" })).toBe("You're not signed in to friends");
  expect(await launcher.failure("social_login")).toBe(NEEDS_PASSWORD);
  expect(service.requests).toEqual([]);
  expect(await launcher.failure("social_login_password", logIn)).toBe("Wrong password");

  const reply = await launcher.invoke("social_login_password", { ...logIn, register: true });
  await launcher.quit();
  launcher = await machine.start();
  expect(await launcher.invoke("social_status")).toEqual(SIGNED_OUT);

  // A server that does not answer, fails, or asks for a longer wait than a sign-in has keeps the token.
  const stored = home.text("social-sessions.json");
  service.down = true;
  expect(await launcher.failure("social_login")).toMatch(/^(?!QUELMAR)./);
  service.down = false;
  const hiccups = [{ status: 500 }, { status: 503 }, { status: 429, headers: { "retry-after": "120" } }];
  for (const hiccup of hiccups) {
    service.fault({ path: "/social/me", times: 1, ...hiccup });
    expect(await launcher.failure("social_login")).toBe("error");
  }
  expect(home.text("social-sessions.json")).toBe(stored);
  service.fault({ path: "/social/ws", times: 1, status: 403 });
  expect(await launcher.invoke("social_login")).toEqual(reply);
  await socialEvent(launcher, "offline");
  expect(machine.stderr).toContain("social: connection lost: HTTP 403 Forbidden");
  const readable = home.text("social-sessions.json") + home.text("launcher.log") + machine.stderr;
  for (const secret of [reply.token, PASSWORD]) expect(readable).not.toContain(secret);

  players.tokens.clear();
  expect(await launcher.failure("social_get", { path: "/friends" })).toBe(
    "Your session expired, sign in again",
  );
  expect(await launcher.invoke("social_status")).toEqual(SIGNED_OUT);
  expect(await launcher.failure("social_login")).toBe(NEEDS_PASSWORD);
  expect(home.json("social-sessions.json")).toEqual({});

  // The name of the account, in any case of its letters, is the only one that the token is good for.
  await launcher.invoke("social_login_password", logIn);
  const me = await launcher.invoke("social_get", { path: "/me" });
  service.get("/social/me", { ...me, name: "sTEVE" });
  expect(await launcher.invoke("social_login")).toMatchObject({ name: "sTEVE" });
  service.get("/social/me", { ...me, name: "Steve2" });
  expect(await launcher.failure("social_login")).toBe(NEEDS_PASSWORD);
  expect(home.json("social-sessions.json")).toEqual({});
});

test("a Microsoft account signs in by itself at start-up", async ({ machine, home, standIns }) => {
  const community = new Community(machine);
  const microsoft = Microsoft.on(standIns);
  const account = microsoft.storedAccount(microsoft.add("Alex"));
  home.write("accounts.json", { active: account.id, accounts: [account] });
  const launcher = await machine.start({ installation });

  expect((await community.online("Alex")).uuid).toBe(account.uuid);
  expect(JSON.stringify(community.server.service.requests.map(({ body }) => `${body}`))).not.toContain(
    account.accessToken,
  );
  expect(home.exists("social-sessions.json")).toBe(false);
  expect(await launcher.failure("social_login_password", logIn)).toContain("sign in by themselves");

  standIns.host("sessionserver.mojang.com").fault({ status: 403 });
  expect(await launcher.failure("social_login")).toBe("Mojang didn't confirm the account (403 Forbidden)");
  community.server.service.get("/social/challenge", { serverId: 7 });
  expect(await launcher.failure("social_login")).toBe("bad challenge");
});

test("the identity and the skin follow the active account", async ({ machine, home }) => {
  const community = new Community(machine);
  const { launcher, player } = await community.join("Steve");
  const { id } = await accountNamed(launcher, "Steve");
  await launcher.invoke("set_active_account", { id });
  expect(await launcher.invoke("social_status")).toEqual({ signedIn: true, uuid: player.uuid });

  await launcher.invoke("add_offline_account", { name: "Other" });
  expect(await launcher.invoke("social_status")).toEqual(SIGNED_OUT);
  await waitFor("the old socket to end", () => player.presence === null);
  const skin = png(64, 64);
  await launcher.invoke("upload_skin", { id, path: home.write("skin.png", skin), variant: "slim" });
  expect(player.skin).toBeUndefined();

  await launcher.invoke("remove_account", { id: (await accountNamed(launcher, "Other")).id });
  expect(await waitFor("the skin", () => player.skin)).toEqual({ png: skin, slim: true });
  await launcher.invoke("reset_skin", { id });
  expect(player.skin).toBeUndefined();

  const settings = await launcher.invoke("get_settings");
  await launcher.invoke("save_settings", { settings: { ...settings, dataDir: home.path("../Elsewhere") } });
  expect(await launcher.invoke("social_status")).toEqual(SIGNED_OUT);
  await launcher.invoke("save_settings", { settings });
  await expect.poll(() => launcher.invoke("social_status")).toMatchObject({ signedIn: true });

  await launcher.invoke("social_logout");
  expect(await launcher.failure("social_login")).toBe(NEEDS_PASSWORD);
});

test("late and empty answers change no session", async ({ machine, home }) => {
  const community = new Community(machine);
  const { service } = community.server;
  const { launcher, player } = await community.join("Steve");
  const signedIn = { signedIn: true, uuid: player.uuid };

  const refusal = gate();
  service.fault({ path: "/social/friends", times: 1, status: 401, until: refusal.until });
  const oldRequest = launcher.failure("social_get", { path: "/friends" });
  await waitFor("the request", () => service.requestsTo("/social/friends").length);
  await launcher.invoke("social_login_password", logIn);
  refusal.open();
  await oldRequest;
  expect(await launcher.invoke("social_status")).toEqual(signedIn);

  const stored = home.text("social-sessions.json");
  service.post("/social/register", { name: "Steve", uuid: "other" });
  expect(await launcher.failure("social_login_password", { ...logIn, register: true })).toContain(
    "didn't confirm",
  );
  expect(await launcher.invoke("social_status")).toEqual(signedIn);
  expect(home.text("social-sessions.json")).toBe(stored);

  const answer = gate();
  service.fault({ path: "/social/login/password", until: answer.until });
  const slowSignIn = launcher.failure("social_login_password", logIn);
  await waitFor("the sign-in", () => service.requestsTo("/social/login/password").length === 2);
  await launcher.invoke("social_logout");
  answer.open();
  await slowSignIn;
  expect(await launcher.invoke("social_status")).toEqual(SIGNED_OUT);
  expect(home.json("social-sessions.json")).toEqual({});
  expect(eventTypes(launcher).at(-1)).toBe("signed-out");
});

test("the self-tests of the command line succeed, and say what is missing", async ({ machine }) => {
  expect(await machine.run(["--world-test"])).toMatchObject({
    code: 0,
    stdout: "login failed: Add an account first (top right)\n",
  });
  const community = new Community(machine);
  const { launcher, player } = await community.join("Steve");
  await launcher.quit();

  const [social, world] = await Promise.all([machine.run(["--social-test"]), machine.run(["--world-test"])]);
  expect(social.stdout.split("\n")).toEqual([
    `login ok: "Steve" "${player.uuid}"`,
    expect.stringMatching(/^me: Ok\(".*Steve/),
    expect.stringMatching(/^friends: Ok\(/),
    "",
  ]);
  expect(world.stdout).toMatch(/^WORLD RELAY OK: 200 KB round trip in \d+(\.\d*[1-9])?m?s\n$/);
  community.server.relay.breaksAfter = 100_000;
  expect(await machine.run(["--world-test"])).toMatchObject({
    code: 0,
    stdout: "WORLD RELAY FAILED: early eof\n",
  });

  const withoutServer = await machine.run(["--social-test"], { installation: { apiUrl: "" } });
  expect(withoutServer.stdout).toMatch(/^login failed: .*apiUrl/);
});
