import type { Page } from "playwright-core";
import { png } from "../stand-ins/fixtures";
import { expect, screenshot, test, untilStarted } from "./harness";
import { addPlayable } from "./playable";

const styleOf = (page: Page, selector: string, property: string) =>
  page
    .locator(selector)
    .first()
    .evaluate((element, name) => getComputedStyle(element).getPropertyValue(name), property);

async function openPage(page: Page, name: string) {
  await page.locator(".sidebar").getByRole("button", { name, exact: true }).click();
  return page;
}

test("server cards stay at least 340 wide until they stand in one column", async ({ machine, home }) => {
  const servers = ["Alpha", "Beta", "Gamma"].map((name, n) => ({ id: `${n}`, name, address: "127.0.0.1:1" }));
  home.write("servers.json", servers);
  const launcher = await machine.start({ settings: { ui: { sidebar: "icons" } } });
  const page = await openPage(
    await untilStarted(await launcher.open("main", { viewport: { width: 1020, height: 720 } })),
    "Servers",
  );
  const cards = page.locator(".server-card");
  await expect.poll(() => cards.count()).toBe(3);
  const boxes = () => cards.evaluateAll((all) => all.map((card) => card.getBoundingClientRect()));
  expect(Math.min(...(await boxes()).map((box) => box.width))).toBeGreaterThanOrEqual(340);
  await screenshot(page, "servers-1020");

  await page.setViewportSize({ width: 639, height: 720 });
  await expect.poll(async () => new Set((await boxes()).map((box) => box.x)).size).toBe(1);
  await screenshot(page, "servers-639");
});

test("figures, the search row's key hint and heroes over a picture with glass look as they should", async ({
  machine,
  home,
}) => {
  addPlayable(machine);
  const picture = home.write(
    "../wallpaper.png",
    png(64, 64, (x, y) => [x * 4, 120, y * 4, 255]),
  );
  const launcher = await machine.start({ settings: { ui: { bgImage: picture, glass: true } } });
  const page = await openPage(await untilStarted(await launcher.open()), "Settings");

  await page.locator(".stat b").first().waitFor();
  expect(await styleOf(page, ".stat b", "font-size")).toBe("22px");
  await page.locator(".settings-tiles").scrollIntoViewIfNeeded();
  await screenshot(page, "settings-figures");
  // The search row is the one that carries a key hint.
  const hint = await page.locator(".sidebar.wide .navbtn kbd").evaluate((kbd) => {
    const { fontSize, backgroundColor, borderRadius, padding } = getComputedStyle(kbd);
    return { text: kbd.textContent, fontSize, backgroundColor, borderRadius, padding };
  });
  expect(hint).toEqual({
    text: "Ctrl K",
    fontSize: "10.5px",
    backgroundColor: "rgba(255, 255, 255, 0.06)",
    borderRadius: "6px",
    padding: "3px 6px",
  });

  await openPage(page, "Instances");
  await page.locator(".page").getByRole("button", { name: "Survival" }).first().click();
  await page.locator(".instance-banner").waitFor();
  expect(await styleOf(page, ".instance-banner", "backdrop-filter")).toBe("blur(12px)");
  expect(await styleOf(page, ".instance-banner", "background-color")).toMatch(/^(rgba|color)\(.*0\.7\)$/);
  await screenshot(page, "instance-glass");
});

test("the log window and the overlay keep a look of their own", async ({ machine }) => {
  const launcher = await machine.start({ settings: { language: "cs" } });
  await launcher.invoke("open_logs_window");
  const logs = await launcher.open("logs");
  await logs.getByText("Log se objeví, až spustíš hru.").waitFor();
  const bar = await logs.locator(".logs-titlebar").evaluate((element) => {
    const brand = element.querySelector(".logs-brand");
    const { gap, padding } = getComputedStyle(element);
    return { gap, padding, brandGap: brand && getComputedStyle(brand).gap };
  });
  expect(bar).toEqual({ gap: "8px", padding: "0px 8px 0px 14px", brandGap: "7px" });
  await screenshot(logs, "logs-cs");
  for (const [name, background, color] of [
    ["Minimalizovat", "rgba(255, 255, 255, 0.035)", "rgb(236, 235, 238)"],
    ["Zavřít", "rgb(200, 16, 46)", "rgb(255, 255, 255)"],
  ]) {
    const windowButton = logs.getByRole("button", { name, exact: true });
    await windowButton.hover();
    const look = () =>
      windowButton.evaluate((element) => {
        const style = getComputedStyle(element);
        return [style.backgroundColor, style.color];
      });
    await expect.poll(look, { message: name }).toEqual([background, color]);
  }

  const overlay = await launcher.open("overlay");
  expect(await styleOf(overlay, "body", "font-family")).toBe(
    '"Segoe UI Variable Text", "Segoe UI", system-ui, sans-serif',
  );
});
