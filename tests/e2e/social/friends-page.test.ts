import { mkdirSync, rmdirSync } from "node:fs";
import type { Page } from "playwright-core";
import { Modrinth } from "../../stand-ins/modrinth";
import { expect, screenshot, test, waitFor } from "../harness";
import { layoutFaults, SMALLEST_WINDOW } from "../harness/layout";
import { addPlayable } from "../playable";
import { addClip, Community, PASSWORD } from "./community";
import { GameMod } from "./game-mod";
import { openToLan } from "./lan";
import { button, openPage } from "./pages";

const PLAYING = {
  state: "playing",
  instance: "SMP",
  mc: "1.21.4",
  loader: "fabric",
  server: "secret.example.test",
};

const openChat = (page: Page, name: string) => page.locator("button.friends-row", { hasText: name }).click();

async function register(page: Page) {
  await button(page, "Create account").click();
  await page.getByPlaceholder("Password (at least").fill(PASSWORD);
  await page.getByPlaceholder("Password again").fill("something else");
  await page.getByText("The passwords don't match").waitFor();
  expect(await button(page, "Create and sign in").isDisabled()).toBe(true);
  await screenshot(page, "friends-sign-in");
  await page.getByPlaceholder("Password again").fill(PASSWORD);
  await page.keyboard.press("Enter");
  await page.getByText("Nobody yet.").waitFor();
}

test("two players register, befriend, chat, share a pack, form a party and warp", async ({ machine }) => {
  const community = new Community(machine);
  Modrinth.on(machine.standIns).add("sodium");
  const [steveAt, alexAt] = [await community.start("Steve"), await community.start("Alex")];
  const mod = await GameMod.start(steveAt, "play.example.test");
  await steveAt.launcher.invoke("install_content", {
    instance: mod.game.id,
    source: "modrinth",
    project: "sodium",
    kind: "mod",
  });
  const [steve, alex] = [await openPage(steveAt, "Friends"), await openPage(alexAt, "Friends")];
  for (const page of [steve, alex]) await register(page);
  await Promise.all(["Steve", "Alex"].map((name) => community.online(name)));

  await steve.getByPlaceholder("Add friend").fill("Alex");
  await steve.keyboard.press("Enter");
  await alex.getByText("Steve sent you a friend request").waitFor();
  await button(alex, "Accept").click();
  await alex.getByText("Playing Survival on play.example.test").first().waitFor();

  await openChat(steve, "Alex");
  for (const text of ["hi", "are you there?"]) {
    await steve.getByPlaceholder("Message Alex").fill(text);
    await steve.keyboard.press("Enter");
  }
  const unread = alex.locator(".friends-row .count-badge");
  await unread.getByText("2").waitFor();
  await screenshot(alex, "friends-overview");
  await openChat(alex, "Steve");
  await alex.getByText("are you there?").waitFor();
  await alex.getByPlaceholder("Message Steve").fill("yes");
  await steve.getByText("Alex is typing…").waitFor();
  await alex.keyboard.press("Enter");
  await steve.getByRole("log").getByText("yes").waitFor();

  await button(steve, "Send a modpack").click();
  await steve.getByRole("dialog").getByRole("button", { name: "Send" }).click();
  await button(alex, "Install").waitFor();
  expect(await unread.count()).toBe(0);
  await button(alex, "Install").click();
  await alex.getByText("Instance “Survival” installed").waitFor();
  const [copy] = await alexAt.launcher.invoke("list_instances");
  expect(await alexAt.launcher.invoke("list_content", { instance: copy.id })).toContainEqual(
    expect.objectContaining({ title: "sodium" }),
  );

  await button(steve, "+ Party").click();
  await alex.getByRole("alertdialog").waitFor();
  const gaps = await alex.locator(".party-prompts").evaluate((stack) => {
    const { right, bottom } = stack.getBoundingClientRect();
    return [innerWidth - right, innerHeight - bottom];
  });
  expect(gaps).toEqual([20, 20]);
  await alex.getByRole("alertdialog").getByRole("button", { name: "Accept" }).click();
  await steve.getByText("Party · 2").waitFor();
  await screenshot(steve, "friends-chat");

  const game = addPlayable(alexAt.machine, { id: copy.id, loader: "fabric" });
  const warp = async (wish: string) => {
    await button(steve, "Bring the party to me").click();
    await alex.getByText(wish).waitFor();
    await screenshot(alex, "party-prompt");
    await alex.getByRole("alertdialog").getByRole("button", { name: "Join" }).click();
  };
  await warp("wants the party on play.example.test");
  expect((await game.report()).arguments).toContain("play.example.test");

  const { id } = await mod.call("POST /world/host", {
    name: "Base",
    port: await openToLan((guest) => guest.end()),
  });
  await waitFor("the world to open", () => community.server.relay.isOnline(id));
  await warp("wants the party in the world “Base”");
  await alex.getByText("The game is already running").waitFor();
  await game.end(alexAt.launcher);
  await warp("wants the party in the world “Base”");
  await expect
    .poll(async () => (await game.report()).arguments.join(" "))
    .toMatch(/Multiplayer 127\.0\.0\.1:\d+/);
});

test("what friends send is not trusted, and streamer mode hides where they are", async ({
  machine,
  standIns,
  home,
}) => {
  const community = new Community(machine);
  const { friends, feed } = community.server;
  const video = home.bytes(await addClip(machine, "Clutch"));
  addPlayable(machine);
  const me = await community.join("Player", { settings: { streamerMode: true } });
  const alex = community.friendOf(me.player, "Alex", PLAYING);
  const send = (kind: string, body: string, meta: object | null) =>
    friends.send(alex, me.player, { kind, body, meta });
  send("clip", "Bait", { url: "https://tracker.example.test/u/a.mp4", size: 1 });
  send("clip", "Real", { url: feed.store("real.mp4", video), size: video.length });
  send("pack", "No meta", null);
  send("world", "Secret base", { world: "w", mc: "1.21.4" });
  send("invite", "", { ...PLAYING, server: "world:25565" });

  const page = await openPage(me, "Friends");
  await page.getByText("Playing on a server").waitFor();
  await openChat(page, "Alex");
  await page.getByRole("log").getByRole("button", { name: "Join", exact: true }).click();
  await page.getByText("That isn't a server address").waitFor();
  await button(page, "Play").click();
  await page.getByText("only shared clips can be opened").waitFor();
  expect(await page.locator("video").count()).toBe(1);
  expect(standIns.unknownHosts).not.toContain("tracker.example.test");
  expect(me.launcher.events("progress")).toEqual([]);

  me.player.push({ type: "party-warp", from: alex.ref, target: null });
  for (const name of ["One", "Two", "Three", "Four"]) {
    const target = { kind: "server", address: PLAYING.server, mc: "1.8.9" };
    me.player.push({ type: "party-warp", from: { uuid: name, name }, target });
  }
  const prompts = page.getByRole("alertdialog");
  await expect.poll(() => prompts.locator("b").allTextContents()).toEqual(["Two", "Three", "Four"]);
  await prompts.getByRole("button", { name: "Join" }).first().click();
  await page.getByText("You don't have an instance for Minecraft 1.8.9").waitFor();
  expect(await page.locator("body").innerHTML()).not.toMatch(/secret/i);
  await screenshot(page, "friends-attachments");
});

test("a chat pages back, sends clips and invites, and keeps a text that failed", async ({ machine }) => {
  const community = new Community(machine);
  const { friends, service } = community.server;
  await addClip(machine, "Clutch");
  addPlayable(machine);
  const me = await community.join("Player", {
    installation: { apiUrl: service.url, gameServer: "smp.example.test" },
  });
  const alex = community.friendOf(me.player, "Alex", null);
  for (let number = 0; number < 70; number++) {
    friends.send(alex, me.player, { body: `#${number}`, created: number * 600 + (number === 69 ? 1 : 0) });
  }
  const page = await openPage(me, "Friends");
  await openChat(page, "Alex");
  await button(page, "Older messages").click();
  await expect.poll(() => page.locator(".chat-message").count()).toBe(70);
  expect(await button(page, "Older messages").count()).toBe(0);
  expect(await page.locator(".chat-time").count()).toBe(2);

  for (const socket of me.player.sockets) socket.close();
  friends.send(alex, me.player, { body: "said while you were away" });
  await page.getByText("said while you were away").waitFor();
  expect(await page.locator(".chat-message").count()).toBe(71);

  service.fault({ path: "/social/messages", times: 1, status: 500 });
  await page.getByPlaceholder("Message Alex").fill("precious");
  await page.keyboard.press("Enter");
  await page.locator(".toast.error").waitFor();
  expect(await page.getByPlaceholder("Message Alex").inputValue()).toBe("precious");

  await button(page, "Send a clip").click();
  await page.getByRole("dialog").getByRole("button", { name: "Send" }).click();
  await page.locator(".chat-message video").waitFor();
  await button(page, "Invite to play").click();
  await screenshot(page, "friends-invite");
  await button(page, "Send invite").click();
  await page.getByText("Game invite").waitFor();
  expect(friends.messages.at(-1)?.meta).toMatchObject({
    server: "smp.example.test",
    code: expect.stringMatching(/^QUELMAR1:/),
  });
  // An instance that can no longer be read gives no code: the invite goes without the mods, and says so.
  machine.home.write("instances/survival/instance.json", "{");
  await button(page, "Invite to play").click();
  await button(page, "Send invite").click();
  await page
    .locator(".toast.error", { hasText: "Couldn't attach the mods, so the invite went without them: " })
    .waitFor();
  await screenshot(page, "friends-invite-unshared");
  expect(friends.messages.at(-1)?.meta).toMatchObject({ server: "smp.example.test", code: "" });
  await page.setViewportSize(SMALLEST_WINDOW);
  await screenshot(page, "friends-small");
  await expect.poll(() => layoutFaults(page)).toEqual([]);

  me.launcher.answerDialog(true);
  await button(page, "Remove friend").click();
  await page.getByText("Nobody yet.").waitFor();
});

test("the profile's figures are sent once, never as zeros, and rank the friends", async ({
  machine,
  home,
}) => {
  const community = new Community(machine);
  const { service } = community.server;
  const saves = () => service.requestsTo("/social/me").filter(({ method }) => method === "PUT").length;
  mkdirSync(home.path("pvp.json"), { recursive: true });
  const game = addPlayable(machine, { script: [{ sleep: 1500 }] });
  const me = await community.join("Steve");
  const alex = community.friendOf(me.player, "Alex");
  alex.profile = { stats: { playtimeSecs: 7200, pvp: { kills: 10, deaths: 4, bestCombo: 2 } } };
  const page = await openPage(me, "Friends");
  await waitFor("the failed read", () => /ERROR.*pvp\.json/.test(machine.stderr));

  await button(page, "Edit profile").click();
  await page.getByLabel("Status").fill("Mining");
  await button(page, "Gold").click();
  await page.getByText("Cape: Gold").waitFor();
  await button(page, "Save").click();
  await page.getByRole("dialog").waitFor({ state: "detached" });
  expect(me.player.profile).toEqual({ status: "Mining", cape: "gold" });

  rmdirSync(home.path("pvp.json"));
  home.write("pvp.json", { kills: 3 });
  for (let visit = 0; visit < 2; visit++) {
    await page.locator(".sidebar").getByRole("button", { name: "Servers" }).click();
    await page.locator(".sidebar").getByRole("button", { name: "Friends" }).click();
    await expect
      .poll(() => me.player.profile)
      .toMatchObject({ status: "Mining", achievements: ["friend1", "kill1"] });
  }
  await button(page, "Edit profile").click();
  await screenshot(page, "profile-editor");
  await page.keyboard.press("Escape");

  await button(page, "Friends leaderboard").click();
  const rows = async () =>
    (await page.locator(".leaderboard-row").allInnerTexts()).map((row) => row.replace(/\s+/g, " "));
  await expect.poll(rows).toEqual(["1 Alex 10 4 2.50 2 2 h", "2 Steve 3 0 3 0 0 h"]);
  await button(page, "K/D").click();
  expect(await rows()).toEqual(["1 Steve 3 0 3 0 0 h", "2 Alex 10 4 2.50 2 2 h"]);
  await screenshot(page, "leaderboard");
  expect(saves()).toBe(2);
  await page.keyboard.press("Escape");

  // The end of a game reads the instances again, but their time alone does not send the figures.
  await game.playToEnd(me.launcher);
  await page.waitForTimeout(1000);
  expect(saves()).toBe(2);
  // A friend fewer does, with that time.
  me.launcher.answerDialog(true);
  await openChat(page, "Alex");
  await button(page, "Remove friend").click();
  await expect.poll(() => me.player.profile.stats?.friends).toBe(0);
  expect(me.player.profile.stats?.playtimeSecs).toBeGreaterThan(0);
  expect(saves()).toBe(3);
});

test("the home page follows who is playing, and Join starts the fitting instance", async ({ machine }) => {
  const community = new Community(machine);
  const game = addPlayable(machine);
  const me = await community.join("Player");
  community.friendOf(me.player, "Idle");
  const alex = community.friendOf(me.player, "Alex", null);
  const page = await openPage(me, "Home");
  const names = () => page.locator(".home-friends .friend-lines > b").allTextContents();
  await expect.poll(names).toEqual(["Idle"]);

  alex.setPresence({ state: "playing", server: { not: "text" } });
  await page.getByText("Minecraft · in game").waitFor();
  alex.setPresence(PLAYING);
  await page.getByText("1 friend playing").waitFor();
  await page.getByText(`Playing on ${PLAYING.server}`).waitFor();
  expect(await names()).toEqual(["Alex", "Idle"]);
  await page.locator(".home-friends").scrollIntoViewIfNeeded();
  await screenshot(page, "home-friends");
  await button(page, "Join").click();
  expect((await game.report()).arguments).toContain(PLAYING.server);
  await me.launcher.invoke("social_logout");
  await page.getByText("Add friends and play together.").waitFor();
});

test("without a server the page says so and asks nobody", async ({ machine, launcher }) => {
  await launcher.invoke("add_offline_account", { name: "Steve" });
  const page = await openPage({ machine, launcher }, "Friends");
  await page.getByText("This needs a Quelmar server").waitFor();
  expect(await page.locator(".toast, [role=alert]").count()).toBe(0);
  expect(machine.stderr).not.toMatch(/social(:| sign-in)/);
});

test("in Czech the friends, the chat, the party and the feed fit both window sizes", async ({ machine }) => {
  const community = new Community(machine);
  const me = await community.join("Steve", { settings: { language: "cs" } });
  const alex = community.friendOf(me.player, "Alex", PLAYING);
  community.friendOf(me.player, "Idle");
  community.server.parties.invite(me.player, alex);
  community.server.parties.accept(alex);
  community.server.friends.send(alex, me.player, { body: "Ahoj, jdeš hrát?" });
  const page = await openPage(me, "Přátelé");

  async function inspect(name: string, landmark: string, within?: string) {
    await page.locator(landmark).first().waitFor();
    for (const size of [SMALLEST_WINDOW, { width: 1180, height: 720 }]) {
      await page.setViewportSize(size);
      await page.locator(landmark).first().scrollIntoViewIfNeeded();
      await screenshot(page, `${name}-cs-${size.width}`);
      expect.soft(await layoutFaults(page, within), name).toEqual([]);
    }
  }

  await inspect("friends", "text=Party · 2");
  await openChat(page, "Alex");
  await inspect("friends-chat", "text=Ahoj, jdeš hrát?");
  await page.locator(".sidebar").getByRole("button", { name: "Domů" }).click();
  await inspect("home-friends", `.home-friends :text("${PLAYING.server}")`, ".home-friends");
  await page.locator(".sidebar").getByRole("button", { name: "Klipy" }).click();
  await page.getByText("Feed", { exact: true }).click();
  await inspect("feed", "text=Zatím tu nic není");
});

test.for(["cs", "en"] as const)(
  "a friend's figures are labelled in the form of their numbers: %s",
  async (language, { machine }) => {
    const community = new Community(machine);
    const me = await community.join("Steve", { settings: { language } });
    const alex = community.friendOf(me.player, "Alex");
    const pvp = { kills: 1, deaths: 2, bestCombo: 0, hits: 3 };
    alex.profile = { stats: { playtimeSecs: 0, instances: 1, clips: 3, friends: 5, pvp } };
    const page = await openPage(me, language === "cs" ? "Přátelé" : "Friends");
    await openChat(page, "Alex");
    await page.locator(".chat-head .friend-tile-main").click();
    const figures = () =>
      page
        .locator(".profile-figures > div")
        .evaluateAll((tiles) =>
          tiles.map((tile) => [...tile.children].map((part) => part.textContent).join(" ")),
        );
    const expected = {
      cs: ["0 h ve hře", "1 instance", "3 klipy", "5 přátel", "1 kill", "2 smrti", "0,50 K/D", "0 nej combo"],
      en: [
        "0 h played",
        "1 instance",
        "3 clips",
        "5 friends",
        "1 kill",
        "2 deaths",
        "0.50 K/D",
        "0 best combo",
      ],
    };
    await expect.poll(figures).toEqual(expected[language]);
  },
);
