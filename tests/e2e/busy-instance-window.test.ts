import { Modrinth } from "../stand-ins/modrinth";
import { describe, expect, gate, type Machine, type RealWindow, waitFor, windowTest } from "./harness";
import { fullSizeWindow, handsOf } from "./harness/real-player";

const TEXTS = {
  cs: {
    instances: "Instance",
    addContent: "Přidat obsah",
    install: "Nainstalovat",
    back: "Zpět",
    settings: "Nastavení",
    delete: "Smazat instanci",
    forever: "Smazat navždy",
    refused: "Instanci zatím nejde smazat: ještě běží instalace obsahu. Smazat ji půjde, až doběhne.",
    installed: "Nainstalováno: Sodium",
    none: "Zatím žádná instance",
  },
  en: {
    instances: "Instances",
    addContent: "Add content",
    install: "Install",
    back: "Back",
    settings: "Settings",
    delete: "Delete instance",
    forever: "Delete forever",
    refused:
      "This instance can't be deleted yet: a content install is still running. You can delete it once that's done.",
    installed: "Installed: Sodium",
    none: "No instances yet",
  },
};

/** A control by the words that it shows, or that it is labelled with. */
const named = (words: string, within = "") =>
  `(${within}//*[self::button or @role='tab'][normalize-space()='${words}' or @aria-label='${words}' or @title='${words}'])[last()]`;
/** A tab, or a button, by the words that it shows. */
const tab = (name: string) => `//*[@role='tab'][normalize-space()='${name}']`;
const button = (name: string) => `//button[normalize-space()='${name}']`;

/** Waits for a toast that says `text`. */
const toastSays = (window: RealWindow, text: string) =>
  window.waitFor(
    "return [...document.querySelectorAll('.toast')].some((it) => it.textContent.includes(arguments[0]))",
    text,
  );

async function deleteDuringInstall(
  machine: Machine,
  {
    language,
    hands,
    width,
    height,
  }: { language: "cs" | "en"; hands: "mouse" | "keyboard"; width: number; height: number },
) {
  const text = TEXTS[language];
  const modrinth = Modrinth.on(machine.standIns);
  modrinth.add("sodium", { title: "Sodium" });
  machine.home.write("instances/a/instance.json", {
    name: "Survival",
    mcVersion: "1.21.4",
    loader: "fabric",
  });
  const download = gate();
  modrinth.cdn.fault({ until: download.until });

  const { desktop, window } = await fullSizeWindow(machine, { settings: { language } }, { width, height });
  const press = handsOf(window, desktop, hands);
  const shot = (step: string) => window.screenshot(`busy-instance-${step}-${hands}-${language}-${width}`);

  await press(`//button[contains(@class,'navbtn')][@aria-label='${text.instances}']`);
  await press("//button[contains(@class,'icard-name')][normalize-space()='Survival']");
  await press(named(text.addContent));
  await press(named(text.install, "//article[@aria-label='Sodium']"));
  await waitFor("the download", () => modrinth.cdn.requests.length);
  await shot("installing");
  await press(named(text.back));
  // The sidebar's own Settings button shares the name, and it is there before the instance page slides back.
  await press(tab(text.settings));
  await press(named(text.delete));
  await press(named(text.forever, "//*[@aria-modal]"));
  await toastSays(window, text.refused);
  await window.waitFor(
    "return [...document.querySelectorAll('.toast')].every((it) => getComputedStyle(it).opacity === '1')",
  );
  await shot("refused");
  expect(machine.home.exists("instances/a/instance.json")).toBe(true);

  download.open();
  await toastSays(window, text.installed);
  expect(machine.home.list("instances/a/minecraft/mods")).toEqual(["sodium-1.0.0.jar"]);
  await shot("installed");

  // Now the delete goes through, and the instance that is gone is asked nothing more: no fault in the log.
  const logged = machine.home.text("launcher.log").length;
  await window.evaluate(`const host = window.quelmarHost;
    window.askedAboutA = [];
    window.quelmarHost = { ...host, invoke: (name, args) => {
      if (args?.id === "a" || args?.instance === "a") window.askedAboutA.push(name);
      return host.invoke(name, args);
    } };`);
  await press(named(text.delete));
  await press(named(text.forever, "//*[@aria-modal]"));
  await window.waitFor(
    "return document.querySelector('.page .empty')?.textContent.includes(arguments[0])",
    text.none,
  );
  expect(machine.home.exists("instances/a")).toBe(false);
  // The reading of an instance waits its turn among the quick commands: by this answer, any such has been answered.
  await window.invoke("list_instances");
  await window.waitFor(
    "return document.querySelector('.page').getAnimations({ subtree: true }).every((it) => it.playState !== 'running')",
  );
  await shot("deleted");
  expect(machine.home.text("launcher.log").slice(logged)).not.toMatch(/ERROR/);
  expect(await window.evaluate("return window.askedAboutA")).toEqual(["delete_instance"]);

  // Back leads past the pages of the instance that is gone, to the start of the history.
  const canGoBack = () =>
    window.evaluate("return !document.querySelector('.history-buttons button').disabled");
  for (let step = 0; step < 5 && (await canGoBack()); step++)
    await press(`//header//button[@aria-label='${text.back}']`);
  expect(await canGoBack()).toBe(false);
  await window.invoke("list_instances");
  expect(await window.evaluate("return window.askedAboutA")).toEqual(["delete_instance"]);
  expect(machine.home.text("launcher.log").slice(logged)).not.toMatch(/ERROR/);
}

describe("the real window", () => {
  const runs = [
    { language: "cs", hands: "mouse", width: 1920, height: 1080 },
    { language: "en", hands: "keyboard", width: 1920, height: 1080 },
    { language: "en", hands: "mouse", width: 1366, height: 768 },
    { language: "cs", hands: "keyboard", width: 1366, height: 768 },
  ] as const;
  for (const run of runs) {
    windowTest(
      `says why an instance whose install runs is not deleted (${run.hands}, ${run.language}, ${run.width}x${run.height})`,
      async ({ machine }) => {
        await deleteDuringInstall(machine, run);
      },
    );
  }

  windowTest.for([
    { language: "cs", screen: { width: 1920, height: 1080 }, hands: "mouse" },
    { language: "cs", screen: { width: 1366, height: 768 }, hands: "keyboard" },
    { language: "en", screen: { width: 1920, height: 1080 }, hands: "keyboard" },
    { language: "en", screen: { width: 1366, height: 768 }, hands: "mouse" },
  ] as const)(
    "lets the mods' switches and delete buttons wait while an update runs: %o",
    async ({ language, screen, hands }, { machine, home }) => {
      const say = (cs: string, en: string) => (language === "cs" ? cs : en);
      const modrinth = Modrinth.on(machine.standIns);
      home.write("instances/a/instance.json", { name: "Survival", mcVersion: "1.21.4", loader: "fabric" });
      const { desktop, window } = await fullSizeWindow(machine, { settings: { language } }, screen);
      for (const project of ["sodium", "lithium"]) {
        modrinth.publish(project, { number: "1" });
        await window.invoke("install_content", {
          instance: "a",
          source: "modrinth",
          project,
          kind: "mod",
          version: null,
        });
      }
      modrinth.publish("sodium", { number: "2" });
      const held = gate();
      modrinth.cdn.fault({ path: "/data/sodium/sodium-2", times: 1, until: held.until });
      const mods = () => home.list("instances/a/minecraft/mods");
      const press = handsOf(window, desktop, hands);
      const enabledControls = () =>
        window.evaluate<number>(
          "return document.querySelectorAll('.content-list .row :is(input, button):not(:disabled)').length",
        );

      await press(`.sidebar [aria-label='${say("Instance", "Instances")}']`);
      await press(button("Survival"));
      await press(button(say("Zkontrolovat aktualizace", "Check for updates")));
      await press(button(say("Aktualizovat vše", "Update all")));
      await waitFor(
        "the new file's download",
        () => modrinth.cdn.requestsTo("/data/sodium/sodium-2").length > 0,
      );
      await window.waitFor("return document.querySelector('.content-list .row')");
      expect(await enabledControls()).toBe(0);
      // The tab, made anew, still knows that the instance's work runs.
      await press(tab(say("Světy", "Worlds")));
      await press(tab(say("Obsah", "Content")));
      await window.waitFor("return document.querySelector('.content-list .row')");
      expect(await enabledControls()).toBe(0);
      // The rows fade in; the progress bar and the spinner go on.
      const settled = `return document.querySelector(".content-list").getAnimations({ subtree: true })
        .every((animation) => animation.playState !== "running")`;
      await window.waitFor(settled);
      await window.screenshot(`mods-waiting-${language}-${screen.width}-${hands}`);
      if (hands === "mouse") {
        await press(".content-list input.switch[aria-label='lithium']");
      } else {
        // Tab passes the rows by.
        for (let presses = 0; presses < 12; presses++) {
          await desktop.xdotool("key", "Tab");
          expect(
            await window.evaluate("return document.activeElement.closest('.content-list') === null"),
          ).toBe(true);
        }
      }
      expect(mods()).toEqual(["lithium-1.jar", "sodium-1.jar"]);

      held.open();
      await toastSays(window, say("Aktualizováno: 1 (záloha vytvořena)", "Updated: 1 (backup created)"));
      await waitFor("the switches", async () => (await enabledControls()) === 4);
      await press(".content-list input.switch[aria-label='sodium']");
      await waitFor("sodium to be off", () => mods().includes("sodium-2.jar.disabled"));
      await window.waitFor("return document.querySelector('.content-list .row.off')");
      if (hands === "keyboard") {
        // The switch keeps the focus, for the next key.
        const focused =
          "return document.activeElement?.matches(\".content-list input.switch[aria-label='sodium']\")";
        expect(await window.evaluate(focused)).toBe(true);
      }
      expect(mods()).toEqual(["lithium-1.jar", "sodium-2.jar.disabled"]);
      await window.waitFor(settled);
      await window.screenshot(`mods-after-update-${language}-${screen.width}-${hands}`);
    },
  );
});
