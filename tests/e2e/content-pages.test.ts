import type { Locator, Page } from "playwright-core";
import { mrpack, packFile } from "../stand-ins/modrinth";
import { fabricMod } from "../stand-ins/mods";
import { modsOf, test } from "./content-fixtures";
import { expect, gate, type Launcher, layoutFaults, SMALLEST_WINDOW, screenshot, waitFor } from "./harness";

const press = (scope: Page | Locator, name: string) =>
  scope.getByRole("button", { name, exact: true }).first().click();
const goTo = (page: Page, name: string) => page.getByRole("navigation").getByRole("button", { name }).click();
const hit = (page: Page, name: string) => page.getByRole("article", { name, exact: true });
const toast = (page: Page, text: string, kind: string) =>
  page.locator(`.toast.${kind}`, { hasText: text }).waitFor();

async function openAt(launcher: Launcher, place: "Mods" | "Instances"): Promise<Page> {
  const page = await launcher.open();
  await goTo(page, place);
  if (place === "Instances") await page.locator(".page").getByText("Survival", { exact: true }).click();
  return page;
}

test("a mod is found, installed, switched off, updated and shared", async ({ app, modrinth, home }) => {
  for (let index = 0; index < 25; index++) modrinth.add(`filler-${index}`, { categories: ["utility"] });
  const versions = [{ number: "1", requires: ["filler-0"] }, { number: "2" }];
  modrinth.add("lithium", { title: "Lithium", body: "## Faster\nNo **lag**.", pictures: 4, versions });
  const page = await openAt(app, "Instances");
  await page.getByText("No mods").waitFor();
  await press(page, "Add content");
  await hit(page, "filler-0").waitFor();
  await screenshot(page, "browse");
  await press(page, "Load more");
  await hit(page, "Lithium").waitFor();
  expect(await page.getByText("Load more").count()).toBe(0);

  await page.getByPlaceholder("Search Modrinth…").fill("lith");
  await hit(page, "filler-0").waitFor({ state: "detached" });
  await hit(page, "Lithium").click();
  await page.getByRole("heading", { name: "Faster" }).waitFor();
  await page.getByTitle("Install this version").last().click();
  await toast(page, "Installed: Lithium + dependencies (filler-0)", "success");
  await page.getByText("Reinstall latest").waitFor();
  await screenshot(page, "browse-project");
  await page.keyboard.press("Escape");
  await page.locator(".page").getByTitle("Back").click();

  await page.getByRole("checkbox", { name: "Lithium" }).click();
  await page.getByText("lithium-1.jar.disabled").waitFor();
  modrinth.api.fault({ path: "/v2/version_files/update", status: 500, times: 1 });
  await press(page, "Check for updates");
  await page.getByText(/^Modrinth: couldn't check 2 \(Lithium, filler-0\): /).waitFor();
  // Files that could not be checked may be out of date.
  expect(await page.locator(".toast", { hasText: "Everything is up to date" }).count()).toBe(0);
  await press(page, "Check for updates");
  await page.getByText("→ 2").waitFor();
  expect(await page.getByText("These couldn't be checked:").count()).toBe(0);
  await screenshot(page, "content");
  await press(page, "Update all");
  await toast(page, "Updated: 1 (backup created)", "success");
  await page.getByText("lithium-2.jar.disabled").waitFor();
  await press(page, "Check for updates");
  await toast(page, "Everything is up to date", "success");

  await page.getByRole("tab", { name: "Settings" }).click();
  await press(page, "Create share code");
  await toast(page, "Code copied", "success");
  app.answerDialog(home.path("../out.zip"));
  await press(page, "Export with configs");
  await toast(page, "Exported", "success");
  await screenshot(page, "sharing");
  const code = await page.evaluate<string>("navigator.clipboard.readText()");

  await goTo(page, "Instances");
  await press(page, "New instance");
  await page.getByRole("tab", { name: "Import" }).click();
  await page.getByPlaceholder("QUELMAR1:...").fill(code);
  await screenshot(page, "import");
  await press(page, "Import");
  // Lithium is switched off, so the code leaves it out rather than have it arrive on.
  await page.getByText("filler-0-1.0.0.jar ·").waitFor();
  expect(modsOf(home, "survival")).toEqual(["filler-0-1.0.0.jar"]);
});

test("a description runs nothing, and a closed file goes to the manual dialog", async ({
  app,
  curseforge,
  home,
}) => {
  const run = "document.title='hacked'";
  const description = `<script>${run}</script><img src="x" onerror="${run}"><svg onload="${run}"></svg>
    <style>*{display:none}</style><iframe src="https://example.org"></iframe><form><input></form>
    <p class="overlay" style="position:fixed"><a href="javascript:${run}">bad</a> <a href="https://example.org/wiki">wiki</a></p>`;
  curseforge.add(1, "Closed", { description }).publish(1, 10, { manual: true });
  const page = await openAt(app, "Mods");
  await press(page, "CurseForge");
  await hit(page, "Closed").click();
  await page.getByText("bad", { exact: true }).click();
  await page.getByRole("link", { name: "wiki" }).click();
  expect((await page.locator(".md").innerHTML()).replace(/>\s+</g, "><")).toBe(
    '<img><p><a>bad</a><a href="https://example.org/wiki">wiki</a></p>',
  );
  expect(await page.title()).not.toBe("hacked");

  await press(page.getByRole("dialog"), "Install");
  await toast(page, "Closed: nothing installed", "info");
  await press(page.getByRole("dialog", { name: "Manual download" }), "Open");
  await screenshot(page, "browse-manual");
  await expect
    .poll(() => home.opened())
    .toEqual(["https://example.org/wiki", "https://www.curseforge.com/minecraft/mc-mods/closed/files/10"]);
});

test("a late reply is dropped, a failure is shown, and CurseForge asks for its key", async ({
  machine,
  modrinth,
  home,
}) => {
  home.write("instances/a/instance.json", { name: "Plain", mcVersion: "1.21.4", loader: "vanilla" });
  modrinth.add("late");
  modrinth.add("glow", { type: "shader" });
  const late = gate();
  modrinth.api.fault({ times: 1, until: late.until });
  const page = await openAt(await machine.start(), "Mods");
  await page.getByText("Instance Plain is Vanilla").waitFor();
  await waitFor("the first search", () => modrinth.api.requests.length);
  await page.getByRole("tab", { name: "Shaders" }).click();
  await hit(page, "glow").waitFor();
  late.open();
  await waitFor("the late reply", () => /project_type%3Amod.*200 OK/.test(home.text("launcher.log")));
  await press(hit(page, "glow"), "Install");
  await hit(page, "glow").getByText("Installed").waitFor();
  expect(await hit(page, "late").count()).toBe(0);

  modrinth.api.fault({ times: 1, status: 503 });
  await press(page, "Cartoon");
  await page.getByRole("alert").getByText("503").waitFor();
  await press(page, "Try again");
  await page.getByText("Nothing found for Vanilla 1.21.4.").waitFor();
  await press(page, "CurseForge");
  await page.getByText("CurseForge needs an API key").waitFor();
});

test("a modpack's download is paused, resumed and cancelled from the title bar", async ({
  app,
  modrinth,
  home,
}) => {
  const content = mrpack("Big", [packFile(modrinth.publish("huge", { content: Buffer.alloc(100_000) }))]);
  modrinth.add("big", { type: "modpack", versions: [{ content }] });
  const page = await openAt(app, "Mods");
  await page.getByRole("tab", { name: "Modpacks" }).click();

  async function startDownload() {
    const { until, open } = gate();
    const asked = modrinth.cdn.requestsTo("/data/huge/*file").length;
    modrinth.cdn.fault({ path: "/data/huge/*file", times: 1, until });
    await press(hit(page, "big"), "Create instance");
    await waitFor("the download", () => modrinth.cdn.requestsTo("/data/huge/*file").length > asked);
    await page.getByTitle("Downloads").click();
    return open;
  }

  const release = await startDownload();
  await press(page, "Pause");
  await page.locator(".download.paused").waitFor();
  release();
  await screenshot(page, "modpack-paused");
  expect(await app.invoke("download_list")).toMatchObject([{ status: "paused", done: 0, total: 100_000 }]);
  await press(page, "Resume");
  await page.locator(".download.done").waitFor();
  expect(modsOf(home, "big")).toEqual(["huge-1.0.0.jar"]);

  await page.keyboard.press("Escape");
  await startDownload();
  await press(page, "Cancel");
  await page.locator(".download.canceled").waitFor();
  await waitFor("the import to end", () => home.list("cache/modpack-download").length === 0);
  expect(modsOf(home, "big-2")).toEqual([]);
});

test("dropped files are added, filtered and deleted", async ({ app, home }) => {
  const paths = ["Alpha", "Beta"].map((name) => home.write(`../${name}.jar`, fabricMod("x", "1", { name })));
  const page = await openAt(app, "Instances");
  await page.getByText("No mods").waitFor();
  app.drag("enter", paths);
  await page.getByText("Drop files here").waitFor();
  await screenshot(page, "content-drop");
  app.drag("drop", paths);
  await toast(page, "Files added: 2", "success");

  await page.locator(".page").getByPlaceholder("Search").fill("BET");
  await expect.poll(() => page.locator(".content-list .row:visible").count()).toBe(1);
  await press(page, "Delete");
  await expect.poll(() => modsOf(home)).toEqual(["Alpha.jar"]);
});

test("a pack file is imported from the dialog, which outlasts a bad one", async ({ app, modrinth, home }) => {
  const page = await app.open();
  await goTo(page, "Instances");
  await press(page, "New instance");
  await page.getByRole("tab", { name: "Import" }).click();
  app.answerDialog(home.write("../bad.zip", "text"));
  await press(page, "Choose file");
  await toast(page, "isn't a valid modpack", "error");

  app.answerDialog(home.write("../good.mrpack", mrpack("Good", [packFile(modrinth.publish("sodium"))])));
  await press(page, "Choose file");
  await toast(page, "Imported: Good", "success");
  await page.getByText("sodium-1.0.0.jar").waitFor();
});

test.for(["cs", "en"] as const)(
  "the browse page, a project and the content list fit both window sizes: %s",
  async (language, { machine, modrinth, home }) => {
    home.write("instances/a/instance.json", { name: "Survival", mcVersion: "1.21.4", loader: "fabric" });
    const categories = ["optimization", "utility", "library", "decoration"];
    const versions = [{ number: "0.14.7+mc1.21.4-build.12", channel: "beta" as const }, { number: "1" }];
    modrinth.add("lithium", {
      title: "Lithium",
      body: "## Faster\nNo **lag**.",
      pictures: 4,
      categories,
      versions,
    });
    modrinth.add("long", { title: "A mod whose name goes on and on for a good while", categories });
    const launcher = await machine.start({ settings: { language } });
    await launcher.invoke("install_content", {
      instance: "a",
      source: "modrinth",
      project: "lithium",
      kind: "mod",
    });
    const page = await launcher.open();
    const inLanguage = (cs: string, en: string) => (language === "cs" ? cs : en);

    /** With the part that matters most in view. */
    async function inspect(name: string, part: Locator) {
      for (const size of [SMALLEST_WINDOW, { width: 1180, height: 720 }]) {
        await page.setViewportSize(size);
        await part.evaluate((element) => element.scrollIntoView({ block: "center", behavior: "instant" }));
        await screenshot(page, `${name}-${language}-${size.width}`);
        expect.soft(await layoutFaults(page), name).toEqual([]);
      }
    }

    await goTo(page, inLanguage("Mody", "Mods"));
    await hit(page, "Lithium").getByText(inLanguage("Nainstalováno", "Installed")).waitFor();
    await inspect("browse", hit(page, "Lithium"));
    await hit(page, "Lithium").click();
    await page.getByRole("heading", { name: "Faster" }).waitFor();
    await inspect("browse-project", page.getByRole("dialog").getByText("0.14.7+mc1.21.4-build.12"));
    await page.keyboard.press("Escape");

    await goTo(page, inLanguage("Instance", "Instances"));
    await page.locator(".page").getByText("Survival", { exact: true }).click();
    await inspect("content", page.locator(".content-list .row").first());
  },
);

test.for(["cs", "en"] as const)(
  "a hit's categories, downloads and count of downloads read in the page's language: %s",
  async (language, { machine, modrinth, home }) => {
    home.write("instances/a/instance.json", { name: "Survival", mcVersion: "1.21.4", loader: "fabric" });
    modrinth.add("lithium", {
      title: "Lithium",
      downloads: 1,
      categories: ["optimization", "library"],
      versions: [{ loaders: ["fabric", "quilt"] }],
    });
    // The service lists a project's loaders among its categories; they read as the pages name loaders.
    modrinth.add("sodium", {
      title: "Sodium",
      downloads: 1_234_567,
      versions: [{ loaders: ["fabric", "neoforge", "forge"] }],
    });
    const launcher = await machine.start({ settings: { language } });
    const page = await launcher.open();
    await goTo(page, language === "cs" ? "Mody" : "Mods");

    async function read(title: string) {
      const card = hit(page, title);
      const [downloads] = await card.locator(".browse-hit-stats > span").allTextContents();
      const badges = await card.locator(".badge").allTextContents();
      await card.getByRole("button", { name: title }).click();
      const line = await page.getByRole("dialog").locator(".project-title small").textContent();
      await page.keyboard.press("Escape");
      await page.getByRole("dialog").waitFor({ state: "detached" });
      return [downloads.trim(), badges, line];
    }

    await hit(page, "Sodium").waitFor();
    const expected = {
      cs: [
        ["1", ["Optimalizace", "Knihovny", "Fabric"], "od alex · 1 stažení"],
        ["1,2M", ["Fabric", "NeoForge", "Forge"], "od alex · 1,2M stažení"],
      ],
      en: [
        ["1", ["Optimization", "Libraries", "Fabric"], "by alex · 1 download"],
        ["1.2M", ["Fabric", "NeoForge", "Forge"], "by alex · 1.2M downloads"],
      ],
    };
    expect([await read("Lithium"), await read("Sodium")]).toEqual(expected[language]);
  },
);
