import { mkdirSync, rmSync } from "node:fs";
import { digest, png } from "../stand-ins/fixtures";
import { Microsoft, MS_CLIENT_ID } from "../stand-ins/microsoft";
import { expect, layoutFaults, SMALLEST_WINDOW, screenshot, test, untilStarted } from "./harness";

const stripes = png(64, 64, (x, y) => [40 + x * 3, 60 + y * 3, 200, y < 8 && x >= 32 ? 0 : 255]);

test("a first start walks through the guide once", async ({ machine, home }) => {
  const launcher = await machine.start({ settings: null });
  const page = await launcher.open();
  const guide = page.getByRole("dialog");
  await guide.getByText("Vítej v").waitFor();
  await untilStarted(page).then((page) => page.setViewportSize(SMALLEST_WINDOW));
  await screenshot(page, "guide-small");
  await page.setViewportSize({ width: 1180, height: 720 });
  await page.keyboard.press("Escape");
  await guide.getByRole("button", { name: "English" }).click();
  await screenshot(page, "guide-welcome");

  // The chosen folder brings an account and an instance of its own.
  const elsewhere = home.path("../../elsewhere");
  const earlier = { id: "offline-1", kind: "offline", username: "Earlier", uuid: "1" };
  home.write(`${elsewhere}/accounts.json`, { active: earlier.id, accounts: [earlier] });
  home.write(`${elsewhere}/instances/old/instance.json`, {
    id: "old",
    name: "Old World",
    mcVersion: "1.21.4",
  });
  launcher.answerDialog(elsewhere);
  await guide.getByRole("button", { name: "Change" }).click();
  await guide.getByRole("button", { name: "Continue" }).click();
  await guide.getByText("Account Earlier is ready.").waitFor();

  await guide.getByRole("button", { name: "Sign in with Microsoft" }).click();
  await guide.getByRole("alert").getByText("msClientId").waitFor();
  await guide.getByRole("button", { name: "Add an offline account" }).click();
  await page.keyboard.type("Ab-c d!");
  await screenshot(page, "guide-account");
  await page.keyboard.press("Enter");
  await guide.getByText("Account Abcd is ready.").waitFor();
  await guide.getByRole("button", { name: "Done" }).click();
  await expect.poll(() => home.json("settings.json").onboarded).toBe(true);
  await page.getByRole("navigation").getByRole("button", { name: "Instances" }).click();
  await page.locator(".page").getByText("Old World").waitFor();

  await page.close();
  await launcher.quit();
  const again = await (await machine.start({ settings: null })).open();
  await again.getByText("Abcd").first().waitFor();
  expect(await again.getByRole("dialog").count()).toBe(0);
});

test("a player signs in, and a skin goes from a file through the library onto the account", async ({
  machine,
  standIns,
  home,
}) => {
  const microsoft = Microsoft.on(standIns);
  const alex = microsoft.add("Alex", { capes: [{ id: "c1", alias: "Migrator", png: png(64, 32) }] });
  const launcher = await machine.start({ installation: { msClientId: MS_CLIENT_ID } });
  const page = await launcher.open();
  await page.getByRole("button", { name: "Add account" }).first().click();

  await page.getByRole("button", { name: "Sign in with Microsoft" }).click();
  await page.getByText("QX7P2KLM").waitFor();
  await screenshot(page, "accounts-code");
  await expect.poll(() => home.opened()).toEqual(["https://www.microsoft.com/link"]);
  await page.getByRole("button", { name: "Cancel" }).click();
  await page.getByRole("alert").getByText("Sign-in cancelled").waitFor();

  microsoft.signsIn = alex;
  await page.getByRole("button", { name: "Sign in with Microsoft" }).click();
  await page.getByRole("button", { name: "Migrator" }).click();
  await page.getByText("Cape: Migrator").waitFor();
  expect(await page.locator(".accounts-model:not(.flat)").count()).toBe(1);
  await screenshot(page, "accounts-default-skin");
  await page.getByRole("button", { name: "No cape" }).click();
  await page.getByText("Cape hidden").waitFor();
  expect(alex.capes[0]?.active).toBe(false);

  launcher.answerDialog(home.write("../Stripes.png", stripes));
  await page.getByRole("button", { name: "From file" }).click();
  await page.getByRole("button", { name: "Apply this skin" }).click();
  await page.getByText('Skin "Stripes" applied').waitFor();
  expect(alex.skin).toEqual({ png: stripes, variant: "CLASSIC" });
  await screenshot(page, "accounts-library");

  await page.getByRole("button", { name: "Stripes" }).click();
  await page.getByRole("textbox", { name: "New name:" }).waitFor();
  await page.keyboard.type(" Zebra ");
  await screenshot(page, "accounts-rename");
  await page.keyboard.press("Enter");
  await page.getByRole("button", { name: "Zebra", exact: true }).waitFor();
});

test("a switch or a removal that fails says why, and a face that cannot be fetched is an empty square", async ({
  machine,
  home,
}) => {
  const [alex, bob] = ["Alex", "Bob"].map((username) => ({
    id: `offline-${username}`,
    kind: "offline",
    username,
  }));
  home.write("accounts.json", { active: alex?.id, accounts: [alex, bob] });
  const launcher = await machine.start({ settings: { language: "cs" } });
  const page = await launcher.open("main", { viewport: SMALLEST_WINDOW });
  await page.locator(".account-card").click();
  await page.getByText("Tvoje účty").waitFor();
  const avatars = () =>
    page
      .locator(".avatar")
      .evaluateAll((all: HTMLElement[]) =>
        all.map((it) => `${it.childElementCount} ${it.offsetWidth}×${it.offsetHeight}`),
      );
  await expect.poll(avatars).toEqual(["0 34×34", "0 34×34", "0 34×34"]);
  expect(await layoutFaults(page)).toEqual([]);
  await screenshot(page, "accounts-small");
  await page.getByText("Knihovna skinů").scrollIntoViewIfNeeded();
  await screenshot(page, "accounts-small-library");

  // Bob went away behind the page's back, say through a self-test of the command line.
  home.write("accounts.json", { active: alex?.id, accounts: [alex] });
  const row = (name: string) => page.locator(".row", { hasText: name });
  await row("Bob").getByRole("button", { name: "Použít" }).click();
  await page.getByText("Účet neexistuje").waitFor();

  // A store that cannot be read just now loses nobody, and says why.
  rmSync(home.path("accounts.json"));
  mkdirSync(home.path("accounts.json"));
  await page.getByRole("button", { name: "Odebrat" }).first().click();
  await page
    .getByText(/accounts\.json/)
    .first()
    .waitFor();
  await expect.poll(() => page.getByText("Bob").count()).toBeGreaterThan(0);
});

test("an account without a skin address wears the public one, drawn flat without WebGL", async ({
  machine,
  standIns,
  home,
}) => {
  const [notch, alex] = ["Notch", "Alex"].map((username) => {
    const uuid = digest("md5", username);
    return { id: `offline-${uuid}`, kind: "offline", username, uuid };
  });
  home.write("accounts.json", { active: notch?.id, accounts: [notch, alex] });
  standIns.host("mc-heads.net").get(`/skin/${notch?.uuid}`, png(64, 64, [10, 200, 30, 255]));
  const launcher = await machine.start({ installation: { faceServiceUrl: "https://mc-heads.net/" } });
  // A text, so that the script reaches the page as it is written here.
  const withoutWebGl = `{
    const getContext = HTMLCanvasElement.prototype.getContext;
    HTMLCanvasElement.prototype.getContext = function (kind, ...rest) {
      return kind.includes("webgl") ? null : getContext.call(this, kind, ...rest);
    };
  }`;
  const page = await launcher.open("main", { prepare: (page) => page.addInitScript(withoutWebGl) });
  await page.locator(".account-card").click();

  // The figure is drawn pixel by pixel from the front: this one is on the face.
  const face = () =>
    page
      .locator(".accounts-model.flat")
      .evaluate((canvas: HTMLCanvasElement) => [
        ...(canvas.getContext("2d")?.getImageData(7, 4, 1, 1).data ?? []),
      ]);
  await expect.poll(face).toEqual([10, 200, 30, 255]);
  await screenshot(page, "accounts-flat-skin");

  // The service does not know this one, so the default skin stands in.
  await page.locator(".row", { hasText: "Alex" }).getByRole("button", { name: "Use" }).click();
  await expect.poll(face).toEqual([217, 164, 127, 255]);
});
