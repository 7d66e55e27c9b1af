import { unzip } from "../stand-ins/fixtures";
import { projectId } from "../stand-ins/modrinth";
import { fabricMod } from "../stand-ins/mods";
import { inGame, install, modsOf, recordOf, test, whileDownloadHeld } from "./content-fixtures";
import { expect, untilStarted } from "./harness";
import { addPlayable } from "./playable";

const search = { query: "", kind: "mod", gameVersion: "1.21.4", loader: "quilt", sort: "updated", offset: 0 };
const a = { instance: "a" };

test("a search asks each service in its own terms", async ({ app, modrinth, curseforge }) => {
  modrinth.add("sodium", { title: "Sodium & č", downloads: 7, categories: ["optimization"] });
  const query = { ...search, query: "& č", category: "optimization" };
  expect(await app.invoke("search_content", { ...query, source: "modrinth" })).toMatchObject({
    total: 1,
    hits: [{ id: projectId("sodium"), author: "alex", downloads: 7, url: "https://modrinth.com/mod/sodium" }],
  });
  expect(modrinth.api.requests[0]?.query).toEqual({
    query: "& č",
    facets:
      '[["project_type:mod"],["versions:1.21.4"],["categories:quilt","categories:fabric"],["categories:optimization"]]',
    index: "updated",
    offset: "0",
    limit: "20",
  });

  curseforge.add(1, "JEI", { downloads: 2.5, categories: ["a", "b", "c", "d"] });
  expect(await app.invoke("search_content", { ...search, source: "curseforge" })).toMatchObject({
    hits: [{ id: "1", title: "JEI", author: "steve", downloads: 2, categories: ["a", "b", "c"] }],
  });
  await app.invoke("search_content", {
    ...search,
    source: "curseforge",
    kind: "shader",
    gameVersion: "",
  });
  const common = "searchFilter=&sortField=3&sortOrder=desc&pageSize=20&index=0";
  expect(curseforge.api.requests.map(({ url }) => url.search)).toEqual([
    `?gameId=432&classId=6&${common}&gameVersion=1.21.4&modLoaderType=5`,
    `?gameId=432&classId=6552&${common}`,
  ]);
});

test("a service that asks to slow down is waited out, unless it asks for too long", async ({
  app,
  modrinth,
  curseforge,
}) => {
  modrinth.add("sodium");
  curseforge.add(1, "JEI");
  const searching = () => app.invoke("search_content", { ...search, source: "modrinth" });
  const timesOfSearches = () => modrinth.api.requestsTo("/v2/search").map(({ at }) => at);

  // CurseForge names its wait in Retry-After, Modrinth in X-Ratelimit-Reset.
  curseforge.api.fault({ status: 429, times: 1, headers: { "retry-after": "1" } });
  expect(await app.invoke("search_content", { ...search, source: "curseforge" })).toMatchObject({
    hits: [{ id: "1" }],
  });
  const [asked, askedAgain] = curseforge.api.requests.map(({ at }) => at);
  expect((askedAgain ?? 0) - (asked ?? 0)).toBeGreaterThanOrEqual(1000);

  modrinth.limit(2, 1);
  expect(await searching()).toMatchObject({ total: 1 });
  expect(timesOfSearches()).toHaveLength(3);

  modrinth.limit(1, 120);
  expect(await app.failure("search_content", { ...search, source: "modrinth" })).toContain("429");
  expect(timesOfSearches()).toHaveLength(4);
});

test("CurseForge without a key is not asked, and a refused key is explained", async ({
  machine,
  home,
  curseforge,
}) => {
  home.write("instances/a/instance.json", {});
  const app = await machine.start();
  const searching = () => app.failure("search_content", { ...search, source: "curseforge" });
  expect(await searching()).toContain("needs an API key");
  expect(curseforge.api.requests).toEqual([]);

  const settings = { ...(await app.invoke("get_settings")), curseforgeKey: " wrong-key " };
  await app.invoke("save_settings", { settings });
  expect(await searching()).toContain("hasn't enabled search");
  await expect(install(app, 1)).rejects.toThrow("CurseForge rejected the API key");
  expect(home.text("launcher.log")).not.toContain("wrong-key");
});

test("a project's page needs only the project itself", async ({ app, modrinth, curseforge }) => {
  const versions = [
    { number: "1" },
    { number: "2", loaders: ["forge"] },
    { number: "3", channel: "beta" as const },
  ];
  modrinth.add("iris", { body: "# Iris", pictures: 10, versions });
  const iris = () => app.invoke("project_details", { ...a, source: "modrinth", id: "iris", kind: "mod" });
  const details = await iris();
  expect(details).toMatchObject({
    hit: { author: "alex" },
    body: "# Iris",
    versions: [{ versionNumber: "3", kind: "beta" }, { versionNumber: "1" }],
  });
  expect(details.gallery).toHaveLength(8);
  modrinth.api.fault({ path: "/v2/project/iris/*rest", status: 500 });
  expect(await iris()).toMatchObject({ hit: { author: "" }, versions: [] });

  curseforge
    .add(1, "JEI", { description: "<p>Items</p>" })
    .publish(1, 10)
    .publish(1, 11, { channel: "alpha" });
  const jei = { ...a, source: "curseforge", id: "1", kind: "mod" };
  expect(await app.invoke("project_details", jei)).toMatchObject({
    body: "<p>Items</p>",
    versions: [
      { id: "11", kind: "alpha" },
      { id: "10", kind: "release" },
    ],
  });
  expect(await app.failure("project_details", { ...jei, id: "2" })).toBe(
    "CurseForge /mods/2 (404 Not Found)",
  );
});

test("dependencies install once each, and a missing one is skipped", async ({ app, modrinth, home }) => {
  const byVersion = { dependency_type: "required", version_id: "lib-1" };
  const optional = { dependency_type: "optional", project_id: projectId("extra") };
  modrinth.publish("main", { requires: ["known", "cycle", "gone"], dependencies: [byVersion, optional] });
  modrinth.publish("cycle", { requires: ["main", "lib"] });
  modrinth.add("lib", { versions: [{ number: "1" }, { number: "2" }, { number: "3", channel: "beta" }] });
  modrinth.add("extra");
  modrinth.add("known");
  await install(app, "known");
  modrinth.publish("known", { number: "2" });

  expect(await install(app, "main")).toEqual({
    installed: ["main", "lib", "cycle"],
    skipped: [expect.stringMatching(/^id-gone: .*404/)],
    manual: [],
  });
  expect(modsOf(home)).toEqual(["cycle-1.0.0.jar", "known-1.0.0.jar", "lib-2.jar", "main-1.0.0.jar"]);
  expect(recordOf(home)["mods/main-1.0.0.jar"]).toMatchObject({
    projectId: "id-main",
    versionId: "main-1.0.0",
  });
  expect(app.events("progress").at(-1)).toEqual({ task: "a", label: "", done: 1, total: 0 });
});

test("a project that cannot be installed fails and leaves nothing", async ({ app, modrinth, home }) => {
  modrinth.publish("old", { gameVersions: ["1.8.9"] });
  modrinth.publish("evil", { fileName: "../evil.jar" });
  await expect(install(app, "old")).rejects.toThrow("No version for fabric 1.21.4");
  await expect(install(app, "evil")).rejects.toThrow("../evil.jar");
  expect(home.list(inGame(""))).toEqual([]);
  expect(app.events("progress").at(-1).total).toBe(0);
});

test("CurseForge's class picks the folder, and a file without an address is left to the player", async ({
  app,
  curseforge,
  home,
}) => {
  curseforge.add(1, "Glow", { type: "shader" }).publish(1, 10, { requires: [2, 3] });
  curseforge.add(2, "Closed").publish(2, 20, { manual: true });
  curseforge.add(3, "Unnumbered").publish(3, 30, { manual: true, withoutId: true });
  expect(await install(app, 1)).toEqual({
    installed: ["Glow"],
    skipped: [],
    manual: [
      ["Unnumbered", "https://www.curseforge.com/minecraft/mc-mods/unnumbered/files/null"],
      ["Closed", "https://www.curseforge.com/minecraft/mc-mods/closed/files/20"],
    ],
  });
  expect(recordOf(home)).toEqual({ "shaderpacks/glow-10.zip": expect.objectContaining({ kind: "shader" }) });
});

test("updates follow a snapshot, skip what is pinned and keep what is off", async ({
  app,
  modrinth,
  curseforge,
  home,
}) => {
  const slugs = ["off", "pinned", "same-name"];
  const named = (slug: string) => (slug === "same-name" ? { fileName: "same.jar" } : {});
  for (const slug of slugs) {
    modrinth.publish(slug, { number: "1", ...named(slug) });
    await install(app, slug);
    modrinth.publish(slug, { number: "2", content: `new ${slug}`, ...named(slug) });
  }
  curseforge.add(1, "JEI").publish(1, 10).publish(1, 11, { channel: "beta" });
  await install(app, 1);
  await app.invoke("toggle_content", { ...a, kind: "mod", file: "off-1.jar", enabled: false });
  await app.invoke("set_pinned", { ...a, kind: "mod", file: "pinned-1.jar", pinned: true });
  const before = modsOf(home);

  const { updates } = await app.invoke<{ updates: { file: string }[] }>("check_updates", a);
  expect(updates.map(({ file }) => file).sort()).toEqual(["jei-10.jar", "off-1.jar", "same.jar"]);
  expect(await app.invoke("apply_updates", { ...a, updates })).toEqual([]);
  expect(modsOf(home)).toEqual(["jei-11.jar", "off-2.jar.disabled", "pinned-1.jar", "same.jar"]);
  expect(home.text(inGame("mods/same.jar"))).toBe("new same-name");
  expect(await app.invoke("check_updates", a)).toEqual({ updates: [], unchecked: [] });

  const [snapshot] = await app.invoke("list_backups", a);
  expect(snapshot.label).toBe("pred-aktualizaci");
  expect(Object.keys(unzip(home.bytes(snapshot.file)))).toEqual(
    expect.arrayContaining(before.map((file) => `mods/${file}`)),
  );
});

test("a mod switched off or removed while its new version downloads stays so", async ({
  app,
  modrinth,
  home,
}) => {
  const named = (slug: string) => (slug === "same" ? { fileName: "same.jar" } : {});
  for (const slug of ["profiled", "toggled", "same", "removed", "other", "reinstalled"]) {
    modrinth.publish(slug, { number: "1", ...named(slug) });
    await install(app, slug);
    modrinth.publish(slug, { number: "2", content: `new ${slug}`, ...named(slug) });
  }
  const toggle = (file: string, enabled: boolean) =>
    app.invoke("toggle_content", { ...a, kind: "mod", file, enabled });
  await toggle("profiled-1.jar", false);
  await app.invoke("save_mod_profile", { ...a, name: "Lean" });
  await toggle("profiled-1.jar", true);
  const { updates } = await app.invoke<{ updates: { projectId: string }[] }>("check_updates", a);
  const update = (slug: string) => () =>
    app.invoke("apply_updates", {
      ...a,
      updates: updates.filter(({ projectId }) => projectId === `id-${slug}`),
    });

  /** Holds the new file of `slug` back until `meanwhile` has run, and answers what `work` answered. */
  async function heldWhile(slug: string, work: () => Promise<unknown>, meanwhile: () => Promise<unknown>) {
    const answered = () => work().catch((error: Error) => error.message);
    const hold = { path: `/data/${slug}/${slug}-2`, times: 1 };
    return (await whileDownloadHeld(modrinth.cdn, answered, meanwhile, hold)).work;
  }

  const lean = () => app.invoke("apply_mod_profile", { ...a, name: "Lean" });
  expect(await heldWhile("profiled", update("profiled"), lean)).toEqual([]);
  expect(await heldWhile("toggled", update("toggled"), () => toggle("toggled-1.jar", false))).toEqual([]);
  expect(await heldWhile("same", update("same"), () => toggle("same.jar", false))).toEqual([]);
  // Another update of the instance lands meanwhile, without waiting for the one that is held.
  const removeThenUpdateOther = async () => {
    await app.invoke("remove_content", { ...a, kind: "mod", file: "removed-1.jar" });
    expect(await update("other")()).toEqual([]);
  };
  expect(await heldWhile("removed", update("removed"), removeThenUpdateOther)).toEqual([
    "id-removed: removed-1.jar was removed from the instance in the meantime, so its new version wasn't added",
  ]);
  const settings = await app.invoke("get_settings");
  await app.invoke("save_settings", { settings: { ...settings, language: "cs" } });
  const reinstall = () => install(app, "reinstalled");
  const removeReinstalled = () =>
    app.invoke("remove_content", { ...a, kind: "mod", file: "reinstalled-1.jar" });
  expect(await heldWhile("reinstalled", reinstall, removeReinstalled)).toBe(
    "Soubor reinstalled-1.jar mezitím z instance zmizel, a tak se jeho nová verze nepřidala",
  );

  expect(modsOf(home)).toEqual([
    "other-2.jar",
    "profiled-2.jar.disabled",
    "same.jar.disabled",
    "toggled-2.jar.disabled",
  ]);
  expect(home.text(inGame("mods/same.jar.disabled"))).toBe("new same");
  expect(Object.keys(recordOf(home))).toEqual([
    "mods/other-2.jar",
    "mods/profiled-2.jar",
    "mods/same.jar",
    "mods/toggled-2.jar",
  ]);
  expect(recordOf(home)["mods/toggled-2.jar"]).toMatchObject({ versionId: "toggled-2" });
});

test("an update names the new file in the mod profiles and in the optimizer's backup", async ({
  app,
  modrinth,
  home,
}) => {
  const lithium = (number: string) => ({ number, fileName: `lithium-fabric-${number}.jar` });
  modrinth.publish("lithium", lithium("1.0.0"));
  modrinth.publish("iris", { number: "1" });
  expect(await app.invoke("optimize_apply", { ...a, ids: ["mods"] })).toMatchObject({ applied: ["mods"] });
  await install(app, "iris");
  await app.invoke("save_mod_profile", { ...a, name: "A" });
  await app.invoke("toggle_content", { ...a, kind: "mod", file: "lithium-fabric-1.0.0.jar", enabled: false });
  await app.invoke("save_mod_profile", { ...a, name: "B" });
  modrinth.publish("lithium", lithium("1.1.0"));
  modrinth.publish("iris", { number: "2" });

  const { updates } = await app.invoke("check_updates", a);
  expect(updates).toHaveLength(2);
  expect(await app.invoke("apply_updates", { ...a, updates })).toEqual([]);
  await app.invoke("apply_mod_profile", { ...a, name: "B" });
  expect(modsOf(home)).toEqual(["iris-2.jar", "lithium-fabric-1.1.0.jar.disabled"]);
  await app.invoke("apply_mod_profile", { ...a, name: "A" });
  expect(modsOf(home)).toEqual(["iris-2.jar", "lithium-fabric-1.1.0.jar"]);

  const page = await untilStarted(await app.open());
  await page.locator(".sidebar").getByRole("button", { name: "Instances", exact: true }).click();
  await page.getByRole("button", { name: "Survival", exact: true }).click();
  const profilesTab = page.getByRole("tab", { name: "Mod profiles" });
  await profilesTab.click();
  const counts = () =>
    Promise.all(
      ["A", "B"].map((name) =>
        page
          .locator(".row", { has: page.getByText(name, { exact: true }) })
          .locator(".small.muted")
          .innerText(),
      ),
    );
  await expect.poll(counts).toEqual(["2 enabled mods", "1 enabled mod"]);

  // The run installed Lithium, so its undo takes the updated file away.
  await app.invoke("optimize_undo", a);
  expect(modsOf(home)).toEqual(["iris-2.jar"]);
  expect(Object.keys(recordOf(home))).toEqual(["mods/iris-2.jar"]);
  await page.getByRole("tab", { name: "Content" }).click();
  await profilesTab.click();
  await expect.poll(counts).toEqual(["1 enabled mod", "1 enabled mod"]);
});

test("the mod profiles count the mods again after the page has updated them", async ({ app, modrinth }) => {
  for (const slug of ["iris", "lithium"]) {
    modrinth.publish(slug, { number: "1" });
    await install(app, slug);
  }
  await app.invoke("save_mod_profile", { ...a, name: "All" });
  for (const slug of ["iris", "lithium"]) modrinth.publish(slug, { number: "2" });

  const page = await untilStarted(await app.open());
  await page.locator(".sidebar").getByRole("button", { name: "Instances", exact: true }).click();
  await page.getByRole("button", { name: "Survival", exact: true }).click();
  const count = page.locator(".row", { has: page.getByText("All", { exact: true }) }).locator(".small.muted");
  await page.getByRole("tab", { name: "Mod profiles" }).click();
  await expect.poll(() => count.innerText()).toBe("2 enabled mods");

  await page.getByRole("tab", { name: "Content" }).click();
  await page.getByRole("button", { name: "Check for updates" }).click();
  await page.getByRole("button", { name: "Update all" }).click();
  await page.locator(".toast", { hasText: "Updated: 2" }).waitFor();
  await page.getByRole("tab", { name: "Mod profiles" }).click();
  await expect.poll(() => count.innerText()).toBe("2 enabled mods");
});

test("a snapshot's restore gives the mods their entries back and keeps the packs' own", async ({
  app,
  modrinth,
  home,
}) => {
  modrinth.publish("sodium", { number: "1" });
  modrinth.add("glow", { type: "shader", versions: [{ number: "1" }] });
  await install(app, "sodium");
  await install(app, "glow", { kind: "shader" });
  for (const slug of ["sodium", "glow"]) modrinth.publish(slug, { number: "2", content: `new ${slug}` });
  const { updates } = await app.invoke("check_updates", a);
  expect(await app.invoke("apply_updates", { ...a, updates })).toEqual([]);
  // Installed since the snapshot: the mod goes with the mods folder, the pack stays with its entry.
  modrinth.add("lithium");
  modrinth.add("faithful", { type: "resourcepack" });
  await install(app, "lithium");
  await install(app, "faithful", { kind: "resourcepack" });

  const [snapshot] = await app.invoke("list_backups", a);
  expect(snapshot.label).toBe("pred-aktualizaci");
  await app.invoke("restore_backup", { ...a, file: snapshot.file });
  expect(modsOf(home)).toEqual(["sodium-1.jar"]);
  expect(home.list(inGame("shaderpacks"))).toEqual(["glow-2.zip"]);
  expect(recordOf(home)).toEqual({
    "mods/sodium-1.jar": expect.objectContaining({ versionId: "sodium-1" }),
    "resourcepacks/faithful-1.0.0.zip": expect.objectContaining({ kind: "resourcepack" }),
    "shaderpacks/glow-2.zip": expect.objectContaining({ versionId: "glow-2", kind: "shader" }),
  });
  const { updates: offered } = await app.invoke<{ updates: object[] }>("check_updates", a);
  expect(offered).toEqual([expect.objectContaining({ file: "sodium-1.jar", newVersionId: "sodium-2" })]);

  const { id } = await app.invoke("import_code", { code: await app.invoke("share_code", a) });
  expect(recordOf(home, id)).toEqual(recordOf(home));
  const dest = home.path("../restored.zip");
  await app.invoke("export_pack", { ...a, dest });
  const exported = await app.invoke("import_pack", { path: dest });
  expect(recordOf(home, exported.id)).toEqual(recordOf(home));
});

test("a service that fails hides nothing the other found, and a failed update keeps the old file", async ({
  app,
  modrinth,
  curseforge,
  home,
}) => {
  modrinth.publish("sodium", { number: "1" });
  curseforge.add(1, "JEI").publish(1, 10);
  curseforge.add(2, "Waystones").publish(2, 20);
  await install(app, "sodium");
  await install(app, 1);
  await install(app, 2);
  modrinth.publish("sodium", { number: "2" });
  modrinth.cdn.get("/data/sodium/sodium-2", "tampered");
  curseforge.publish(1, 11, { manual: true });
  const record = recordOf(home);

  const sodium = expect.objectContaining({ source: "modrinth", newVersion: "2" });
  const jei = expect.objectContaining({ source: "curseforge", newVersionId: "11" });
  modrinth.api.fault({ status: 500, times: 1 });
  expect(await app.invoke("check_updates", a)).toEqual({
    updates: [jei],
    unchecked: [
      expect.stringMatching(/^Modrinth: couldn't check 1 \(sodium\): .*500 Internal Server Error$/),
    ],
  });
  curseforge.api.fault({ status: 429, times: 1, headers: { "retry-after": "3600" } });
  const asked = curseforge.api.requests.length;
  expect(await app.invoke("check_updates", a)).toEqual({
    updates: [sodium],
    unchecked: [expect.stringMatching(/^CurseForge: couldn't check 2 \(JEI, Waystones\): .*429/)],
  });
  expect(curseforge.api.requests).toHaveLength(asked + 1);
  const { updates } = await app.invoke("check_updates", a);
  expect(await app.invoke("apply_updates", { ...a, updates })).toEqual([
    expect.stringMatching(/^id-sodium: .*sha1 mismatch/),
    expect.stringMatching(/^JEI: download it by hand from https:.*\/files\/11$/),
  ]);
  expect(modsOf(home)).toEqual(["jei-10.jar", "sodium-1.jar", "waystones-20.jar"]);
  expect(recordOf(home)).toEqual(record);
});

test("a template brings the mods that exist, and its shader pack", async ({ app, modrinth, home }) => {
  const create = (name: string, packs: string[]) =>
    app.invoke("create_instance", {
      instance: { name, mcVersion: "1.21.4", loader: "fabric" },
      packs,
      optimize: false,
    });
  modrinth.add("iris");
  modrinth.add("moreculling");
  await create("lacking", ["smp"]);
  expect(modsOf(home, "lacking")).toEqual(["iris-1.0.0.jar"]);

  modrinth.add("complementary-reimagined", { type: "shader" });
  await create("both", ["pvp", "cinematic"]);
  expect(modsOf(home, "both")).toEqual(["iris-1.0.0.jar", "moreculling-1.0.0.jar"]);
  expect(home.list(inGame("shaderpacks", "both"))).toEqual(["complementary-reimagined-1.0.0.zip"]);
});

test("a new instance's mods that failed for another reason than not existing are named in one toast", async ({
  app,
  modrinth,
  home,
}) => {
  modrinth.add("iris");
  modrinth.add("appleskin");
  modrinth.cdn.get("/data/appleskin/appleskin-1.0.0", "tampered");
  const mend = modrinth.api.fault({ path: "/v2/project/zoomify/version", status: 500 });
  // The other mods of the template are not in the catalogue: the service answers 404 for them.
  const cases = [
    {
      command: "create_instance",
      args: {
        instance: { name: "SMP", mcVersion: "1.21.4", loader: "fabric" },
        packs: ["smp"],
        optimize: false,
      },
    },
    {
      command: "modbot_build",
      args: { mc: "1.21.4", loader: "", name: "SMP", slugs: ["jade", "iris", "gone|zoomify", "appleskin"] },
    },
  ];
  for (const { command, args } of cases) {
    app.forgetEvents();
    const { id } = await app.invoke(command, args);
    expect(modsOf(home, id), command).toEqual(["iris-1.0.0.jar"]);
    expect(app.events("toast"), command).toEqual([
      {
        text: "SMP: some files couldn't be installed (2): zoomify, appleskin. The log has the details.",
        kind: "error",
      },
    ]);
    const log = home.text("launcher.log");
    expect(log).toMatch(new RegExp(`${id}: zoomify was not installed: .*500 Internal Server Error`));
    expect(log).toMatch(new RegExp(`${id}: appleskin was not installed: .*sha1 mismatch`));
  }

  mend();
  app.forgetEvents();
  await app.invoke("create_instance", { ...cases[0]?.args, packs: ["cinematic"] });
  expect(app.events("toast")).toEqual([]);
});

test("each mod of a list is tried as an install of its own, with a progress of its own", async ({
  app,
  modrinth,
}) => {
  modrinth.add("sodium");
  modrinth.add("lithium");
  const add = (slugs: string[]) => app.invoke("modbot_add", { instance: "a", slugs });
  expect(await add([])).toEqual({ installed: [], skipped: [], manual: [] });
  expect(app.events("progress")).toEqual([]);

  expect(await add(["missing|sodium", "gone", "lithium"])).toEqual({
    installed: ["sodium", "lithium"],
    skipped: ["gone"],
    manual: [],
  });
  const started = { task: "a", label: "Installing content", done: 0, total: 1 };
  const ended = { task: "a", label: "", done: 1, total: 0 };
  // Tried were "missing", "sodium", "gone" and "lithium".
  expect(app.events("progress")).toEqual(Array(4).fill([started, ended]).flat());
});

test("a launch brings the loader's API mod once, and leaves it off if the player said so", async ({
  machine,
  modrinth,
  home,
}) => {
  modrinth.publish("qsl", { fileName: "qfapi-7.jar" });
  const game = addPlayable(machine, { id: "a", loader: "quilt", script: [{ exit: 0 }] });
  const app = await machine.start();
  await game.playToEnd(app);
  expect(modsOf(home)).toEqual(["qfapi-7.jar"]);

  await app.invoke("toggle_content", { ...a, kind: "mod", file: "qfapi-7.jar", enabled: false });
  await game.playToEnd(app);
  expect(modsOf(home)).toEqual(["qfapi-7.jar.disabled"]);
  expect(modrinth.cdn.requests).toHaveLength(1);
});

test("a repair switches on the library that is only missing because it is off", async ({
  app,
  modrinth,
  home,
}) => {
  modrinth.add("library");
  modrinth.publish("main", {
    requires: ["library"],
    content: fabricMod("main", "1", { depends: { library: "*" } }),
  });
  await install(app, "main");
  await app.invoke("toggle_content", { ...a, kind: "mod", file: "library-1.0.0.jar", enabled: false });
  await app.invoke("repair_apply", { ...a, ids: ["install:library"] });
  expect(modsOf(home)).toEqual(["library-1.0.0.jar", "main-1.0.0.jar"]);
});
