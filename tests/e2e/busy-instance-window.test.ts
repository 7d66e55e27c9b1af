import { Modrinth } from "../stand-ins/modrinth";
import { describe, expect, gate, type Machine, test, waitFor } from "./harness";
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
  },
};

/** A control by the words that it shows, or that it is labelled with. */
const named = (words: string, within = "") =>
  `(${within}//*[self::button or @role='tab'][normalize-space()='${words}' or @aria-label='${words}' or @title='${words}'])[last()]`;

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
  await press(`//*[@role='tab'][normalize-space()='${text.settings}']`);
  await press(named(text.delete));
  await press(named(text.forever, "//*[@aria-modal]"));
  await window.waitFor(
    "return [...document.querySelectorAll('.toast')].some((it) => it.textContent.includes(arguments[0]))",
    text.refused,
  );
  await window.waitFor(
    "return [...document.querySelectorAll('.toast')].every((it) => getComputedStyle(it).opacity === '1')",
  );
  await shot("refused");
  expect(machine.home.exists("instances/a/instance.json")).toBe(true);

  download.open();
  await window.waitFor(
    "return [...document.querySelectorAll('.toast')].some((it) => it.textContent.includes(arguments[0]))",
    text.installed,
  );
  expect(machine.home.list("instances/a/minecraft/mods")).toEqual(["sodium-1.0.0.jar"]);
  await shot("installed");
}

describe("the real window", () => {
  const runs = [
    { language: "cs", hands: "mouse", width: 1920, height: 1080 },
    { language: "en", hands: "keyboard", width: 1920, height: 1080 },
    { language: "en", hands: "mouse", width: 1366, height: 768 },
    { language: "cs", hands: "keyboard", width: 1366, height: 768 },
  ] as const;
  for (const run of runs) {
    test(`says why an instance whose install runs is not deleted (${run.hands}, ${run.language}, ${run.width}x${run.height})`, async ({
      machine,
    }) => {
      await deleteDuringInstall(machine, run);
    });
  }
});
