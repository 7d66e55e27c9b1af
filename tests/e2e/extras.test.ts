import { PNG } from "pngjs";
import { earnedAchievements } from "../../ui/src/catalogues/achievements";
import { CAPES, capeUrl } from "../../ui/src/catalogues/capes";
import { expect, screenshot, test } from "./harness";

const KONAMI = "Up Up Down Down Left Right Left Right"
  .split(" ")
  .map((way) => `Arrow${way}`)
  .concat("b", "A");

test("secrets are found by keys, the palette and the logo, once each, and are remembered", async ({
  machine,
}) => {
  // Painting the effects without a graphics card can take longer than a toast stays.
  const launcher = await machine.start({ settings: { ui: { animations: false } } });
  const page = await launcher.open();
  const logo = page.getByRole("button", { name: "Quelmar Client", exact: true });
  const found = (count: number, name: string) =>
    page.getByText(`Secret found (${count}/8): ${name}`).waitFor();
  const accent = () => page.evaluate(() => document.documentElement.style.getPropertyValue("--red"));
  await logo.hover();

  await page.keyboard.press("Control+k");
  const search = page.getByRole("dialog", { name: "Search" }).locator("input");
  await search.pressSequentially("herobrine");
  await search.fill(" DIAMANTY ");
  await search.press("Enter");
  await found(1, "Diamond rain");

  await page.keyboard.type("jeb_");
  await found(2, "jeb_");
  expect(await accent()).toMatch(/^hsl/);
  await page.keyboard.type("jeb_jeb_jeb_");
  expect(await accent()).toBe("#e11d38");

  for (const key of KONAMI) await page.keyboard.press(key);
  await found(3, "Creeper behind you");

  await logo.evaluate(async (button: HTMLElement) => {
    for (let click = 0; click < 10; click++) await Promise.resolve(button.click());
  });
  await found(4, "Secret startup sound");

  const play = page.getByRole("button", { name: /^play/i }).first();
  await play.click({ modifiers: ["Shift"] });
  await found(5, "Speedrunner");
  await page.getByText(/^(?!00:00)\d\d:\d\d\.\d{3}$/).waitFor();
  await play.click({ modifiers: ["Shift"] });
  await page.getByText("Any%").waitFor({ state: "detached" });

  await page.keyboard.type("dinnerbone");
  await found(6, "Dinnerbone");
  await page.keyboard.type("herobrine");
  await found(7, "Herobrine");

  await page.reload();
  await page.locator(".logo-button.egg-on").waitFor();
  await page.getByRole("button", { name: "Settings" }).click();
  await page.getByRole("button", { name: "Secrets" }).click();
  await page.getByText("7/8").waitFor();
  await page.getByText("The song cover likes a beat.").scrollIntoViewIfNeeded();
  await screenshot(page, "secrets");

  const cover = page.locator(".music-cover");
  for (let click = 0; click < 5; click++) await cover.click();
  await found(8, "Disco");
  await page.locator("body.fx-disco").waitFor();
  await page.getByText("8/8", { exact: true }).waitFor();
});

test("every cape is served with a whole front, and pets are served too", async ({ launcher }) => {
  const picture = async (path: string) => PNG.sync.read((await launcher.asset(path)).body);
  for (const { id } of CAPES) {
    const { width, height, data } = await picture(capeUrl(id));
    expect([width, height], id).toEqual([64, 32]);
    const alphas = Array.from(
      { length: 160 },
      (_, at) => data[((1 + Math.floor(at / 10)) * 64 + 1 + (at % 10)) * 4 + 3],
    );
    expect(new Set(alphas), id).toEqual(new Set([255]));
  }
  expect(await picture("/pets/fox.png")).toMatchObject({ width: 16, height: 16 });
});

test("achievements are earned at their thresholds", () => {
  const stats = { playtimeSecs: 35_999, instances: 4, clips: 0, friends: 0 };
  expect(earnedAchievements(stats)).toEqual(["first"]);
  expect(earnedAchievements({ ...stats, playtimeSecs: 36_000, pvp: { kills: 1, bestCombo: 10 } })).toEqual([
    "first",
    "h10",
    "kill1",
    "combo10",
  ]);
});
