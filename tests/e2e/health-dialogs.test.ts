import { rmSync } from "node:fs";
import type { Page } from "playwright-core";
import { fabricMod } from "../stand-ins/mods";
import { expect, layoutFaults, type Machine, SMALLEST_WINDOW, screenshot, test } from "./harness";
import { addModded, MIXIN_FAILURE } from "./troubled-mods";

async function openContentTab(machine: Machine, language = "en"): Promise<Page> {
  const page = await (await machine.start({ settings: { language } })).open();
  await page.getByRole("button", { name: language === "cs" ? "Hledat" : "Search", exact: true }).click();
  await page.keyboard.type("Survival");
  await page.keyboard.press("Enter");
  return page;
}

const DIALOGS = {
  Optimize: "Optimize instance",
  Repair: "Repair instance",
  Optimalizovat: "Optimalizace instance",
  Opravit: "Oprava instance",
};

async function openDialog(page: Page, button: keyof typeof DIALOGS) {
  await page.getByRole("button", { name: button, exact: true }).click();
  const dialog = page.getByRole("dialog", { name: DIALOGS[button] });
  return { dialog, press: (name: string) => dialog.getByRole("button", { name, exact: true }).click() };
}

test("the repair dialog applies what stays ticked, says what is left and undoes it", async ({ machine }) => {
  const { addConflict, addMixinClash, write, state, jars } = addModded(machine);
  addConflict();
  addMixinClash();
  write({ "mods/b-1.0.jar": fabricMod("b", "1.0"), "logs/latest.log": MIXIN_FAILURE });
  const before = state();
  const page = await openContentTab(machine);
  const { dialog, press } = await openDialog(page, "Repair");

  await dialog.getByText("Suspected mod: iris").waitFor();
  await dialog.getByRole("checkbox", { name: "Resolve version conflicts (1)" }).uncheck();
  await dialog.getByRole("checkbox", { name: "from the last crash" }).uncheck();
  await screenshot(page, "repair-plan");
  await press("Repair (1)");
  await dialog.getByText("Mostly fixed").waitFor();
  await dialog.getByText("a 2.0 needs b >=2.0, found 1.5").waitFor();
  await screenshot(page, "repair-report");
  expect(jars()).toContain("b-1.0.jar.disabled");

  await press("Undo");
  await dialog.getByRole("button", { name: "Repair (3)" }).waitFor();
  expect(state()).toEqual(before);
  await press("Repair (3)");
  await dialog.getByText("Steps done: 3").waitFor();
  await press("Done");
  await page.locator(".row", { hasText: /sodium.*0\.5/ }).waitFor();
});

test.for([
  { language: "en", button: "Repair" as const, undo: "Undo last repair" },
  { language: "cs", button: "Opravit" as const, undo: "Vrátit minulou opravu" },
])(
  "an undo names the mods that could not go to the trash, in $language",
  async ({ language, button, undo }, { machine }) => {
    const { write, jars } = addModded(machine);
    write({ "mods/map-1.jar": fabricMod("map", "1"), "mods/map-2.jar": fabricMod("map", "2") });
    const page = await openContentTab(machine, language);
    const first = await openDialog(page, button);
    await first.dialog.getByRole("button", { name: /^(Repair|Opravit) \(1\)$/ }).click();
    await first.dialog.getByRole("button", { name: language === "cs" ? "Hotovo" : "Done" }).click();
    // A desktop without a trash for this disk.
    write({ "mods/later.jar": fabricMod("later", "1") });
    rmSync(machine.home.path("../Trash"), { recursive: true, force: true });
    machine.home.write("../Trash", "");

    const { press } = await openDialog(page, button);
    await press(undo);
    const told = page.locator(".toast", { hasText: "later.jar" });
    await told.waitFor();
    expect(await told.innerText()).toBe(
      language === "cs"
        ? "Poslední oprava je vrácená, ale tyhle mody nešly dát do koše a zůstaly ve složce mods vedle vrácených verzí: later.jar. Vyndej je odtamtud."
        : "The last repair has been undone, but these mods couldn't go to the trash and are still in the mods folder beside the versions put back: later.jar. Take them out of there.",
    );
    await screenshot(page, `repair-undo-left-${language}`);
    expect(jars()).toEqual(expect.arrayContaining(["map-1.jar", "map-2.jar", "later.jar"]));
  },
);

test("a repair whose only step came to nothing is not called a success", async ({ machine }) => {
  addModded(machine).write({ "mods/a.jar": fabricMod("a", "1.0", { depends: { unobtainable: "*" } }) });
  const { dialog, press } = await openDialog(await openContentTab(machine), "Repair");
  await press("Repair (1)");
  await dialog.getByText("Nothing could be fixed").waitFor();
});

test("mods are not called healthy for a loader that was not checked", async ({ machine }) => {
  addModded(machine, { loader: "forge" });
  const { dialog } = await openDialog(await openContentTab(machine), "Repair");
  await dialog.getByText("Automatic repair only works for Fabric and Quilt.").waitFor();
  expect(await dialog.textContent()).not.toContain("healthy");
});

test("the optimize dialog stays open while it works, and a later one can undo the run", async ({
  machine,
}) => {
  const { modrinth, write, state, jars } = addModded(machine);
  modrinth.add("sodium", { title: "Sodium" });
  write({ "options.txt": "maxFps:60\nenableVsync:true\n" });
  let release = () => {};
  modrinth.cdn.fault({
    until: new Promise<void>((resolve) => {
      release = resolve;
    }),
  });
  const before = state();
  const page = await openContentTab(machine);
  const { dialog, press } = await openDialog(page, "Optimize");

  await dialog.getByRole("checkbox", { name: "VSync" }).uncheck();
  await screenshot(page, "optimize-plan");
  await press("Apply (3)");
  await dialog.getByText("Installing content").waitFor();
  await page.keyboard.press("Escape");
  release();
  await dialog.getByText("Installed: Sodium").waitFor();
  expect(jars()).toEqual(["sodium-1.0.0.jar"]);
  expect(state().options.toString()).toBe("maxFps:260\nenableVsync:true\n");
  await press("Done");

  await openDialog(page, "Optimize");
  await press("Undo last optimization");
  await dialog.getByRole("button", { name: "Apply (4)" }).waitFor();
  expect(state()).toEqual(before);
});

test("both dialogs speak Czech and fit the smallest window, before and after they work", async ({
  machine,
}) => {
  const { addConflict, addMixinClash, modrinth, write } = addModded(machine);
  addConflict();
  addMixinClash();
  modrinth.add("sodium-extra", { title: "Sodium Extra" });
  write({
    "mods/b-1.0.jar": fabricMod("b", "1.0"),
    "logs/latest.log": MIXIN_FAILURE,
    "options.txt": "maxFps:60\nenableVsync:true\nrenderDistance:32\n",
  });
  const page = await openContentTab(machine, "cs");
  const look = async (name: string, landmark: string) => {
    for (const size of [SMALLEST_WINDOW, { width: 1180, height: 720 }]) {
      await page.setViewportSize(size);
      await page.getByText(landmark).first().waitFor();
      await screenshot(page, `${name}-cs-${size.width}`);
      expect.soft(await layoutFaults(page), `${name} ${size.width}`).toEqual([]);
    }
  };

  const repair = await openDialog(page, "Opravit");
  await look("repair-plan", "Podezřelý mod:");
  expect(await repair.dialog.textContent()).toContain("Vyřešit konflikty verzí (1)");
  await repair.press("Opravit (3)");
  await look("repair-report", "Provedeno kroků");
  await repair.press("Hotovo");

  const optimize = await openDialog(page, "Optimalizovat");
  await look("optimize-plan", "Nastavení grafiky");
  expect(await optimize.dialog.textContent()).toContain("Doinstalovat 1 výkonový mod");
  await optimize.dialog.getByRole("button", { name: /^Použít/ }).click();
  await look("optimize-report", "Použito změn");
  await optimize.press("Vrátit zpět");
  await page.getByText("Změny z poslední optimalizace jsou vrácené").waitFor();
});
