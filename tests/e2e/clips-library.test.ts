import { rmSync } from "node:fs";
import { dirname, join } from "node:path";
import type { Page } from "playwright-core";
import {
  expect,
  type Launcher,
  layoutFaults,
  SMALLEST_WINDOW,
  screenshot,
  test,
  untilStarted,
  windowTest,
} from "./harness";
import { clipsDir, flashesAndBeeps, makeClip, probe, startSoundServer } from "./harness/recording";

const trashed = "../Trash/files";
const request = (req: object) => ({
  req: { start: 2, end: 6, audio: "mix", precise: false, replace: false, ...req },
});

async function openClips(launcher: Launcher): Promise<Page> {
  const page = await launcher.open();
  await page.getByRole("button", { name: "Clips", exact: true }).click();
  return page;
}

const button = (page: Page, name: string) => page.getByRole("button", { name, exact: true });
const loadedPictures = (page: Page, selector: string) =>
  page.$$eval(selector, (pictures: HTMLImageElement[]) => pictures.map(({ naturalWidth }) => naturalWidth));

test("2 to 6 s at double speed gives those seconds in 2 s", async ({ machine, launcher }) => {
  const picture = "color=black:s=64x36:r=15,negate=enable='between(t,5,5.5)'";
  const path = await makeClip(join(clipsDir(machine), "100% Match.mp4"), {
    seconds: 12,
    audioTracks: 3,
    picture,
  });

  const fast = await launcher.invoke("clips_trim", request({ path, speed: 2 }));
  expect(fast).toMatchObject({ name: "100% Match (trim)", audioTracks: 1 });
  expect((await probe(fast.path)).seconds).toBeCloseTo(2, 0);
  expect((await flashesAndBeeps(fast.path)).flashes[0]).toBeCloseTo(1.5, 0);
  await launcher.event("clips-trim-progress", (progress) => progress.path === path && progress.pct > 80);
  await launcher.event("clips-thumb", (thumb) => thumb.path === fast.path);

  const copied = await launcher.invoke("clips_trim", request({ path, audio: "all" }));
  expect(copied).toMatchObject({ name: "100% Match (trim) (2)", audioTracks: 3 });
  const captioned = await launcher.invoke("clips_trim", request({ path, text: "100% a\\b: it's [x];,%{" }));
  expect(captioned.duration).toBeCloseTo(4, 0);
});

test("a trim that fails or finds no footage leaves the original alone", async ({
  machine,
  home,
  launcher,
}) => {
  const folder = clipsDir(machine);
  const path = await makeClip(join(folder, "Match.mp4"));
  const original = home.bytes(path);
  for (const precise of [false, true]) {
    const pastTheEnd = request({ path, start: 20, end: 25, replace: true, precise });
    expect(await launcher.failure("clips_trim", pastTheEnd)).toContain("no footage");
  }

  // More complaints than a pipe holds, as a damaged clip brings, before any progress.
  home.install("ffmpeg", "yes damaged | head -n 100000 >&2; echo out_time_us=1; echo gave up >&2; exit 1");
  const failure = await launcher.failure("clips_trim", request({ path, replace: true }));
  expect(failure).toBe("ffmpeg: damaged\ndamaged\ngave up");
  expect(home.list(folder)).toEqual(["Match.mp4"]);
  expect(home.bytes(path).equals(original)).toBe(true);
});

test("a trim that cannot take the original's place says only that", async ({ machine, home, launcher }) => {
  const folder = clipsDir(machine);
  const path = await makeClip(join(folder, "Match.mp4"));
  // No trash to take the original, and by the end of the cut a folder with a file stands in its place.
  home.write(join(trashed, ".."), "");
  home.install(
    "ffmpeg",
    `while [ $# -gt 1 ]; do [ "$1" = -i ] && clip=$2; shift; done
cp "$clip" "$1" && mv "$clip" "$clip.kept" && mkdir "$clip" && touch "$clip/in the way"`,
  );
  const failure = await launcher.failure("clips_trim", request({ path, replace: true }));
  expect(failure).toBe("cannot replace the original");
  expect(home.list(folder)).toEqual(["Match (trim).mp4", "Match.mp4", "Match.mp4.kept"]);
});

test("the page lists, filters, renames, trims and deletes clips", async ({ machine, home, launcher }) => {
  const folder = join(clipsDir(machine), "PvP");
  await makeClip(join(folder, "Duel.mp4"), { audioTracks: 3 });
  await makeClip(join(folder, "Taken.mp4"), { seconds: 1 });
  await makeClip(join(clipsDir(machine), "Survival 2025-01-02 03-04-05.mp4"), { seconds: 3 });
  const page = await openClips(launcher);
  await expect.poll(() => loadedPictures(page, ".clip-card img")).toEqual([480, 480, 480]);
  await screenshot(page, "clips");

  await button(page, "PvP 2").click();
  await page.getByPlaceholder("Search clips…").fill("DUE");
  await page.locator(".clip-card").click();
  await expect.poll(() => loadedPictures(page, ".clip-timeline img")).toEqual([16 * 192]);

  const name = page.getByLabel("Clip name");
  await name.fill("Taken");
  await name.press("Enter");
  await page.getByText("a file with this name already exists").waitFor();
  await expect.poll(() => name.inputValue()).toBe("Duel");
  await name.fill("Duel vyhrán");
  await name.press("Enter");
  await page.getByText("Renamed").waitFor();
  await button(page, "Pause").click();

  await page.locator("[data-handle=end]").dragTo(page.locator(".clip-timeline"));
  await page.getByText("0:02.5 / 0:08.0").waitFor();
  await page.keyboard.press("ArrowLeft");
  await page.keyboard.press("i");
  await page.getByText("3.5 s").waitFor();
  await page.getByLabel("Replace original").check();
  await page.getByLabel("Precise cut").check();
  await screenshot(page, "clips-editor");
  await button(page, "Save trim").press("Enter");
  await page.getByText("Clip trimmed").waitFor();
  await page.getByText(/\/ 0:03\.[4-6]/).waitFor();
  expect(home.list(folder)).toEqual(["Duel vyhrán.mp4", "Taken.mp4"]);
  expect((await probe(home.path(trashed, "Duel vyhrán.mp4"))).seconds).toBeCloseTo(8, 0);

  await page.getByLabel("Precise cut").uncheck();
  await button(page, "Save trim").press("Enter");
  await page.getByText("Select a range on the timeline").waitFor();

  await page.getByRole("dialog").getByLabel("Delete").click();
  await page.getByText("Nothing found").waitFor();
  expect(home.list(folder)).toEqual(["Taken.mp4"]);
  expect(home.list(trashed)).toHaveLength(2);
});

test.for(["cs", "en"] as const)(
  "the library counts its clips, and the editor writes its decimals, in the page's language: %s",
  async (language, { machine }) => {
    await makeClip(join(clipsDir(machine), "Duel.mp4"), { seconds: 8 });
    const page = await (await machine.start({ settings: { language } })).open();
    await page.getByRole("button", { name: language === "cs" ? "Klipy" : "Clips", exact: true }).click();
    await page.locator(".clip-card").click();
    await page.locator(".clip-time", { hasText: "/ 0:08" }).waitFor();
    const texts = async () => [
      (await page.locator(".clips-total").textContent())?.replace(/ · .*/, ""),
      await page.locator(".clip-time").textContent(),
      await page.locator(".badge.red").textContent(),
      await page.getByRole("dialog").locator(".seg button").allTextContents(),
    ];
    const expected = {
      cs: ["1 klip", "0:00,0 / 0:08,0", "8,0 s", ["0,5×", "1×", "1,5×", "2×"]],
      en: ["1 clip", "0:00.0 / 0:08.0", "8.0 s", ["0.5×", "1×", "1.5×", "2×"]],
    };
    expect(await texts()).toEqual(expected[language]);
  },
);

test("the settings dialog saves each change, and shows what is stored after a failure", async ({
  home,
  launcher,
}) => {
  const page = await openClips(launcher);
  await page.getByText("No clips yet").waitFor();
  await page.locator(".page-head").getByRole("button", { name: "Settings" }).click();
  await page.getByText("≈ 96 MB RAM").waitFor();
  await screenshot(page, "clips-settings");

  await button(page, "F8").click();
  await page.keyboard.press("Escape");
  await button(page, "F8").click();
  await page.keyboard.press("Control+Shift+KeyK");
  await page.getByLabel("Clip length").press("End");
  await page.getByText("5:00 min").waitFor();
  launcher.answerDialog(home.path("elsewhere"));
  await button(page, "Change").click();
  const stored = { hotkey: "Ctrl+Shift+K", bufferSecs: 300, clipsDir: home.path("elsewhere") };
  await expect.poll(() => home.json("clips.json")).toMatchObject(stored);
  expect(launcher.tray.menu).toContain("Save clip (Ctrl+Shift+K)");

  await button(page, "Ctrl+Shift+K").click();
  await page.keyboard.press("AltGraph");
  await page.locator("body").dispatchEvent("keydown", { key: "Convert", code: "Convert" });
  await page.getByRole("dialog").getByText("Cannot register the Convert key").waitFor();
  await button(page, "Convert").waitFor();

  rmSync(home.path("clips.json"));
  home.write("clips.json/in the way", "");
  await page.getByLabel("Sound when saved").click();
  await page.getByText("Is a directory").waitFor();
  await expect.poll(() => page.getByLabel("Sound when saved").isChecked()).toBe(true);
  await screenshot(page, "clips-settings-end");
});

test("the settings dialog says why it lists no monitors or sound devices", async ({ machine, launcher }) => {
  // The test host has neither a screen nor a sound server.
  const page = await openClips(launcher);
  await page.locator(".page-head").getByRole("button", { name: "Settings" }).click();
  const dialog = page.getByRole("dialog");
  await dialog.getByText("Couldn't list the monitors: no X display to list the monitors of").waitFor();
  const soundDevices = dialog.getByText(/^Couldn't list the sound devices: sound server: /);
  await soundDevices.scrollIntoViewIfNeeded();
  await screenshot(page, "clips-settings-unlisted");

  await startSoundServer(machine);
  await button(page, "Try again").click();
  await expect.poll(() => dialog.getByLabel("Output device").innerText()).toContain("Speakers");
  expect(await dialog.getByText("Couldn't list the sound devices").count()).toBe(0);
});

windowTest("a clip plays and seeks in the real window", async ({ machine }) => {
  await makeClip(join(clipsDir(machine), "Match.mp4"), { seconds: 40 });
  const window = await machine.startWindow();
  await window.waitFor("return document.querySelector('nav') && !document.querySelector('.start-screen')");
  await window.click("//button[normalize-space()='Clips' or @aria-label='Clips']");
  await window.click(".clip-open");
  const videoIs = (condition: string) =>
    window.waitFor(`const video = document.querySelector("video"); return video && ${condition}`);
  await videoIs("video.videoWidth === 320 && video.currentTime > 0.3");

  await window.click("button[aria-label=Pause]");
  await window.click(".clip-timeline");
  await videoIs("!video.seeking && Math.round(video.currentTime) === 20");
  await window.screenshot("clips-editor-linux");
});

test("the folder, a clip's place and the sample notice open from the page", async ({
  machine,
  home,
  launcher,
}) => {
  const clip = await makeClip(join(clipsDir(machine), "PvP", "Duel.mp4"), { seconds: 1 });
  const overlay = await launcher.open("overlay");
  const page = await openClips(launcher);
  await button(page, "Folder").click();
  await page.locator(".clip-card").getByRole("button", { name: "Show in folder" }).click();
  await expect.poll(() => home.opened().sort()).toEqual([clipsDir(machine), dirname(clip)].sort());

  await page.locator(".page-head").getByRole("button", { name: "Settings" }).click();
  await button(page, "Try it").click();
  await overlay.getByText("This is how the in-game notification looks").waitFor();
  await screenshot(overlay, "overlay");
  await expect.poll(() => launcher.windows.overlay?.visible).toBe(true);
  expect(launcher.windows.overlay?.focusCount).toBe(0);
  await overlay.locator("#card.hidden").waitFor({ state: "attached", timeout: 8000 });
  await expect.poll(() => launcher.windows.overlay?.visible).toBe(false);
});

test.for(["cs", "en"])("the clips pages fit both window sizes in %s", async (language, { machine }) => {
  const folder = join(clipsDir(machine), "Přežití ve dvou");
  await makeClip(join(folder, "Nejlepší souboj celého večera na serveru.mp4"), { audioTracks: 3 });
  await makeClip(join(clipsDir(machine), "Survival 2025-01-02 03-04-05.mp4"), { seconds: 2 });
  const page = await untilStarted(await (await machine.start({ settings: { language } })).open());
  const inLanguage = (cs: string, en: string) => (language === "cs" ? cs : en);

  async function inspect(name: string, landmark: string) {
    await page.locator(landmark).first().waitFor();
    for (const size of [SMALLEST_WINDOW, { width: 1180, height: 720 }]) {
      await page.setViewportSize(size);
      await screenshot(page, `${name}-${language}-${size.width}`);
      expect.soft(await layoutFaults(page), name).toEqual([]);
    }
  }

  await page
    .locator(".sidebar")
    .getByRole("button", { name: inLanguage("Klipy", "Clips") })
    .click();
  await inspect("clips", ".clip-card img");
  await page.locator(".clip-card").first().click();
  await inspect("clips-editor", ".clip-timeline img");
  await page.keyboard.press("Escape");
  await page
    .locator(".page-head")
    .getByRole("button", { name: inLanguage("Nastavení", "Settings") })
    .click();
  await inspect("clips-settings", ".modal");
  await page.keyboard.press("Escape");
  await button(page, "Feed").click();
  await inspect("clips-feed", ".page");
  await page
    .locator(".sidebar")
    .getByRole("button", { name: inLanguage("Natáčení", "Recording") })
    .click();
  await inspect("recording", ".recording-columns");
});
