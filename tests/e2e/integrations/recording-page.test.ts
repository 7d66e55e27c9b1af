import type { Page } from "playwright-core";
import { png, zip } from "../../stand-ins/fixtures";
import { Obs } from "../../stand-ins/obs";
import { expect, type Launcher, screenshot, test } from "../harness";
import { addPlayable } from "../playable";

async function openRecording(launcher: Launcher): Promise<Page> {
  const page = await launcher.open();
  await page.getByRole("navigation").getByRole("button", { name: "Recording" }).click();
  return page;
}

test("OBS is tested with the typed password, and one of its scenes is picked", async ({ launcher, home }) => {
  const obs = await Obs.start("hunter2");
  const page = await openRecording(launcher);
  await page.getByLabel("OBS integration").check();
  await page.getByLabel("Address").fill(obs.url);
  for (const [password, answer] of [
    ["wrong", "OBS refused the connection — check the password."],
    ["hunter2", "OBS connected (3 scenes)"],
  ]) {
    await page.getByLabel("Password").fill(password);
    await page.getByRole("button", { name: "Test connection" }).click();
    await page.getByText(answer).waitFor();
  }

  await page.getByLabel("Switch to scene").click();
  expect(await page.getByRole("option").allTextContents()).toEqual(["— don't switch —", ...obs.scenes]);
  await page.getByRole("option", { name: "Gameplay" }).click();
  await expect.poll(() => home.json("settings.json").obsScene).toBe("Gameplay");
  await screenshot(page, "recording-obs");
});

test.for(["cs", "en"] as const)(
  "a test of OBS counts its scenes in their form: %s",
  async (language, { machine }) => {
    const obs = await Obs.start();
    const launcher = await machine.start({ settings: { language, obsEnabled: true, obsUrl: obs.url } });
    const page = await launcher.open();
    await page
      .getByRole("navigation")
      .getByRole("button", { name: language === "cs" ? "Natáčení" : "Recording" })
      .click();
    const cases = {
      cs: [
        [1, "OBS připojeno (1 scéna)"],
        [3, "OBS připojeno (3 scény)"],
        [5, "OBS připojeno (5 scén)"],
      ],
      en: [
        [1, "OBS connected (1 scene)"],
        [3, "OBS connected (3 scenes)"],
        [5, "OBS connected (5 scenes)"],
      ],
    } as const;
    const scenes = [...obs.scenes, "Chat", "Outro"];
    for (const [count, toast] of cases[language]) {
      obs.scenes.splice(0, Infinity, ...scenes.slice(0, count));
      await page
        .getByRole("button", { name: language === "cs" ? "Otestovat spojení" : "Test connection" })
        .click();
      await page.locator(".toast.success", { hasText: toast }).waitFor();
    }
  },
);

test("recording mode is switched, and the games' files are listed, opened and deleted", async ({
  machine,
  home,
}) => {
  const game = addPlayable(machine);
  const replay = zip({ "metadata.json": { total_ticks: 2400, world_name: "Secret base" } });
  home.write(game.path("flashback/replays/raid.zip"), replay);
  const shot = home.write(game.path("screenshots/view.png"), png(160, 90));
  const page = await openRecording(await machine.start());

  await page.getByRole("checkbox", { name: "Survival" }).click();
  await page.getByText("● REC").waitFor();
  expect(game.record().recordingMode).toBe(true);

  await page.getByText("Survival · Secret base · 2 min").waitFor();
  await screenshot(page, "recording");
  await page.getByLabel("Streamer mode").check();
  await page.getByText("Survival · 2 min").waitFor();
  await page.getByRole("button", { name: "Delete" }).click();
  await page.getByText("No replays yet").waitFor();

  await page.getByRole("tab", { name: "Screenshots" }).click();
  await page.getByTitle("view.png").locator("img").click();
  await expect.poll(() => home.opened()).toEqual([shot]);
  await screenshot(page, "recording-gallery");
});
