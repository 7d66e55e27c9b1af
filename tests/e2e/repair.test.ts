import { rmSync } from "node:fs";
import { fabricMod } from "../stand-ins/mods";
import { expect, gate, test, waitFor } from "./harness";
import { addModded, MIXIN_FAILURE } from "./troubled-mods";

test("two repairs and two undos leave the mods and their record as they were", async ({ machine }) => {
  const { addConflict, addMixinClash, publish, write, call, state, jars } = addModded(machine);
  addConflict();
  addMixinClash();
  publish("owo-lib", "1.0");
  write({
    "mods/map-1.jar": fabricMod("map", "1"),
    "mods/map-2.jar": fabricMod("map", "2", { depends: { owo: "*" } }),
    "logs/latest.log": MIXIN_FAILURE,
  });
  const launcher = await machine.start();

  const first = state();
  expect(
    await call(launcher, "repair_apply", { ids: ["install:owo-lib", "install:none", "disable:map-1.jar"] }),
  ).toMatchObject({
    fixed: ["Disabled: map-1.jar", "Installed: owo-lib"],
    remaining: [{ declarer: "a" }],
  });
  const second = state();
  expect(await call(launcher, "repair_apply", { ids: ["repair-crash", "fix-conflicts"] })).toEqual({
    fixed: ["a: 2.0 → 1.0", "sodium: 0.6 → 0.5 (matched to iris 1.7)"],
    remaining: [],
  });
  expect(jars()).toEqual(expect.arrayContaining(["a-1.0.jar", "sodium-0.5.jar", "owo-lib-1.0.jar"]));

  await call(launcher, "repair_undo");
  expect(state()).toEqual(second);
  await call(launcher, "repair_undo");
  expect(state()).toEqual(first);
});

test("an undo long after its repair puts the mods added since in the trash, and names those it cannot", async ({
  machine,
  home,
}) => {
  const { write, install, call, state, jars } = addModded(machine);
  write({ "mods/map-1.jar": fabricMod("map", "1"), "mods/map-2.jar": fabricMod("map", "2") });
  const launcher = await machine.start();
  const before = state();
  await call(launcher, "repair_apply", { ids: ["disable:map-1.jar"] });

  const later = { "mods/later.jar": fabricMod("later", "1"), "mods/off.jar.disabled": fabricMod("off", "1") };
  write(later);
  install("lithium", "1.0");
  expect(await call(launcher, "repair_undo")).toEqual([]);
  expect(state()).toEqual(before);
  const trash = "../Trash/files";
  expect(home.list(trash).sort()).toEqual(["later.jar", "lithium-1.0.jar", "off.jar.disabled"]);
  expect(home.bytes(`${trash}/later.jar`)).toEqual(Buffer.from(later["mods/later.jar"]));

  // With no trash to take it, a mod stays where it is.
  rmSync(home.path("../Trash"), { recursive: true });
  home.write("../Trash", "");
  await call(launcher, "repair_apply", { ids: [] });
  write({ "mods/kept.jar": "mine" });
  // The undo still succeeds, and names what the player has to take out.
  expect(await call(launcher, "repair_undo")).toEqual(["kept.jar"]);
  expect(jars()).toContain("kept.jar");
  expect(machine.stderr).toMatch(/kept\.jar was not moved to the trash/);
});

test("a repair switches on the library that it installs, and nothing else of that title", async ({
  machine,
}) => {
  const { game, publish, write, call, jars } = addModded(machine);
  const { id, project_id, files } = publish("owo-lib", "1.0");
  const jar = files[0].filename;
  write({
    [`mods/${jar}.disabled`]: fabricMod("owo-lib", "1.0"),
    "resourcepacks/owo-lib.zip.disabled": "pack",
    "shaderpacks/owo-lib.zip.disabled": "shader",
  });
  const entry = { source: "modrinth", title: "owo-lib", iconUrl: "", versionNumber: "1.0", pinned: false };
  machine.home.merge(game.path(".quelmar/content.json"), {
    [`mods/${jar}`]: { ...entry, projectId: project_id, versionId: id, kind: "mod" },
    "resourcepacks/owo-lib.zip": { ...entry, projectId: "pack", versionId: "pack-1", kind: "resourcepack" },
    "shaderpacks/owo-lib.zip": { ...entry, projectId: "shader", versionId: "shader-1", kind: "shader" },
  });
  const launcher = await machine.start();

  expect(await call(launcher, "repair_apply", { ids: ["install:owo-lib"] })).toMatchObject({
    fixed: ["Installed: owo-lib"],
  });
  expect(jars()).toEqual([jar]);
  expect(machine.home.list(game.path("resourcepacks"))).toEqual(["owo-lib.zip.disabled"]);
  expect(machine.home.list(game.path("shaderpacks"))).toEqual(["owo-lib.zip.disabled"]);
});

test("a mod profile names the version that a repair put in, and the old one again after its undo", async ({
  machine,
}) => {
  const { game, addMixinClash, write, call } = addModded(machine);
  addMixinClash();
  write({ "logs/latest.log": MIXIN_FAILURE });
  const launcher = await machine.start();
  await call(launcher, "save_mod_profile", { name: "All" });
  const profile = () => game.record().modProfiles.All;
  const before = profile();
  expect(before).toContain("sodium-0.6.jar");

  expect(await call(launcher, "repair_apply", { ids: ["repair-crash"] })).toMatchObject({
    fixed: ["sodium: 0.6 → 0.5 (matched to iris 1.7)"],
  });
  expect(profile()).toEqual(before.map((file: string) => file.replace("sodium-0.6", "sodium-0.5")));
  await call(launcher, "repair_undo");
  expect(profile()).toEqual(before);
});

test("the optimizer plans, applies and undoes from the command line", async ({ machine }) => {
  const { game, modrinth, write, state, jars } = addModded(machine);
  modrinth.add("lib");
  modrinth.add("sodium", { title: "Sodium (Fabric)", versions: [{ requires: ["lib"] }] });
  modrinth.add("c2me-fabric");
  modrinth.add("lithium", { versions: [{ gameVersions: ["1.16.5"] }] });
  modrinth.add("ferrite-core");
  write({
    "mods/ferritecore-6.jar": "by hand",
    "mods/OptiFine.jar": "slow",
    "options.txt": "enableVsync:true\r\nlang:cs_cz",
  });
  const before = state();

  const { changes } = JSON.parse((await machine.run(["--optimize-plan", game.id])).stdout);
  expect(changes).toMatchObject([
    { id: "mods", title: "Install 2 performance mods", detail: "Sodium, C2ME", from: null },
    { id: "disable:OptiFine.jar" },
    { id: "opt:enableVsync=false", from: "On", to: "Off" },
    { group: "memory" },
  ]);

  const { stdout } = await machine.run(["--optimize-apply", game.id]);
  expect(JSON.parse(stdout.slice(stdout.indexOf("{"))).applied).toEqual([
    "mods",
    "disable:OptiFine.jar",
    "opt:enableVsync",
    "ram",
  ]);
  expect(jars()).toEqual(
    expect.arrayContaining(["OptiFine.jar.disabled", "lib-1.0.0.jar", "sodium-1.0.0.jar"]),
  );

  expect(await machine.run(["--optimize-undo", game.id])).toMatchObject({ code: 0, stdout: "undone\n" });
  expect(state()).toEqual(before);
  expect(await machine.run(["--optimize-undo", game.id])).toMatchObject({
    code: 1,
    stderr: expect.stringContaining("OPTIMIZE ERROR: Nothing to undo"),
  });
});

test("a large pack is not offered the mods that reach deepest into the game", async ({ machine }) => {
  const { modrinth, write, call } = addModded(machine);
  modrinth.add("sodium", { title: "Sodium" });
  modrinth.add("c2me-fabric");
  const launcher = await machine.start();
  const offered = async () => (await call(launcher, "optimize_plan")).changes[0].detail;

  // With the loader's API, 40 jars.
  write(Object.fromEntries(Array.from({ length: 39 }, (_, index) => [`mods/m${index}.jar`, "x"])));
  expect(await offered()).toBe("Sodium, C2ME");
  write({ "mods/one-more.jar": "x" });
  expect(await offered()).toBe("Sodium");
});

test("Quilt is offered the Fabric mods that Modrinth has for either loader", async ({ machine }) => {
  const { game, modrinth } = addModded(machine, { loader: "quilt" });
  modrinth.add("sodium", { title: "Sodium" });
  modrinth.add("lithium", { versions: [{ loaders: ["forge"] }] });

  const { changes } = JSON.parse((await machine.run(["--optimize-plan", game.id])).stdout);
  expect(changes[0]).toMatchObject({ id: "mods", detail: "Sodium" });
  const asked = modrinth.api.requestsTo("/v2/project/:id/version").map(({ query }) => query.loaders);
  expect(new Set(asked)).toEqual(new Set(['["fabric","quilt"]']));
});

test("an edit made while the optimizer downloads is kept", async ({ machine }) => {
  const { game, modrinth, call } = addModded(machine);
  modrinth.add("sodium");
  modrinth.cdn.fault({ until: waitFor("the rename", () => game.record().name === "Renamed") });
  const launcher = await machine.start();

  const optimized = call(launcher, "optimize_apply", { ids: ["mods", "ram:3072"] });
  await waitFor("the download", () => modrinth.cdn.requests.length);
  await launcher.invoke("update_instance", { instance: { ...game.record(), name: "Renamed" } });
  await optimized;
  expect(game.record()).toMatchObject({ name: "Renamed", ramMb: 3072 });
});

test("while its game runs an instance is neither deleted nor optimized, and no Play starts during either", async ({
  machine,
  home,
}) => {
  const { game, modrinth, write, call, state } = addModded(machine);
  modrinth.add("sodium");
  write({ "options.txt": "enableVsync:true\n", "saves/Domov/level.dat": "world" });
  const launcher = await machine.start();
  await call(launcher, "optimize_apply", { ids: ["opt:enableVsync=false"] });
  const backups = game.path("../optimize-backups");
  const before = {
    ...state(),
    backups: home.list(backups),
    world: home.text(game.path("saves/Domov/level.dat")),
  };

  await game.play(launcher);
  const asked = modrinth.api.requests.length;
  const refused = {
    delete_instance: { id: game.id },
    optimize_apply: { instance: game.id, ids: ["mods", "opt:enableVsync=true", "ram:1024"] },
    optimize_undo: { instance: game.id },
  };
  for (const [command, args] of Object.entries(refused))
    expect(await launcher.failure(command, args)).toBe("Close the game first.");
  expect({
    ...state(),
    backups: home.list(backups),
    world: home.text(game.path("saves/Domov/level.dat")),
  }).toEqual(before);
  expect(modrinth.api.requests).toHaveLength(asked);
  await game.end(launcher);

  const download = gate();
  modrinth.cdn.fault({ until: download.until });
  const optimized = call(launcher, "optimize_apply", { ids: ["mods"] });
  await waitFor("the download", () => modrinth.cdn.requests.length);
  expect(await launcher.failure("launch_instance", { id: game.id })).toBe(
    "The optimizer is running on this instance.",
  );
  download.open();
  expect(await optimized).toMatchObject({ applied: ["mods"] });
  await call(launcher, "optimize_undo");
  await call(launcher, "optimize_undo");
  expect(home.text(game.path("options.txt"))).toBe("enableVsync:true\n");
  await launcher.invoke("delete_instance", { id: game.id });
  expect(home.exists(game.path(".."))).toBe(false);
  expect(await launcher.invoke("running_games")).toEqual([]);
});

test("optimize_instance installs the loader's whole set", async ({ machine }) => {
  const { modrinth, call } = addModded(machine, { loader: "forge" });
  addModded(machine, { id: "plain", loader: "vanilla" });
  modrinth.add("embeddium");
  const launcher = await machine.start();
  expect(await call(launcher, "optimize_instance")).toEqual({
    installed: ["embeddium"],
    skipped: ["ferrite-core", "immediatelyfast", "entityculling", "modernfix"],
    manual: [],
  });
  expect(await launcher.failure("optimize_instance", { instance: "plain" })).toMatch(/need Fabric, Quilt/);
});
