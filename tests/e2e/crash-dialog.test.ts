import { readFileSync } from "node:fs";
import { join } from "node:path";
import { expect, layoutFaults, SMALLEST_WINDOW, screenshot, test, untilStarted } from "./harness";
import { addPlayable } from "./playable";
import { addModded, MIXIN_FAILURE } from "./troubled-mods";

const SAMPLES = process.env.QM_SAMPLES;
const GENERIC = "The game crashed";

test("a crash opens the dialog, whose fix changes the mod and starts the game again", async ({
  machine,
  home,
}) => {
  const { game, addMixinClash, modrinth, jars } = addModded(machine, {
    script: [
      { print: "Loading" },
      { error: MIXIN_FAILURE },
      { write: "crash-reports/crash.txt", text: "Oops" },
      { exit: 1 },
    ],
  });
  addMixinClash();
  const launcher = await machine.start();
  const page = await launcher.open();
  const dialog = page.getByRole("dialog", { name: "Mod conflict (Mixin)" });
  const press = (name: string) => dialog.getByRole("button", { name }).click();
  await page.getByRole("navigation").waitFor();

  await game.playToEnd(launcher);
  await dialog.getByText("Suspected mod: iris").waitFor();
  await dialog.getByText(/^Survival · exit code 1 · ran for \d+ s$/).waitFor();
  await press("Copy log");
  await page.getByText("Log copied").waitFor();
  // The dialog's own message shows over it.
  const seen = await page.locator(".toast", { hasText: "Log copied" }).evaluate((toast) => {
    const { x, y, width, height } = toast.getBoundingClientRect();
    return document.elementFromPoint(x + width / 2, y + height / 2)?.closest(".toast, .overlay")?.className;
  });
  expect(seen).toMatch(/^toast success/);
  await screenshot(page, "crash-dialog");
  expect(await page.evaluate(() => navigator.clipboard.readText())).toContain("Loading");
  await press("Crash report");
  await expect.poll(() => home.opened()).toEqual([game.path("crash-reports/crash.txt")]);

  modrinth.api.down = true;
  await press("Fix automatically");
  await page.getByText("The automatic fix found nothing.").waitFor();

  modrinth.api.down = false;
  game.script(["stay"]);
  await press("Fix automatically");
  await page.getByText("sodium: 0.6 → 0.5 (matched to iris 1.7)").waitFor();
  await dialog.waitFor({ state: "detached" });
  await expect.poll(() => launcher.events("game-start").length).toBe(2);
  expect(jars()).toEqual(["iris-1.7.jar", "sodium-0.5.jar"]);
  expect(await game.end(launcher)).toMatchObject({ code: 0, crash: null });
});

test("a huge line and broken text do not hide the cause, and a game without Fabric is tried again", async ({
  machine,
}) => {
  const game = addPlayable(machine, {
    script: [
      { print: `error ${"x".repeat(10_000_000)}` },
      { bytes: Buffer.from("error \xff\xc3\n", "latin1") },
      { print: "java.lang.OutOfMemoryError: Java heap space" },
      { exit: 1 },
    ],
  });
  const launcher = await machine.start();
  const page = await launcher.open();
  await page.getByRole("navigation").waitFor();

  await game.playToEnd(launcher);
  game.script([{ exit: 3 }]);
  await page
    .getByRole("dialog", { name: "Out of memory (RAM)" })
    .getByRole("button", { name: "Try again" })
    .click();
  await page.getByRole("dialog", { name: GENERIC }).getByText("exit code 3").waitFor();
});

test("the dialog speaks Czech and fits the smallest window", async ({ machine }) => {
  const { game, addMixinClash } = addModded(machine, {
    script: [{ error: MIXIN_FAILURE }, { write: "crash-reports/crash.txt", text: "Oops" }, { exit: 1 }],
  });
  addMixinClash();
  const launcher = await machine.start({ settings: { language: "cs" } });
  const page = await untilStarted(await launcher.open());
  // The dialog comes over whatever page is open.
  await page.locator(".sidebar").getByRole("button", { name: "Nastavení", exact: true }).click();

  await game.playToEnd(launcher);
  const dialog = page.getByRole("dialog", { name: "Konflikt modů (Mixin)" });
  await dialog.getByText("Podezřelý mod: iris").waitFor();
  for (const name of ["Kopírovat log", "Záznam o pádu", "Upravit mody", "Automaticky opravit"]) {
    await dialog.getByRole("button", { name }).waitFor();
  }
  await dialog.getByText(/^Survival · kód ukončení 1 · běželo \d+ s$/).waitFor();
  for (const size of [SMALLEST_WINDOW, { width: 1180, height: 720 }]) {
    await page.setViewportSize(size);
    await screenshot(page, `crash-dialog-cs-${size.width}`);
    expect.soft(await layoutFaults(page), `${size.width}`).toEqual([]);
  }
});

test("streamer mode keeps the excerpt off the screen, and a stopped game has no report", async ({
  machine,
}) => {
  const game = addPlayable(machine, { script: [{ error: "UnknownHostException: secret.example" }, "stay"] });
  const launcher = await machine.start({ settings: { streamerMode: true } });
  const page = await launcher.open();
  await page.getByRole("navigation").waitFor();

  await game.play(launcher);
  await launcher.invoke("kill_game", { id: game.id });
  expect((await launcher.event("game-exit")).crash).toBeNull();

  await game.play(launcher);
  expect((await game.end(launcher, 1)).crash.excerpt).toHaveLength(1);
  expect(await page.getByRole("dialog", { name: GENERIC }).textContent()).not.toContain("secret.example");
});

test.runIf(SAMPLES)("the logs of real crashes end in the dialog", async ({ machine }) => {
  const cases = [
    ["fabric-1-21-4-crash-report", GENERIC, null],
    ["fabric-duplicate-mod", GENERIC, null],
    ["fabric-java8", GENERIC, null],
    ["fabric-missing-dependencies-1", "Incompatible mods", "Extra Origins"],
    ["fabric-mixin-error", "Mod conflict (Mixin)", "owo"],
    ["forge-mod-loading-dependency", GENERIC, null],
    ["neoforge-1-21-1-server-mod-loading-crash-report", GENERIC, null],
  ] as const;
  const game = addPlayable(machine);
  const launcher = await machine.start();
  const page = await launcher.open();
  await page.getByRole("navigation").waitFor();

  for (const [log, title, suspect] of cases) {
    game.script([{ bytes: readFileSync(join(SAMPLES ?? "", "logs", `${log}.log`)) }, { exit: 1 }]);
    expect((await game.playToEnd(launcher)).crash, log).toMatchObject({ title, suspect });
    await page.getByRole("dialog", { name: title }).getByRole("button", { name: "Close" }).click();
  }
});
