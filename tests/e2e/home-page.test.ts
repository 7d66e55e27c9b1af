import type { Page } from "playwright-core";
import { serveFaces } from "../stand-ins/faces";
import { gameServer } from "../stand-ins/game-server";
import { serveVersionArt } from "../stand-ins/launcher-content";
import { Modrinth } from "../stand-ins/modrinth";
import { Tessarin } from "../stand-ins/tessarin";
import {
  expect,
  gate,
  layoutFaults,
  SMALLEST_WINDOW,
  screenshot,
  test,
  underMusicPanel,
  untilStarted,
  waitFor,
  windowTest,
} from "./harness";
import { addPlayable, Playable, serveGame } from "./playable";
import { Community } from "./social/community";

const button = (page: Page, name: string | RegExp) => page.getByRole("button", { name, exact: true });

test("the first PLAY sets up the chosen version, shows its log, stops it and counts the time", async ({
  machine,
  home,
  standIns,
}) => {
  addPlayable(machine);
  serveGame(standIns, "26.2");
  serveVersionArt(standIns);
  Modrinth.on(standIns).add("fabric-api");
  const assets = gate();
  standIns.host("resources.download.minecraft.net").fault({ until: assets.until });
  const launcher = await machine.start({ settings: { ramMb: 256, ui: { homeVersion: "1.0" } } });
  const page = await launcher.open();

  await page.getByRole("heading", { name: "26.3 Fabric" }).waitFor();
  expect(await button(page, "The instance is created on first launch").isDisabled()).toBe(true);
  await button(page, "26.2 Fabric Chaos Cubed").click();
  await button(page, "PLAY").click({ modifiers: ["Shift"] });
  await screenshot(page, "home");
  expect(home.list("instances")).toEqual(["survival"]);

  await button(page, "PLAY").click();
  await page.locator(".home-hero").getByText("Downloading game assets").waitFor();
  expect(await button(page, "STARTING").isDisabled()).toBe(true);
  await screenshot(page, "home-installing");
  assets.open();

  const logs = await launcher.open("logs");
  await logs.getByText("Sound engine started").waitFor();
  const game = new Playable(home, (await launcher.invoke("running_games"))[0]);
  expect(game.record()).toMatchObject({ name: "Quelmar 26.2", group: "Quelmar", loader: "fabric" });
  expect(home.list(game.path("mods"))).toEqual(["fabric-api-1.0.0.jar"]);
  expect(await page.locator(".icard").allInnerTexts()).toEqual([expect.stringContaining("Survival")]);

  await page.waitForTimeout(1000);
  home.write(game.path("saves/My base/level.dat"), "level");
  await button(page, "STOP").click();
  await button(page, "Continue: My base").waitFor();
  expect(game.record().playtimeSecs).toBeGreaterThan(0);
  await screenshot(page, "home-played");
  await button(page, "Continue: My base").click();
  await expect.poll(async () => (await game.report()).arguments.at(-1)).toBe("My base");
  expect(standIns.host("launchercontent.mojang.com").requestsTo("/v2/javaPatchNotes.json")).toHaveLength(1);
});

test("a featured server falls back, asks once for the instance and hides from streams", async ({
  machine,
  home,
}) => {
  addPlayable(machine, { id: "other", name: "Other", lastPlayed: 2 });
  const game = addPlayable(machine, { id: "fitting", name: "Fitting", mcVersion: "1.21.11", script: [] });
  const fallback = await gameServer({ players: { online: 7, max: 50 } });
  const launcher = await machine.start({
    installation: {
      gameServer: "127.0.0.1:1",
      gameServerFallback: fallback.address,
      secondGameServer: "127.0.0.1:2",
    },
    settings: { streamerMode: true, quickServers: { quelmarsmp: "deleted" } },
  });
  const page = await launcher.open();
  await button(page, /Brevant •••••• offline/).waitFor();
  const featured = button(page, /Quelmar SMP •••••• ● \d+ ms · 7\/50/);
  await featured.scrollIntoViewIfNeeded();
  await screenshot(page, "home-grid");
  await featured.click();

  const first = page.getByRole("dialog").locator(".row").first();
  expect(await first.innerText()).toMatch(/Fitting[\s\S]*Recommended/);
  await screenshot(page, "home-quick-join");
  await first.click();
  expect((await game.report()).arguments.at(-1)).toBe("127.0.0.1:1");
  expect(home.json("settings.json").quickServers).toEqual({ quelmarsmp: "fitting" });

  await launcher.event("game-exit");
  await featured.click();
  await waitFor("a second game", () => launcher.events("game-start").length === 2);
});

test("the log window keeps a tab for each game, and filters, colours and copies its lines", async ({
  machine,
  home,
  launcher,
}) => {
  const lines = ["[main/WARN] low memory", "forewarned", "java.lang.Exception"];
  const first = addPlayable(machine, { script: [{ print: lines.join("\n") }, "stay"] });
  await first.play(launcher);
  await launcher.event("game-log", ({ line }) => line === lines[2]);
  const page = await launcher.open("logs");
  const shown = (selector = "div") => page.locator(`.logbox-block > ${selector}`).allTextContents();
  await expect.poll(shown).toEqual(lines);
  expect([await shown(".warn"), await shown(".err")]).toEqual([[lines[0]], [lines[2]]]);

  const second = addPlayable(machine, { id: "second", name: "Second", script: [{ flood: 50_000 }] });
  await second.playToEnd(launcher);
  await page.getByRole("tab", { name: "Second", selected: true }).waitFor();
  await expect.poll(async () => (await shown()).at(-1)).toMatch(/number 50000$/);
  expect((await shown()).length).toBeLessThanOrEqual(3001);
  await expect
    .poll(() => page.getByRole("log").evaluate((box) => box.scrollHeight - box.scrollTop - box.clientHeight))
    .toBeLessThan(2);
  expect(await page.locator(".dot.live").count()).toBe(1);

  await page.getByRole("tab", { name: "Survival" }).click();
  await screenshot(page, "logs");
  await page.getByPlaceholder("Filter…").fill("EXCEPTION");
  await expect.poll(shown).toEqual([lines[2]]);
  await button(page, "Copy").click();
  expect(await page.evaluate("navigator.clipboard.readText()")).toBe(lines.join("\n"));
  await button(page, "Logs folder").click();
  await expect.poll(() => home.opened()).toEqual([first.path("logs")]);
});

test("the log window opens on the games already running, and a new run clears its tab and takes the view", async ({
  machine,
}) => {
  const survival = addPlayable(machine, { script: [{ print: "Survival up" }, "stay"] });
  const creative = addPlayable(machine, {
    id: "creative",
    name: "Creative",
    script: [{ print: "Creative up" }, "stay"],
  });
  const launcher = await machine.start();
  await survival.play(launcher);
  await creative.play(launcher);
  await launcher.event("game-log", ({ line }) => line === "Creative up");

  await launcher.invoke("open_logs_window");
  const page = await launcher.open("logs");
  const shown = () => page.locator(".logbox-block > div").allTextContents();
  const selected = () => page.getByRole("tab", { selected: true }).textContent();
  const names: Record<string, string> = { survival: "Survival", creative: "Creative" };
  const running = await launcher.invoke<string[]>("running_games");
  await expect.poll(() => page.getByRole("tab").allTextContents()).toEqual(running.map((id) => names[id]));
  await expect.poll(selected).toBe(names[running[0]]);
  await page.getByRole("tab", { name: "Survival" }).click();
  await expect.poll(shown).toEqual(["Survival up"]);
  await page.getByRole("tab", { name: "Creative" }).click();
  await expect.poll(shown).toEqual(["Creative up"]);

  await page.getByRole("tab", { name: "Survival" }).click();
  await creative.end(launcher);
  creative.script([{ print: "Creative again" }, "stay"]);
  await creative.play(launcher);
  await expect.poll(selected).toBe("Creative");
  await expect.poll(shown).toEqual(["Creative again"]);

  await creative.end(launcher);
  await survival.end(launcher);
});

test("the log window switches its language with the launcher's", async ({ machine }) => {
  const launcher = await machine.start({ settings: { language: "cs" } });
  const main = await untilStarted(await launcher.open());
  await launcher.invoke("open_logs_window");
  const logs = await launcher.open("logs");
  const texts = () => logs.locator("body").innerText();
  await logs.getByPlaceholder("Filtrovat…").waitFor();
  expect(await texts()).toMatch(/Logy[\s\S]*Log se objeví, až spustíš hru\.[\s\S]*Sledovat/);

  await main.locator(".sidebar").getByRole("button", { name: "Nastavení" }).click();
  await button(main, "English").click();
  await logs.getByPlaceholder("Filter…").waitFor();
  expect(await texts()).toMatch(/Logs[\s\S]*Logs show up once a game starts\.[\s\S]*Follow/);
  expect(await logs.getByRole("button", { name: "Minimize" }).count()).toBe(1);
  await screenshot(logs, "logs-switched-en");

  await button(main, "Čeština").click();
  await logs.getByPlaceholder("Filtrovat…").waitFor();
  expect(await texts()).toContain("Sledovat");
});

windowTest("PLAY, the log window and STOP work in the real window", async ({ machine, standIns }) => {
  serveVersionArt(standIns);
  const script = [{ sleep: 1000 }, { event: "Sound engine started" }, "stay" as const];
  const game = addPlayable(machine, {
    name: "Quelmar 26.3",
    group: "Quelmar",
    loader: "fabric",
    mcVersion: "26.3",
    script,
  });
  const window = await machine.startWindow({ settings: { onLaunch: "keep", language: "cs" } });
  await window.waitFor("return document.querySelector('.play2') && !document.querySelector('.start-screen')");
  await window.screenshot("home-real");

  await window.click(".play2");
  await window.waitForText("ZASTAVIT");
  await waitFor("the game's line", async () => (await window.invoke("game_logs", { id: game.id })).length);
  const desktop = await machine.desktop();
  const logs = await desktop.window("Quelmar — Logs");
  // Only the main window can be scripted. This is the folder button, which works once the game has its tab.
  await waitFor("the log window to answer a click", async () => {
    await desktop.xdotool("mousemove", "--window", logs, 890, 110, "click", 1, "sleep", 0.5);
    return machine.home.opened().includes(game.path("logs"));
  });
  await desktop.screenshot("logs-real");

  await window.waitFor("return !document.querySelector('.launch-card')");
  await window.click(".play2");
  await window.waitForText("HRÁT");
  expect(game.record().playtimeSecs).toBeGreaterThan(0);
});

test("the home page fits both window sizes in Czech, and the pages end clear of the music player", async ({
  machine,
  home,
}) => {
  await Tessarin.start(home);
  const launcher = await machine.start({ settings: { language: "cs" } });
  await launcher.invoke("tessarin_connect");
  const page = await untilStarted(await launcher.open("main", { viewport: { width: 1180, height: 720 } }));
  // Playing, the player is at its tallest.
  await page.locator(".music-panel .music-tabs").waitFor();
  const scrollToEnd = () => page.locator(".page").evaluate((it) => it.scrollTo(0, it.scrollHeight));

  expect(await layoutFaults(page)).toEqual([]);
  expect(await underMusicPanel(page, ".home-hero")).toEqual([]);
  // Narrow windows give the version cards one size.
  const versionCards = async (width: number) => {
    await page.setViewportSize({ width, height: 720 });
    return page
      .locator(".home-version:not(.more)")
      .evaluateAll((cards: HTMLElement[]) => [
        ...new Set(cards.map((card) => `${card.offsetWidth}×${card.offsetHeight}`)),
      ]);
  };
  expect(await versionCards(768)).not.toContain("170×104");
  expect(await versionCards(767)).toEqual(["170×104"]);
  await screenshot(page, "home-cs-767");
  await page.setViewportSize(SMALLEST_WINDOW);
  await screenshot(page, "home-cs-480");
  expect(await layoutFaults(page)).toEqual([]);
  for (const name of ["Domů", "Instance", "Servery", "Přátelé"]) {
    await page.locator(".sidebar").getByRole("button", { name, exact: true }).click();
    await page.locator(".page :is(h1, h2)").first().waitFor();
    await scrollToEnd();
    expect.soft(await underMusicPanel(page), name).toEqual([]);
  }
});

test.for([
  {
    language: "cs",
    instances: ["Instance", "3 instance · klikni pro detail, ▶ pro spuštění"],
    chips: ["My base", "Ještě nehráno"],
    played: /před \d+ min/,
  },
  {
    language: "en",
    instances: ["Instances", "3 instances · click for details, ▶ to play"],
    chips: ["My base", "Not played yet"],
    played: /\d+ min ago/,
  },
])(
  "only an instance never played says so, on the home page and the instances page: $language",
  async (expected, { machine, home }) => {
    const aMinuteAgo = Math.floor(Date.now() / 1000) - 90;
    const visited = addPlayable(machine, { id: "visited", name: "Visited", lastPlayed: aMinuteAgo });
    home.write(visited.path("saves/My base/level.dat"), "level");
    // A game that crashed, or was left from its menu, leaves no place behind.
    addPlayable(machine, { id: "crashed", name: "Crashed", lastPlayed: aMinuteAgo });
    addPlayable(machine, { id: "fresh", name: "Fresh" });
    const page = await untilStarted(
      await (await machine.start({ settings: { language: expected.language } })).open(),
    );
    const chips = () =>
      Promise.all(
        ["Visited", "Crashed", "Fresh"].map((name) =>
          page.locator(".icard", { hasText: name }).locator(".icard-place").allInnerTexts(),
        ),
      );
    const [visitedChip, freshChip] = expected.chips;
    const [sidebar, heading] = expected.instances;
    for (const where of ["home", "instances"]) {
      if (where === "instances") {
        await page.locator(".sidebar").getByRole("button", { name: sidebar, exact: true }).click();
        await page.getByText(heading, { exact: true }).waitFor();
      }
      await expect.poll(chips, { message: where }).toEqual([[visitedChip], [], [freshChip]]);
      expect(await page.locator(".icard", { hasText: "Crashed" }).innerText()).toMatch(expected.played);
    }
  },
);

test.for([
  { language: "cs", pill: ["5 kamarádů hraje", "2 kamarádi hrají", "1 kamarád hraje"] },
  { language: "en", pill: ["5 friends playing", "2 friends playing", "1 friend playing"] },
])("the friends pill counts who is playing: $language", async ({ language, pill }, { machine }) => {
  const community = new Community(machine);
  const me = await community.join("Steve", { settings: { language } });
  const playing = { state: "playing", instance: "SMP", mc: "1.21.4", loader: "fabric" };
  const friends = ["Alex", "Bea", "Cyril", "Dana", "Emil"].map((name) =>
    community.friendOf(me.player, name, playing),
  );
  serveFaces(machine.standIns);
  const page = await untilStarted(await me.launcher.open());
  const shown = () => page.locator(".home-friends-pill").innerText();
  await expect.poll(shown).toBe(pill[0]);
  for (const friend of friends.slice(2)) friend.setPresence({ state: "online" });
  await expect.poll(shown).toBe(pill[1]);
  friends[1].setPresence({ state: "online" });
  await expect.poll(shown).toBe(pill[2]);
});
