import { png } from "../stand-ins/fixtures";
import { Microsoft, MS_CLIENT_ID } from "../stand-ins/microsoft";
import { expect, screenshot, test } from "./harness";

const stripes = png(64, 64, (x, y) => [40 + x * 3, 60 + y * 3, 200, y < 8 && x >= 32 ? 0 : 255]);

test("a first start walks through the guide once", async ({ machine, home }) => {
  const launcher = await machine.start({ settings: null });
  const page = await launcher.open();
  const guide = page.getByRole("dialog");
  await guide.getByText("Vítej v").waitFor();
  await page.keyboard.press("Escape");
  await guide.getByRole("button", { name: "English" }).click();
  await screenshot(page, "guide-welcome");

  // The chosen folder brings an account of its own.
  const elsewhere = home.path("../../elsewhere");
  const earlier = { id: "offline-1", kind: "offline", username: "Earlier", uuid: "1" };
  home.write(`${elsewhere}/accounts.json`, { active: earlier.id, accounts: [earlier] });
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
  await screenshot(page, "accounts-default-skin");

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
