import { randomBytes } from "node:crypto";
import { mkdirSync, rmSync } from "node:fs";
import type { Page } from "playwright-core";
import { sha1, zip } from "../stand-ins/fixtures";
import { Modrinth } from "../stand-ins/modrinth";
import {
  expect,
  gate,
  type Home,
  layoutFaults,
  SMALLEST_WINDOW,
  screenshot,
  test,
  untilStarted,
  waitFor,
} from "./harness";
import { addPlayable } from "./playable";
import { Community } from "./social/community";
import { openPage } from "./social/pages";

const navLabels = (page: Page) =>
  page.locator(".navbtn").evaluateAll((buttons) => buttons.map((it) => it.ariaLabel));
const currentPage = (page: Page) => page.locator(".navbtn[aria-current]").getAttribute("aria-label");
const sidebarButton = (page: Page, name: string) =>
  page.locator(".sidebar").getByRole("button", { name, exact: true });

function addInstances(home: Home, count: number) {
  for (let n = 1; n <= count; n++) {
    const instance = {
      id: `pack-${n}`,
      name: `Údolí ${n}`,
      mcVersion: "1.21.4",
      loader: "neoforge",
      created: n,
    };
    home.write(`instances/${instance.id}/instance.json`, instance);
  }
}

test("Ctrl+K finds pages and instances without regard to accents, and the history follows", async ({
  machine,
  home,
}) => {
  addInstances(home, 6);
  const page = await untilStarted(await (await machine.start({ settings: { language: "cs" } })).open());
  const rows = page.getByRole("option");
  await page.keyboard.press("Control+k");
  await expect.poll(() => rows.count()).toBe(5 + 12);
  await screenshot(page, "search");
  await page.keyboard.type("udoli 3");
  expect(await rows.first().innerText()).toMatch(/Údolí 3\s+Neoforge 1\.21\.4/);
  await page.keyboard.press("Escape");

  await page.keyboard.press("Control+k");
  await page.keyboard.type("prat");
  await page.keyboard.press("Enter");
  expect(await currentPage(page)).toBe("Přátelé");
  await page.getByRole("button", { name: "Zpět" }).click();
  expect(await currentPage(page)).toBe("Domů");
  expect(await page.getByRole("button", { name: "Zpět" }).isDisabled()).toBe(true);
  await page.getByRole("button", { name: "Vpřed" }).click();
  expect(await currentPage(page)).toBe("Přátelé");

  // A section of the settings is scrolled to the top.
  await page.keyboard.press("Control+k");
  await page.keyboard.type("pamet");
  await page.keyboard.press("Enter");
  const heading = page.locator("#set-performance");
  await expect.poll(async () => Math.round((await heading.boundingBox())?.y ?? -1)).toBeLessThan(120);
  await expect.poll(() => page.locator(".settings-nav [aria-current=true]").innerText()).toBe("Výkon");
});

test("Shift+Enter starts an instance, and a failed start takes its card away and is kept in the bell", async ({
  machine,
  home,
}) => {
  addInstances(home, 1);
  const page = await untilStarted(await (await machine.start()).open());
  await page.keyboard.press("Control+k");
  await page.keyboard.press("Shift+Enter");
  await page.locator(".toast.error", { hasText: "Add an account first" }).waitFor();
  expect(await page.locator(".launch-card").count()).toBe(0);

  const bell = page.getByRole("button", { name: "Notifications" });
  await bell.getByText("1", { exact: true }).waitFor();
  for (let start = 2; start <= 12; start++) {
    await page.keyboard.press("Control+k");
    await page.keyboard.press("Shift+Enter");
    // While the card lies on top, the keys are its own.
    await page.locator(".launch-card").waitFor({ state: "detached" });
  }
  await bell.getByText("9+").waitFor();
  await bell.click();
  await page.locator(".notifications li.error", { hasText: "Add an account first" }).nth(11).waitFor();
  await screenshot(page, "notifications");
  expect(await bell.locator(".count-badge").count()).toBe(0);
});

test("the launch card follows a start from a shortcut to the running game", async ({ machine, standIns }) => {
  addPlayable(machine, { id: "survival", name: "Survival" });
  const ui = { shortcuts: [{ kind: "instance", id: "survival" }] };
  const launcher = await machine.start({ settings: { ui, onLaunch: "keep", logWindowOnLaunch: false } });
  const page = await untilStarted(await launcher.open());
  const card = page.locator(".launch-card");
  const shown = card
    .getByText("Survival")
    .waitFor()
    .then(() => screenshot(page, "launch-card"));
  standIns.host("piston-meta.mojang.com").fault({ until: shown });

  // It shows only briefly, so the page watches for it itself.
  const started = page.waitForFunction(() => document.body.textContent?.includes("Game started!"));
  await sidebarButton(page, "Survival").dblclick();
  await started;
  await card.waitFor({ state: "detached" });
  expect(await launcher.invoke("running_games")).toEqual(["survival"]);
});

test("a server's shortcut joins with the first instance when its own is gone, as its card does", async ({
  machine,
  home,
}) => {
  const game = addPlayable(machine);
  const address = "127.0.0.1:25599";
  home.write("servers.json", [{ id: "1", name: "Old SMP", address, instance: "deleted" }]);
  const ui = { shortcuts: [{ kind: "server", id: "1" }] };
  const launcher = await machine.start({ settings: { ui, onLaunch: "keep", logWindowOnLaunch: false } });
  const page = await untilStarted(await launcher.open());
  await sidebarButton(page, "Old SMP").click();
  expect((await game.report()).arguments).toContain(address);
  expect(await page.locator(".toast.error").count()).toBe(0);
});

test("the sidebar follows the player's order, hidden pages, shortcuts and the window's width", async ({
  machine,
  home,
}) => {
  addInstances(home, 1);
  const shortcuts = [
    { kind: "instance", id: "pack-1" },
    { kind: "instance", id: "deleted" },
    { kind: "server", id: "removed" },
  ];
  const ui = {
    navOrder: ["clips"],
    navHidden: ["instances", "browse", "servers"],
    startPage: "clips",
    shortcuts,
  };
  const page = await untilStarted(await (await machine.start({ settings: { ui } })).open());
  const labels = await navLabels(page);
  expect(labels.slice(0, 5)).toEqual(["Search", "Home", "Clips", "Recording", "Friends"]);
  expect(labels.slice(-2)).toEqual(["Settings", "Údolí 1"]);
  expect(await page.locator(".nav-heading").allTextContents()).not.toContain("Play");
  expect(await currentPage(page)).toBe("Clips");

  await page.setViewportSize({ width: 899, height: 720 });
  await page.locator(".sidebar.narrow").waitFor();
  await page.setViewportSize({ width: 900, height: 720 });
  await page.locator(".sidebar.wide").waitFor();
});

test("selects work by keyboard, and Escape closes only the topmost layer", async ({ machine, home }) => {
  addInstances(home, 10);
  const launcher = await machine.start();
  const page = await untilStarted(await launcher.open());
  await sidebarButton(page, "Settings").click();

  // A player reads the list before choosing from it, and presses again when a page that was still settling took
  // the first press.
  const list = page.getByRole("listbox");
  await waitFor("the start page's list", async () => {
    if (!(await list.isVisible())) await page.getByRole("combobox", { name: "Start page" }).press("Enter");
    return list.waitFor({ timeout: 2000 }).then(
      () => true,
      () => false,
    );
  });
  for (const key of ["s", "ArrowDown", "Enter"]) await page.keyboard.press(key);
  await list.waitFor({ state: "detached" });
  // Eleven options: the list gets a search field.
  await page.getByRole("combobox", { name: "Sidebar shortcuts" }).press("ArrowDown");
  await list.waitFor();
  await page.keyboard.type("lí 7");
  await page.keyboard.press("Enter");
  await expect
    .poll(async () => (await launcher.invoke("get_settings")).ui)
    .toMatchObject({ startPage: "friends", shortcuts: [{ kind: "instance", id: "pack-7" }] });

  await sidebarButton(page, "Notifications").click();
  await page.keyboard.press("Control+k");
  await page.keyboard.press("Tab");
  expect(await page.locator(".palette :focus").count()).toBe(1);
  await page.keyboard.press("Escape");
  expect([await page.locator(".palette").count(), await page.locator(".notifications").count()]).toEqual([
    0, 1,
  ]);
  await page.keyboard.press("Escape");
  expect(await page.locator(".notifications").count()).toBe(0);
});

test("a download is paused, resumed, cancelled and cleared from its pill", async ({ launcher, standIns }) => {
  const modrinth = Modrinth.on(standIns);
  const large = randomBytes(2_000_000);
  const downloads = [standIns.serve("https://cdn.modrinth.com/large.jar", large)];
  const files = [
    { path: "mods/large.jar", downloads, fileSize: large.length, hashes: { sha1: sha1(large) } },
  ];
  const content = zip({
    "modrinth.index.json": { name: "Skies", dependencies: { minecraft: "1.21.4" }, files },
  });
  modrinth.add("skies", { type: "modpack", versions: [{ fileName: "skies.mrpack", content }] });
  modrinth.cdn.fault({ bytesPerSecond: 10_000 });
  const page = await untilStarted(await launcher.open("main", { viewport: SMALLEST_WINDOW }));
  const pill = page.locator(".downloads-pill");
  const press = (name: string) => page.locator(".downloads").getByRole("button", { name }).click();
  const status = () => expect.poll(() => page.locator(".download-status").innerText());

  // A page that fits the smallest window, under the pop-over.
  await sidebarButton(page, "Settings").click();
  await launcher.invoke("download_modpack", { source: "modrinth", project: "skies", name: "Skies" });
  await pill.click();
  await status().toMatch(/B \/ 1\.9 MB/);
  expect(await pill.innerText()).toMatch(/\d+%/);
  await press("Pause");
  await status().toMatch(/^Paused · \d+%$/);
  await screenshot(page, "downloads-small");
  expect(await layoutFaults(page)).toEqual([]);
  await press("Resume");
  await status().toContain("/ 1.9 MB");
  await press("Cancel");
  await status().toBe("Canceled");
  await press("Clear finished");
  await pill.waitFor({ state: "detached" });
});

test("a dialog keeps the keyboard to itself, and Escape closes only the picker above it", async ({
  launcher,
}) => {
  const page = await untilStarted(await launcher.open());
  await sidebarButton(page, "Instances").click();
  await page.getByRole("button", { name: "New instance" }).first().press("Enter");
  const dialogs = page.getByRole("dialog");
  const opener = dialogs.locator("button:has(.ico)").first();
  await opener.press("Enter");
  const picker = page.getByRole("dialog", { name: "Instance icon" });
  await screenshot(page, "icon-picker");
  expect((await layoutFaults(page)).filter((fault) => fault.startsWith("unnamed"))).toEqual([]);
  await page.keyboard.press("Shift+Tab");
  await page.keyboard.press("Tab");
  expect(await picker.locator(":focus").getAttribute("aria-label")).toBe("Close");
  await page.keyboard.press("Escape");
  expect([await picker.count(), await dialogs.count()]).toEqual([0, 1]);

  // The focus is back on the button that opened it.
  await page.keyboard.press("Enter");
  for (const name of ["heart", "Colour", "#3b82f6", "Apply"])
    await picker.getByRole("button", { name }).first().click();
  expect(await opener.locator(".ico.tinted .mc-icon").count()).toBe(1);
});

test("the window can be moved and closed while the first-start guide covers it", async ({ machine }) => {
  const launcher = await machine.start({ settings: { onboarded: false } });
  const page = await untilStarted(await launcher.open("main", { viewport: SMALLEST_WINDOW }));
  await page.getByRole("dialog", { name: "Setup guide" }).waitFor();
  await page.mouse.click(200, 20);
  await expect.poll(() => launcher.windows.main?.dragCount).toBe(1);
  await page.locator(".titlebar").getByRole("button", { name: "Close" }).click();
  await expect.poll(() => launcher.windows.main?.visible).toBeFalsy();
});

/** What the player sees at the middle of the element: the layer that lies on top there. */
const seenOver = (page: Page, selector: string) =>
  page
    .locator(selector)
    .first()
    .evaluate((element) => {
      const { x, y, width, height } = element.getBoundingClientRect();
      const seen = document.elementFromPoint(x + width / 2, y + height / 2);
      return seen?.closest(".toast, .party-prompt, .music-panel, .overlay")?.className;
    });

test("the first-start guide lies over the search palette and a crash, which Escape leaves, and its own messages over it", async ({
  machine,
  home,
}) => {
  const game = addPlayable(machine, { script: [{ print: "Loading" }, { exit: 1 }] });
  const launcher = await machine.start({ settings: { onboarded: false } });
  const page = await untilStarted(await launcher.open());
  await page.getByRole("dialog", { name: "Setup guide" }).waitFor();

  await page.keyboard.press("Control+k");
  await page.locator(".palette").waitFor();
  expect(await seenOver(page, ".palette")).toBe("overlay guide-backdrop");
  expect(await page.evaluate(() => Boolean(document.activeElement?.closest(".guide")))).toBe(true);
  await screenshot(page, "guide-over-search");
  await page.keyboard.press("Escape");

  await game.playToEnd(launcher);
  await page.locator(".crash-dialog").waitFor();
  expect(await seenOver(page, ".crash-dialog")).toBe("overlay guide-backdrop");
  // The guide on top takes the key, and it stays.
  await page.keyboard.press("Escape");

  rmSync(home.path("settings.json"));
  mkdirSync(home.path("settings.json/in-the-way"), { recursive: true });
  await page.locator(".guide").getByRole("button", { name: "Čeština" }).click();
  await page.locator(".toast.error").waitFor();
  expect(await seenOver(page, ".toast.error")).toMatch(/^toast error/);
  expect(await page.locator(".crash-dialog").count()).toBe(1);
  await screenshot(page, "guide-over-crash");
});

test("the music player lies over the search palette, the launch card over prompts and toasts, and a crash under toasts", async ({
  machine,
  standIns,
}) => {
  addPlayable(machine, { script: [{ print: "Loading" }, { exit: 1 }] });
  const community = new Community(machine);
  const me = await community.join("Player");
  const page = await untilStarted(await me.launcher.open());
  await page.locator(".music-panel").waitFor();
  await page.keyboard.press("Control+k");
  await page.locator(".palette").waitFor();
  expect(await seenOver(page, ".music-panel")).toMatch(/^music-panel/);
  await screenshot(page, "player-over-search");
  await page.keyboard.press("Escape");

  /** A prompt and a toast of their own in the corner, and what is seen over each of them. */
  const knock = async (name: string) => {
    const friend = community.server.players.add(name, "pw");
    me.player.push({ type: "party-invite", from: friend.ref, party: { id: name } });
    me.player.push({ type: "friend-request", from: friend.ref });
    const [prompt, toast] = [`.party-prompt:has-text("${name}")`, `.toast:has-text("${name} sent")`];
    await page.locator(toast).waitFor();
    await page.locator(prompt).waitFor();
    return [await seenOver(page, prompt), await seenOver(page, toast)];
  };
  expect(await knock("Al")).toEqual(["party-prompt", "toast info"]);
  // The toasts share the prompts' corner and stand above them.
  const toastsOverPrompts = () =>
    page.evaluate(() => {
      const prompts = document.querySelector(".party-prompts")?.getBoundingClientRect();
      const toasts = [...document.querySelectorAll(".toast")].map((toast) => toast.getBoundingClientRect());
      return toasts.length > 0 && toasts.every((toast) => prompts && toast.bottom <= prompts.top + 1);
    });
  await expect.poll(toastsOverPrompts).toBe(true);

  const held = gate();
  standIns.host("piston-meta.mojang.com").fault({ until: held.until });
  await page.keyboard.press("Control+k");
  await page.keyboard.press("Shift+Enter");
  await page.locator(".launch-card").waitFor();
  expect(await knock("Bea")).toEqual(["overlay launch-backdrop", "overlay launch-backdrop"]);
  await screenshot(page, "launch-over-prompts");
  held.open();
  await page.locator(".crash-dialog").waitFor();
  await page.locator(".launch-card").waitFor({ state: "detached" });
  // Toasts rise over a crash, whose own messages ("Log copied") must be read.
  expect(await knock("Cy")).toEqual(["overlay crash-backdrop", "toast info"]);
  await screenshot(page, "crash-over-prompts");
});

test("the launch card keeps the keyboard over a dialog and a crash that opens under it, and hands it back", async ({
  machine,
  standIns,
}) => {
  const running = addPlayable(machine, {
    id: "alpha",
    name: "Alpha",
    script: [{ print: "Loading" }, "stay"],
  });
  addPlayable(machine, { id: "beta", name: "Beta", mcVersion: "1.21.3" });
  addPlayable(machine, { id: "gamma", name: "Gamma", mcVersion: "1.21.1" });
  const launcher = await machine.start({ settings: { onLaunch: "keep", logWindowOnLaunch: false } });
  const page = await untilStarted(await launcher.open());
  const focusIn = (selector: string) =>
    page.evaluate((within) => Boolean(document.activeElement?.closest(within)), selector);
  /** Starts an instance from the search palette; its card stays until the returned action. */
  const startHeld = async (name: string) => {
    const held = gate();
    standIns.host("piston-meta.mojang.com").fault({ until: held.until });
    await page.keyboard.press("Control+k");
    await page.keyboard.type(name);
    await page.keyboard.press("Shift+Enter");
    await page.locator(".launch-card").waitFor();
    return held.open;
  };
  /** Where Tab and Shift+Tab lead while the card is on top: only to its own button. */
  const tabsInCard = async () => {
    const seen = [];
    for (const key of ["Tab", "Tab", "Shift+Tab"]) {
      await page.keyboard.press(key);
      seen.push(
        await page.evaluate(
          () => document.activeElement?.closest(".launch-card") && document.activeElement.textContent,
        ),
      );
    }
    return seen;
  };

  await sidebarButton(page, "Instances").click();
  await page.getByRole("button", { name: "New instance" }).first().press("Enter");
  const dialog = page.getByRole("dialog", { name: "New instance" });
  await dialog.waitFor();
  let release = await startHeld("beta");
  expect(await focusIn(".launch-card")).toBe(true);
  expect(await tabsInCard()).toEqual(["Hide", "Hide", "Hide"]);
  await page.keyboard.press("Escape");
  expect(await focusIn(".modal")).toBe(true);
  release();
  await page.keyboard.press("Escape");
  await dialog.waitFor({ state: "detached" });

  await running.play(launcher);
  release = await startHeld("gamma");
  await running.end(launcher, 1);
  await page.locator(".crash-dialog").waitFor();
  // The crash under the card does not take the keys, nor does Tab reach its buttons unseen.
  expect(await focusIn(".launch-card")).toBe(true);
  expect(await tabsInCard()).toEqual(["Hide", "Hide", "Hide"]);
  await page.keyboard.press("Escape");
  expect([await page.locator(".launch-card").count(), await focusIn(".crash-dialog")]).toEqual([0, true]);
  release();
});

test("sounds play until they are switched off", async ({ launcher }) => {
  const prepare = (page: Page) =>
    page.addInitScript(`window.tones = [];
      const start = OscillatorNode.prototype.start;
      OscillatorNode.prototype.start = function (at) { tones.push(this.frequency.value); start.call(this, at); };`);
  const page = await untilStarted(await launcher.open("main", { prepare }));
  const takeTones = () => page.evaluate("tones.splice(0)");
  await sidebarButton(page, "Settings").click();
  expect(await takeTones()).toEqual([2100, 1320]);
  await page.getByRole("button", { name: "Try", exact: true }).press("Enter");
  expect(await takeTones()).toEqual(expect.arrayContaining([523.25, 1046.5]));

  await page.getByLabel("Interface sounds").click();
  await takeTones();
  await sidebarButton(page, "Search").click();
  await page.locator(".palette").waitFor();
  expect(await takeTones()).toEqual([]);
});

test("the page cannot be reloaded, offers its menu only to texts, and logs its own errors", async ({
  launcher,
  home,
}) => {
  const page = await untilStarted(await launcher.open("main"));
  const isTaken = (key: string, ctrlKey = false) =>
    page.evaluate(
      (init) => !window.dispatchEvent(new KeyboardEvent("keydown", { ...init, cancelable: true })),
      { key, ctrlKey },
    );
  expect([
    await isTaken("F5"),
    await isTaken("r", true),
    await isTaken("R", true),
    await isTaken("r"),
  ]).toEqual([true, true, true, false]);

  await sidebarButton(page, "Search").click();
  const offersMenu = (selector: string) =>
    page
      .locator(selector)
      .first()
      .evaluate((target) =>
        target.dispatchEvent(new MouseEvent("contextmenu", { bubbles: true, cancelable: true })),
      );
  expect([
    await offersMenu(".palette input"),
    await offersMenu(".sidebar"),
    await offersMenu(".palette-row"),
  ]).toEqual([true, false, false]);

  await page.evaluate(() => {
    setTimeout(() => {
      throw new Error("broken on purpose");
    });
    Promise.reject(new Error("refused on purpose"));
  });
  await waitFor("the page's errors in the log", () => {
    const log = home.text("launcher.log");
    return /broken on purpose @ .*:\d+/.test(log) && log.includes("unhandled: refused on purpose");
  });
});

test("on Linux an update offers its download page; only a check by hand reports a failure", async ({
  machine,
  standIns,
  home,
}) => {
  const server = standIns.host("api.quelmar.test");
  server.get("/latest.json", { version: "1.0.0", notes: "Faster start" });
  server.down = true;
  const installation = { apiUrl: "https://api.quelmar.test", websiteUrl: "https://quelmar.test" };
  const launcher = await machine.start({ installation, env: { APPIMAGE: "/opt/quelmar.AppImage" } });
  const prepare = (page: Page) =>
    page.addInitScript("Object.defineProperty(navigator, 'userAgent', { value: 'X11; Linux' })");
  const page = await untilStarted(await launcher.open("main", { prepare }));
  await expect.poll(() => home.text("launcher.log")).toContain("update check failed");
  expect(await page.locator(".toast").count()).toBe(0);

  await sidebarButton(page, "Settings").click();
  const check = page.getByRole("button", { name: "Check for updates" });
  await check.click();
  await page.getByText("Update check failed: ").waitFor();
  server.down = false;
  await check.click();
  await page.getByRole("button", { name: "Update 1.0.0" }).click();
  expect(await page.getByRole("dialog").innerText()).toMatch(
    /0\.9\.0 → 1\.0\.0.+new AppImage.+Faster start/s,
  );
  await screenshot(page, "update");
  await page.getByRole("button", { name: "Open download page" }).click();
  await expect.poll(() => home.opened()).toEqual(["https://quelmar.test"]);
});

/**
 * Keeps the store's "progress" handler as `window.sendProgress`, and records in `window.drawn` the first
 * element of every component that React draws again. A component drew when its fiber was reconciled in
 * this commit and did work; React's own developer tools read the same marks.
 */
interface Watched {
  sendProgress: (step: object) => void;
  drawn: (Element | null)[] | null;
}

const WATCH_DRAWING = `
  const door = window.quelmarHost;
  window.quelmarHost = { ...door, listen(event, handler) {
    if (event === "progress") window.sendProgress = handler;
    return door.listen(event, handler);
  } };
  window.drawn = null;
  const PERFORMED_WORK = 1;
  const firstElement = (fiber) => {
    for (let child = fiber.child; child; child = child.child) if (child.stateNode instanceof Element) return child.stateNode;
    return null;
  };
  const visit = (next, previous) => {
    if (previous && next.child === previous.child) return;
    for (let child = next.child; child; child = child.sibling) {
      if (typeof child.type === "function" && child.flags & PERFORMED_WORK) window.drawn?.push(firstElement(child));
      visit(child, child.alternate);
    }
  };
  window.__REACT_DEVTOOLS_GLOBAL_HOOK__ = {
    supportsFiber: true, renderers: new Map(), inject: () => 1, checkDCE() {}, onScheduleFiberRoot() {},
    onCommitFiberUnmount() {}, onPostCommitFiberRoot() {},
    onCommitFiberRoot: (_id, root) => visit(root.current, root.current.alternate),
  };`;

test("a step of a task redraws only what shows it, and the large libraries load on first use", async ({
  launcher,
  home,
  standIns,
}) => {
  addInstances(home, 3);
  Modrinth.on(standIns).add("lithium", { title: "Lithium", body: "## Faster\nNo **lag**." });
  await launcher.invoke("add_offline_account", { name: "Kamzik" });
  const page = await untilStarted(
    await launcher.open("main", { prepare: (page) => page.addInitScript(WATCH_DRAWING) }),
  );
  const drawnFor = (steps: object[]) =>
    page.evaluate(async (steps) => {
      const watched = window as unknown as Watched;
      watched.drawn = [];
      for (const step of steps) {
        watched.sendProgress(step);
        await new Promise(requestAnimationFrame);
      }
      const drawn = watched.drawn.map((element) =>
        element?.closest(".task-progress") ? "progress" : String(element?.className),
      );
      watched.drawn = null;
      return drawn;
    }, steps);
  const step = (task: string, done: number) => ({ task, label: "Moving", done, total: 10 });

  for (const [label, task] of [
    ["Instances", "pack-1"],
    ["Settings", "move-data"],
  ]) {
    await sidebarButton(page, label).click();
    await drawnFor([step(task, 1), step("other", 1)]);
    const drawn = await drawnFor([step(task, 2), step(task, 3)]);
    expect(drawn.length).toBeGreaterThan(0);
    expect(new Set(drawn)).toEqual(new Set(["progress"]));
    expect(await drawnFor([step("other", 2)])).toEqual([]);
  }

  const loaded = () =>
    page.evaluate(() => performance.getEntriesByType("resource").map(({ name }) => name.split("/").pop()));
  expect((await loaded()).join(" ")).not.toMatch(/skinview3d|description/);
  await page.locator(".sidebar").getByRole("button", { name: "Kamzik" }).click();
  await expect.poll(async () => (await loaded()).join(" ")).toMatch(/skinview3d-\w+\.js/);
  expect((await loaded()).join(" ")).not.toMatch(/description/);
  await sidebarButton(page, "Mods").click();
  await page.getByRole("article", { name: "Lithium", exact: true }).click();
  await page.getByRole("heading", { name: "Faster" }).waitFor();
  expect((await loaded()).join(" ")).toMatch(/description-\w+\.js/);
});

test("messages and requests from friends are announced on other pages, with streamer mode's stand-ins", async ({
  machine,
}) => {
  const community = new Community(machine);
  const me = await community.join("Player", { settings: { streamerMode: true } });
  const alex = community.friendOf(me.player, "Alex");
  const page = await openPage(me, "Home");
  const friendsButton = sidebarButton(page, "Friends");
  const send = (kind: string, body: string, meta: object | null = null) =>
    community.server.friends.send(alex, me.player, { kind, body, meta });

  send("world", "Secret base", { world: "w", mc: "1.21.4" });
  await page.locator(".toast", { hasText: "Alex invites you to the world “••••••”" }).waitFor();
  send("text", "x".repeat(100));
  await page.locator(".toast", { hasText: `Alex: ${"x".repeat(80)}` }).waitFor();
  const bea = community.server.players.add("Bea", "pw");
  me.player.push({ type: "friend-request", from: bea.ref });
  await page.locator(".toast", { hasText: "Bea sent you a friend request" }).waitFor();
  await expect.poll(() => friendsButton.locator(".count-badge").innerText()).toBe("3");
  expect(await page.locator("body").innerHTML()).not.toContain("Secret base");

  // The palette finds friends too, without regard to accents.
  community.friendOf(me.player, "Žofie", null);
  await page.keyboard.press("Control+k");
  await page.keyboard.type("zof");
  await expect.poll(() => page.getByRole("option").first().innerText()).toMatch(/Žofie\s+offline/);
  await page.keyboard.press("Enter");
  expect(await currentPage(page)).toBe("Friends");
  expect(await friendsButton.locator(".count-badge").count()).toBe(0);
  await page.locator(".page").getByText("Alex", { exact: true }).first().waitFor();
  const cy = community.server.players.add("Cy", "pw");
  me.player.requests.add(cy);
  me.player.push({ type: "friend-request", from: cy.ref });
  await page.locator(".page").getByText("Cy", { exact: true }).waitFor();
  // The friends page announces it itself, and the sidebar does not again.
  expect(await page.locator(".toast", { hasText: "Cy sent" }).count()).toBe(1);
  expect(await friendsButton.locator(".count-badge").count()).toBe(0);
});
