import { mkdirSync, rmSync } from "node:fs";
import { join } from "node:path";
import type { Page } from "playwright-core";
import { png } from "../stand-ins/fixtures";
import {
  expect,
  LAYOUT_FAULTS_SCRIPT,
  type Launcher,
  layoutFaults,
  SMALLEST_WINDOW,
  screenshot,
  test,
  untilStarted,
  waitFor,
  windowTest,
} from "./harness";

const button = (page: Page, name: string) => page.getByRole("button", { name, exact: true });
const saved = (launcher: Launcher) => expect.poll(() => launcher.invoke("get_settings"));
const styleOf = (page: Page, selector: string, property: string) =>
  page
    .locator(selector)
    .first()
    .evaluate((element, name) => getComputedStyle(element).getPropertyValue(name), property);

async function openSettings(launcher: Launcher, label = "Settings", shown?: Page) {
  const page = await untilStarted(shown ?? (await launcher.open()));
  await page.locator(".sidebar").getByRole("button", { name: label }).click();
  return page;
}

test("the launcher starts in Czech; English changes every text at once and survives a restart", async ({
  machine,
  home,
}) => {
  home.write("settings.json", { onboarded: true });
  const launcher = await machine.start();
  const page = await openSettings(launcher, "Nastavení");
  await button(page, "English").click();
  await page.getByRole("heading", { name: "Settings" }).waitFor();
  expect((await page.locator("body").innerText()).replace("Čeština", "")).not.toMatch(/[áčďéěíňřšťúůýž]/i);
  await saved(launcher).toMatchObject({ language: "en" });

  await launcher.quit();
  await openSettings(await machine.start());
});

windowTest(
  "the real window shows the settings in Czech, then at once in English, large and small",
  async ({ machine }) => {
    const window = await machine.startWindow({ settings: { language: "cs" } });
    await window.waitFor(
      "return document.querySelector('.shell') && !document.querySelector('.start-screen')",
    );
    await window.click('.sidebar .navbtn[aria-label="Nastavení"]');
    await window.waitForText("Vzhled, hra, hudba a účty");
    await window.screenshot("settings-real-cs");
    expect(await window.evaluate(LAYOUT_FAULTS_SCRIPT)).toEqual([]);

    await window.click("//button[.='English']");
    await window.waitForText("Look, game, music and accounts");
    const czech = "return document.body.innerText.replace('Čeština', '').match(/[áčďéěíňřšťúůýž]/i)";
    expect(await window.evaluate(czech)).toBeNull();
    await window.screenshot("settings-real-en");

    const desktop = await machine.desktop();
    await desktop.xdotool("windowsize", "--sync", await desktop.window("Quelmar Client"), 480, 520);
    await waitFor("the narrow sidebar", () =>
      window.evaluate("return document.querySelector('.sidebar.narrow')"),
    );
    await window.screenshot("settings-real-en-small");
    expect(await window.evaluate(LAYOUT_FAULTS_SCRIPT)).toEqual([]);
  },
);

test("themes, shapes, density, scale and the wallpaper change the look at once", async ({
  launcher,
  home,
}) => {
  const page = await openSettings(launcher);
  const themes = [
    ["Quelmar", "#050506", "#e11d38"],
    ["Aurora", "#04080a", "#14b8a6"],
    ["Sakura", "#0a0508", "#ec4899"],
    ["Mono", "#0b0b0c", "#e5e5e5"],
    ["Midnight", "#05070d", "#3b82f6"],
  ];
  for (const [name, background, accent] of themes) {
    await page.locator(".theme-swatch", { hasText: name }).click();
    expect([await styleOf(page, ":root", "--bg"), await styleOf(page, ":root", "--red")]).toEqual([
      background,
      accent,
    ]);
    expect(await page.locator(".theme-swatch[aria-pressed=true]").innerText()).toBe(name);
  }
  expect(await styleOf(page, ":root", "--red-2")).toBe("#3472d8");
  for (const [name, accent, onAccent] of [
    ["White", "#e5e5e5", "#0b0b0b"],
    ["Green", "#22c55e", "#ffffff"],
    ["Blue", "#3b82f6", "#ffffff"],
  ]) {
    await button(page, name).click();
    expect([await styleOf(page, ":root", "--red"), await styleOf(page, ":root", "--on-red")]).toEqual([
      accent,
      onAccent,
    ]);
  }

  await button(page, "Sharp").click();
  expect(await styleOf(page, ".chip", "border-radius")).toBe("3px");
  await button(page, "Round").click();
  expect(await styleOf(page, ".card", "border-radius")).toBe("22px");
  await button(page, "Compact").click();
  expect(await styleOf(page, ".navbtn", "height")).toBe("31px");

  const wallpaper = home.write(
    join(home.root, 'my "world" (1).png'),
    png(64, 64, (x, y) => [x * 4, 120, y * 4, 255]),
  );
  launcher.answerDialog(wallpaper);
  await button(page, "Choose picture").click();
  await expect
    .poll(() => page.locator(".settings-wallpaper img").evaluate((img: HTMLImageElement) => img.naturalWidth))
    .toBe(64);
  expect(await page.evaluate(() => getComputedStyle(document.body, "::before").backgroundImage)).toContain(
    "url(",
  );
  expect(await styleOf(page, ".card", "backdrop-filter")).toBe("blur(12px)");
  await screenshot(page, "settings-wallpaper");
  await page.getByLabel("Animations").click();
  expect(await styleOf(page, ".card", "backdrop-filter")).toBe("none");
  // Reduced effects give the wide sidebar the plain background, over the picture's glass too.
  expect([
    await styleOf(page, ".sidebar.wide", "background-color"),
    await styleOf(page, ".sidebar.wide", "background-image"),
  ]).toEqual(["rgb(5, 7, 13)", "none"]);
  await screenshot(page, "settings-wallpaper-reduced");

  await page.getByLabel("Interface size").press("End");
  const select = page.getByRole("combobox", { name: "Start page" });
  await select.click();
  const [field, list] = [await select.boundingBox(), await page.locator(".select-popup").boundingBox()];
  expect([field?.width, list?.width, list?.x]).toEqual([250, 250, field?.x]);
  await saved(launcher).toMatchObject({
    accentColor: "#3b82f6",
    bgStyle: "midnight",
    ui: { radius: "round", density: "compact", scale: 1.25, bgImage: wallpaper },
  });
});

test("only a colour or a size that can be stored is saved", async ({ launcher }) => {
  const page = await openSettings(launcher);
  const hex = page.getByLabel("Hex code");
  await hex.clear();
  await hex.pressSequentially("#3b82f");
  await page.getByText("Invalid hex code").waitFor();
  await hex.pressSequentially("6");
  await saved(launcher).toMatchObject({ accentColor: "#3b82f6" });

  await page.getByLabel("Height").fill("900");
  for (const refused of ["-5", "1.5", "99999999999", "wide"]) await page.getByLabel("Height").fill(refused);
  await page.getByLabel("Width").fill("1920");
  await saved(launcher).toMatchObject({ width: 1920, height: 900 });
  await page.getByLabel("Width").clear();
  await saved(launcher).toMatchObject({ width: 1280 });
  expect(await page.locator(".toast").count()).toBe(0);
});

test("a save that fails is shown, logged and kept under the bell", async ({ launcher, home }) => {
  const page = await openSettings(launcher);
  rmSync(home.path("settings.json"));
  mkdirSync(home.path("settings.json/in-the-way"), { recursive: true });
  await page.getByLabel("Higher game priority").click();
  await page.locator(".toast.error", { hasText: "Couldn't save the settings" }).waitFor();
  await expect.poll(() => home.text("launcher.log")).toContain("ui] Couldn't save the settings");

  const bell = button(page, "Notifications");
  expect(await bell.innerText()).toBe("1");
  await bell.click();
  await page.locator(".notifications", { hasText: "Couldn't save" }).waitFor();
  await expect.poll(() => bell.innerText()).toBe("");
});

test("a data folder on a drive that is gone has free space unknown, not low, in both languages", async ({
  machine,
}) => {
  const launcher = await machine.start({ settings: { onboarded: false } });
  const page = await untilStarted(await launcher.open());
  const guide = page.getByRole("dialog", { name: "Setup guide" });
  launcher.answerDialog("E:\\QuelmarClient");
  await guide.getByRole("button", { name: "Change" }).click();
  await saved(launcher).toMatchObject({ dataDir: "E:\\QuelmarClient" });
  expect(await launcher.invoke("free_space", { path: "E:\\QuelmarClient" })).toBeNull();
  await guide.getByRole("button", { name: "Continue" }).click();
  await guide.getByRole("button", { name: "Skip" }).click();

  await openSettings(launcher, "Settings", page);
  await page.getByText("Free disk space: unknown").scrollIntoViewIfNeeded();
  await screenshot(page, "settings-free-space-unknown");
  await button(page, "Čeština").click();
  await page.getByText("Volné místo na disku: neznámé").waitFor();
  expect(await page.locator(".error-text").count()).toBe(0);
});

test("the data moves to a new folder, but not into the old one", async ({ launcher, home }) => {
  home.write("instances/survival/minecraft/saves/World/level.dat", "precious");
  const page = await openSettings(launcher);
  launcher.answerDialog(home.path("instances"));
  await button(page, "Move data").click();
  await page.getByText("The new folder can't be inside the old one.").waitFor();

  const dataDir = join(home.root, "disk", "QuelmarClient");
  launcher.answerDialog(join(home.root, "disk"));
  await Promise.all([page.waitForEvent("load"), button(page, "Move data").click()]);
  expect(home.text(join(dataDir, "instances/survival/minecraft/saves/World/level.dat"))).toBe("precious");
  await untilStarted(page);
  await page.locator(".sidebar").getByRole("button", { name: "Settings" }).click();
  await page.getByText(dataDir).waitFor();
});

test("custom quick servers are limited to three, and streamer mode hides their addresses", async ({
  machine,
  home,
}) => {
  home.write("instances/smp/instance.json", { id: "smp", name: "SMP", mcVersion: "1.21.4" });
  const launcher = await machine.start({ settings: { streamerMode: true } });
  const page = await openSettings(launcher);
  for (const address of ["a.secret.test", "b.secret.test", "c.secret.test"]) {
    await page.getByLabel("Address").fill(address);
    await page.keyboard.press("Enter");
  }
  // Each is listed once the back end has taken its address.
  await expect.poll(() => page.getByLabel("Address").count()).toBe(0);
  expect(await page.locator("body").innerHTML()).not.toContain("secret.test");

  await page.getByRole("combobox", { name: "••••••" }).first().click();
  await page.getByRole("option", { name: "SMP — 1.21.4" }).click();
  await expect
    .poll(async () => Object.values((await launcher.invoke("get_settings")).quickServers))
    .toEqual(["smp"]);
  await button(page, "Remove from the title bar").first().click();
  await page.getByLabel("Address").waitFor();
  await expect.poll(async () => (await launcher.invoke("get_settings")).quickServers).toEqual({});
});

test.for([
  { language: "cs", label: "Nastavení", address: "Adresa", refused: "Neplatná adresa serveru" },
  { language: "en", label: "Settings", address: "Address", refused: "That isn't a server address" },
])(
  "a quick-join address that the servers page refuses is refused here too, in $language",
  async ({ language, label, address, refused }, { machine }) => {
    // Stored before such addresses were refused: it stays, and so do the saves around it.
    const old = { id: "custom-old", name: "Old", address: "old.test:0" };
    const launcher = await machine.start({ settings: { language, ui: { quickCustom: [old] } } });
    const page = await openSettings(launcher, label);
    const field = page.getByLabel(address, { exact: true });
    const stored = async () => (await launcher.invoke("get_settings")).ui.quickCustom;
    for (const typed of ["host:0", "moje adresa:99999"]) {
      await field.fill(typed);
      await page.keyboard.press("Enter");
      await page
        .locator(".toast.error", { hasText: `: ${refused}` })
        .last()
        .waitFor();
      await expect.poll(() => field.inputValue()).toBe(typed);
      expect(await stored()).toEqual([old]);
      expect(await page.getByText(typed, { exact: true }).count()).toBe(0);
    }
    await screenshot(page, `settings-quick-join-refused-${language}`);

    await field.fill(" play.example.com:25565 ");
    await page.keyboard.press("Enter");
    await expect.poll(stored).toEqual([old, expect.objectContaining({ address: "play.example.com:25565" })]);
    expect(await field.inputValue()).toBe("");
    const settings = await launcher.invoke("get_settings");
    const quickCustom = [...settings.ui.quickCustom, { id: "custom-x", name: "", address: "[::1]:0" }];
    expect(await launcher.failure("save_settings", { settings: { ...settings, ui: { quickCustom } } })).toBe(
      refused,
    );
  },
);

test.for([
  { language: "cs", label: "Nastavení", loading: "Načítám Quelmar Client" },
  { language: "en", label: "Settings", loading: "Loading Quelmar Client" },
])(
  "the start screen speaks the language, and the settings fit the largest and the smallest layout in $language",
  async ({ language, label, loading }, { machine }) => {
    const launcher = await machine.start({ settings: { language } });
    const shown = await launcher.open();
    await shown.getByRole("status", { name: loading }).waitFor();
    const page = await openSettings(launcher, label, shown);
    await screenshot(page, `settings-${language}`);
    expect(await layoutFaults(page)).toEqual([]);
    await page.setViewportSize(SMALLEST_WINDOW);
    await page.locator(".sidebar.narrow").waitFor();
    await screenshot(page, `settings-${language}-small`);
    expect(await layoutFaults(page)).toEqual([]);
  },
);
