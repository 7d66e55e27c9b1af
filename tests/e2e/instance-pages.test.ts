import type { Page } from "playwright-core";
import seedInstances from "../demo/seeds/instances";
import { png } from "../stand-ins/fixtures";
import { gameServer } from "../stand-ins/game-server";
import {
  expect,
  type Launcher,
  layoutFaults,
  SMALLEST_WINDOW,
  screenshot,
  test,
  untilStarted,
} from "./harness";
import { addPlayable, serveGame } from "./playable";

const button = (page: Page, name: string) =>
  page.locator(".page, .modal").getByRole("button", { name, exact: true }).last();
const tab = (page: Page, name: string) => page.getByRole("tab", { name });

async function choose(page: Page, select: string, option: string) {
  await page.getByRole("combobox", { name: select }).first().click();
  await page.getByRole("option", { name: option, exact: true }).click();
}

async function openPage(launcher: Launcher, name: string): Promise<Page> {
  const page = await untilStarted(await launcher.open());
  await page.locator(".sidebar").getByRole("button", { name, exact: true }).click();
  return page;
}

async function openSurvival(launcher: Launcher, tabName: string): Promise<Page> {
  const page = await openPage(launcher, "Instances");
  await button(page, "Survival").click();
  await tab(page, tabName).click();
  return page;
}

test("an instance is created, edited, grouped, duplicated and deleted", async ({
  launcher,
  home,
  standIns,
}) => {
  serveGame(standIns);
  const page = await openPage(launcher, "Instances");
  // With nothing yet, the empty state stands in for the groups alone: the loader filter stays.
  await page.getByText("No instances yet").waitFor();
  expect(await page.locator(".page .seg button").allInnerTexts()).toEqual(["All"]);
  await screenshot(page, "instances-empty");
  await button(page, "New instance").click();
  await page.getByRole("button", { name: /^Cinematic/ }).click();
  await page.getByLabel("Optimization (Max FPS)").click();
  await button(page, "Vanilla").click();
  await page.getByLabel("Name").fill(" Můj svět ");
  await button(page, "Create").click();
  await page.getByRole("heading", { name: "Můj svět" }).waitFor();
  const record = () => home.json("instances/m-j-sv-t/instance.json");
  expect(record()).toMatchObject({ name: "Můj svět", icon: "box", loader: "vanilla", mcVersion: "1.21.4" });

  await tab(page, "Settings").click();
  await button(page, "Change icon").click();
  await button(page, "Picture").click();
  launcher.answerDialog(home.write("../my icon.png", png(8, 8)));
  await page.getByText("Your own picture", { exact: true }).click();
  await page.locator(".instance-banner .ico img").waitFor();
  await page.keyboard.press("Escape");
  await page.getByLabel("Folder (group)").fill("Videos");
  await page.getByLabel("Width").fill("1920");
  await choose(page, "Loader", "Fabric");
  await choose(page, "Loader version", "0.16.9");
  await choose(page, "Loader", "Quilt");
  await page.getByText("Mods may stop working").waitFor();
  await button(page, "Save").click();
  await page.getByText("Saved", { exact: true }).waitFor();
  expect(record()).toMatchObject({
    group: "Videos",
    width: 1920,
    height: null,
    loader: "quilt",
    loaderVersion: "",
  });

  await page.getByLabel("Name").fill("Not saved");
  await button(page, "Duplicate").click();
  await page.getByRole("heading", { name: "Můj svět (kopie)" }).waitFor();
  await tab(page, "Settings").click();
  await page.getByLabel("Folder (group)").fill("");
  await button(page, "Save").click();
  await button(page, "Back").click();
  await expect.poll(() => page.locator(".page h2").allInnerTexts()).toEqual(["Videos", "No folder"]);

  await button(page, "Můj svět").click();
  await tab(page, "Settings").click();
  await button(page, "Delete instance").click();
  await button(page, "Delete forever").click();
  await page.getByText("1 instance · click for details").waitFor();
  expect(home.list("instances")).toEqual(["m-j-sv-t--kopie"]);
  // The copy shows its own picture, although the original's is gone.
  const pictureWidth = () => page.locator(".icard img").evaluate((it: HTMLImageElement) => it.naturalWidth);
  await expect.poll(pictureWidth).toBe(8);
  await page.locator(".page").getByPlaceholder("Search").fill("1.20");
  await page.locator(".icard").waitFor({ state: "detached" });
});

test("templates steer the loader, the version and the name", async ({ launcher, home, standIns }) => {
  const page = await openPage(launcher, "Instances");
  await button(page, "New instance").click();
  await page.getByRole("alert").waitFor();
  expect(await button(page, "Create").isDisabled()).toBe(true);
  for (const version of ["1.8.9", "1.21.4"]) serveGame(standIns, version);
  await button(page, "Try again").click();

  const template = (title: string) => page.locator(".create-template", { hasText: title });
  await template("1.8.9 PvP").click();
  expect(await page.locator(".modal [aria-pressed=true]:is(.chip, .card)").allInnerTexts()).toEqual([
    expect.stringContaining("1.8.9 PvP"),
    "Forge",
  ]);
  await button(page, "NeoForge").click();
  await page.getByText("NeoForge doesn't exist for 1.8.9 yet").waitFor();
  expect(await button(page, "Create").isDisabled()).toBe(true);

  await button(page, "Forge").click();
  await template("Survival SMP").click();
  await template("Cinematic").click();
  await button(page, "Create").click();
  await page.getByText("Instance Survival SMP + Cinematic 1.21.4 is ready").waitFor();
  expect(home.json("instances/survival-smp---cinematic-1-21-4/instance.json")).toMatchObject({
    icon: "trees",
    loader: "fabric",
    template: "smp",
  });
});

test("a world is backed up, and restored once its game has ended", async ({ machine, launcher, home }) => {
  const game = addPlayable(machine);
  const level = home.write(game.path("saves/Domov/level.dat"), "then");
  const page = await openSurvival(launcher, "Worlds");
  await button(page, "Back up").click();
  await page.getByText("World Domov backed up").waitFor();

  await page.locator(".row").getByRole("button", { name: "Play" }).click();
  expect((await game.report()).arguments).toContain("Domov");
  home.write(level, "now");
  await tab(page, "Log").click();
  await page.locator(".logbox").getByText("Sound engine started").waitFor();

  await tab(page, "Backups").click();
  await page.getByText(/^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d · /).waitFor();
  async function restore() {
    await button(page, "Restore").click();
    await page.getByRole("dialog").getByRole("button", { name: "Restore" }).click();
  }
  await restore();
  await page.getByText("Close the game first.").waitFor();
  expect(home.text(level)).toBe("now");

  await game.end(launcher);
  await restore();
  await page.getByText("Restored").waitFor();
  expect(home.text(level)).toBe("then");
  await expect.poll(() => page.getByText("World: Domov").count()).toBe(2);
});

test("the log tab marks the lines that name an error or a warning", async ({ machine, launcher }) => {
  const lines = [
    ["[main/WARN] low memory", "warn"],
    ["forewarned", "warn"],
    ["java.lang.Exception: broken", "err"],
    ["[main/ERROR] no sound", "err"],
    ["Fatal mistake", "err"],
    ["Crash report saved", ""],
    ["Done", ""],
  ];
  const game = addPlayable(machine, { script: [{ print: lines.map(([text]) => text).join("\n") }, "stay"] });
  const page = await openSurvival(launcher, "Log");
  await game.play(launcher);
  const marked = () =>
    page
      .locator(".logbox-block > div")
      .evaluateAll((rows) => rows.map((row) => [row.textContent, row.className]));
  await expect.poll(marked).toEqual(lines);
  await screenshot(page, "instance-log-marked");
  await game.end(launcher);
});

test("unsaved settings outlast a game", async ({ machine, launcher }) => {
  const game = addPlayable(machine);
  const page = await openSurvival(launcher, "Settings");
  await page.getByLabel("Name").fill("Edited");
  await game.play(launcher);
  await game.end(launcher);
  await page.getByText("Last played: just now").waitFor();
  expect(await page.getByLabel("Name").inputValue()).toBe("Edited");

  await button(page, "Cancel").click();
  expect(await page.getByLabel("Name").inputValue()).toBe("Survival");
});

test("a mod profile is saved, switched to and deleted", async ({ machine, launcher, home }) => {
  const game = addPlayable(machine, { loader: "fabric", modProfiles: { Bare: [] } });
  home.write(game.path("mods/a.jar"), "mod");
  const page = await openSurvival(launcher, "Mod profiles");
  await page.getByPlaceholder("Profile name").fill(" Full ");
  await page.keyboard.press("Enter");
  await page.locator(".row", { hasText: "Full" }).getByText("Active").waitFor();

  await button(page, "Switch").click();
  await page.locator(".row", { hasText: "Bare" }).getByText("Active").waitFor();
  expect(home.list(game.path("mods"))).toEqual(["a.jar.disabled"]);
  await button(page, "Delete").click();
  await expect.poll(() => game.record().modProfiles).toEqual({ Bare: [] });
});

test.for([
  {
    language: "cs",
    labels: ["Instance", "Profily modů", "Nastavení"],
    heading: "1 instance · klikni pro detail, ▶ pro spuštění",
    size: "3,0 MB",
    profiles: ["1 zapnutý mod", "3 zapnuté mody", "5 zapnutých modů"],
    memory: "Paměť (RAM): 8,5 GB",
  },
  {
    language: "en",
    labels: ["Instances", "Mod profiles", "Settings"],
    heading: "1 instance · click for details, ▶ to play",
    size: "3.0 MB",
    profiles: ["1 enabled mod", "3 enabled mods", "5 enabled mods"],
    memory: "Memory (RAM): 8.5 GB",
  },
])(
  "a count takes the form of its number, and a decimal the language's sign: $language",
  async (expected, { machine, home }) => {
    const mods = ["a.jar", "b.jar", "c.jar", "d.jar", "e.jar"];
    const modProfiles = { One: mods.slice(0, 1), Few: mods.slice(0, 3), Many: mods };
    const game = addPlayable(machine, { loader: "fabric", ramMb: 8704, modProfiles });
    home.write(game.path("mods/a.jar"), Buffer.alloc(3 * 1024 ** 2));
    for (const mod of mods.slice(1)) home.write(game.path(`mods/${mod}`), "mod");
    const launcher = await machine.start({ settings: { language: expected.language } });
    const [instances, profiles, settings] = expected.labels;
    const page = await openPage(launcher, instances);
    await page.getByText(expected.heading, { exact: true }).waitFor();

    await button(page, "Survival").click();
    await expect.poll(() => page.locator(".row", { hasText: "a.jar" }).innerText()).toContain(expected.size);
    await tab(page, profiles).click();
    const detailOf = (name: string) =>
      page
        .locator(".row", { has: page.getByText(name, { exact: true }) })
        .locator(".small.muted")
        .innerText();
    await expect.poll(() => Promise.all(Object.keys(modProfiles).map(detailOf))).toEqual(expected.profiles);
    await tab(page, settings).click();
    await page.getByText(expected.memory, { exact: true }).waitFor();
  },
);

test("a saved server shows its coloured description, and is joined", async ({ machine, launcher, home }) => {
  const game = addPlayable(machine);
  home.write("servers.json", [{ id: "1", name: "Gone", address: "127.0.0.1:1" }]);
  const { address } = await gameServer({ description: "§lBold §cred", players: { online: 1200, max: 5000 } });
  const page = await openPage(launcher, "Servers");
  await button(page, "Add server").click();
  await page.getByLabel("Address").fill(address);
  await button(page, "Save").click();

  const pinned = page.locator(".server-card").first();
  await pinned.getByText("1,200 / 5,000 players").waitFor();
  const style = (text: string) =>
    pinned.getByText(text, { exact: true }).evaluate(({ style }) => `${style.color} ${style.fontWeight}`);
  expect([await style("Bold"), await style("red")]).toEqual([
    "rgb(170, 170, 170) 700",
    "rgb(255, 85, 85) 400",
  ]);
  expect(home.json("servers.json")[1]).toMatchObject({ address, pinned: true, instance: game.id });

  await page.locator(".server-card.offline").getByRole("button", { name: "Remove" }).click();
  await expect.poll(() => page.locator(".server-card").count()).toBe(1);
  await button(page, "Join").click();
  expect((await game.report()).arguments).toContain(address);
});

const formTexts = {
  cs: {
    servers: "Servery",
    instances: "Instance",
    settings: "Nastavení",
    add: "Přidat server",
    address: "Adresa",
    name: "Název",
    save: "Uložit",
    noAddress: "Neplatná adresa serveru",
    noName: "Zadej název instance",
  },
  en: {
    servers: "Servers",
    instances: "Instances",
    settings: "Settings",
    add: "Add server",
    address: "Address",
    name: "Name",
    save: "Save",
    noAddress: "That isn't a server address",
    noName: "Enter a name for the instance",
  },
};

/** Types each value into the field and saves it: each is refused with this text. */
async function refusedEach(
  page: Page,
  language: "cs" | "en",
  field: string,
  values: string[],
  refusal: string,
) {
  const refused = page.locator(".toast.error", { hasText: refusal });
  for (const value of values) {
    await page.getByLabel(field, { exact: true }).fill(value);
    await button(page, formTexts[language].save).click();
    await refused.last().waitFor();
  }
}

test.for(["cs", "en"] as const)(
  "an address that is none is refused, and one kept from before says so on its card: %s",
  async (language, { machine, home }) => {
    const texts = formTexts[language];
    const kept = [{ id: "1", name: "Old", address: "moje adresa:99999", instance: "", pinned: false }];
    home.write("servers.json", kept);
    const page = await openPage(await machine.start({ settings: { language } }), texts.servers);
    const card = page.locator(".server-card");
    await card.getByText(texts.noAddress, { exact: true }).waitFor();
    expect(await card.innerText()).not.toContain("offline");

    await button(page, texts.add).click();
    await refusedEach(page, language, texts.address, ["moje adresa:99999", "host:0"], texts.noAddress);
    await screenshot(page, `server-refused-${language}`);
    expect(await page.getByRole("dialog").count()).toBe(1);
    expect(home.json("servers.json")).toEqual(kept);

    // A real address is stored as typed.
    await page.getByLabel(texts.address).fill(" 127.0.0.1:1 ");
    await button(page, texts.save).click();
    await page.getByRole("dialog").waitFor({ state: "detached" });
    expect(home.json("servers.json").map(({ address }: { address: string }) => address)).toEqual([
      "moje adresa:99999",
      " 127.0.0.1:1 ",
    ]);
  },
);

test.for(["cs", "en"] as const)(
  "a blank name is refused, and the stored one stays: %s",
  async (language, { machine, home }) => {
    const texts = formTexts[language];
    home.write("instances/a/instance.json", {
      id: "a",
      name: "Survival",
      mcVersion: "1.21.4",
      loader: "fabric",
    });
    const page = await openPage(await machine.start({ settings: { language } }), texts.instances);
    await button(page, "Survival").click();
    await tab(page, texts.settings).click();
    await refusedEach(page, language, texts.name, ["", "   "], texts.noName);
    await screenshot(page, `instance-blank-name-${language}`);
    expect(home.json("instances/a/instance.json").name).toBe("Survival");
    expect(await page.locator(".instance-banner").getByText("Survival", { exact: true }).count()).toBe(1);
    // The edit stays, for the player to mend.
    expect(await page.getByLabel(texts.name, { exact: true }).inputValue()).toBe("   ");
  },
);

test.for(["cs", "en"] as const)(
  "a server's players are counted in the page's language: %s",
  async (language, { machine, home }) => {
    const counts = [
      [0, 1],
      [2, 3],
      [1200, 5000],
    ];
    const servers = [];
    for (const [online, max] of counts) {
      const { address } = await gameServer({ players: { online, max } });
      servers.push({ id: `${max}`, name: `${max}`, address });
    }
    home.write("servers.json", servers);
    const page = await openPage(
      await machine.start({ settings: { language } }),
      language === "cs" ? "Servery" : "Servers",
    );
    const players = page.locator(".server-card .server-players .ellipsis");
    await page.locator(".server-ping.online").nth(2).waitFor();
    const expected = {
      // Czech groups thousands with a no-break space.
      cs: ["0 / 1 hráče", "2 / 3 hráčů", "1\u00a0200 / 5\u00a0000 hráčů"],
      en: ["0 / 1 player", "2 / 3 players", "1,200 / 5,000 players"],
    };
    const version = " · 1.21.4";
    await expect
      .poll(() => players.allTextContents())
      .toEqual(expected[language].map((text) => text + version));
  },
);

test.for([
  { language: "cs", streamerMode: false },
  { language: "en", streamerMode: true },
])("the pages fit both window sizes and keep secrets: %o", async (settings, { machine }) => {
  serveGame(machine.standIns);
  await seedInstances(machine);
  const inLanguage = (cs: string, en: string) => (settings.language === "cs" ? cs : en);
  const page = await openPage(await machine.start({ settings }), inLanguage("Servery", "Servers"));

  async function inspect(name: string, landmark: string) {
    await page.locator(landmark).first().waitFor();
    for (const size of [SMALLEST_WINDOW, { width: 1180, height: 720 }]) {
      await page.setViewportSize(size);
      await screenshot(page, `${name}-${settings.language}-${size.width}`);
      expect.soft(await layoutFaults(page), name).toEqual([]);
    }
    if (settings.streamerMode) expect(await page.innerText("body"), name).not.toMatch(/127\.0|Domov|hrajeme/);
  }

  await inspect("servers", ".server-ping.online");
  await page
    .locator(".sidebar")
    .getByRole("button", { name: inLanguage("Instance", "Instances"), exact: true })
    .click();
  await inspect("instances", ".icard img");
  await page.locator(".icard-new").click();
  await inspect("instance-new", ".create-template");
  await page.keyboard.press("Escape");
  await button(page, "Údolí SMP").click();
  for (const [cs, en, landmark] of [
    ["Profily modů", "Mod profiles", ".row"],
    ["Světy", "Worlds", ".row img"],
    ["Zálohy", "Backups", ".row b"],
    ["Log", "Log", ".logbox"],
    ["Nastavení", "Settings", ".instance-settings"],
  ] as const) {
    await tab(page, inLanguage(cs, en)).click();
    await inspect(`instance-${en.toLowerCase().replace(" ", "-")}`, landmark);
  }
});
