import { execFileSync } from "node:child_process";
import { rmSync, symlinkSync } from "node:fs";
import { deflateRawSync, inflateRawSync } from "node:zlib";
import { unzip, zip } from "../stand-ins/fixtures";
import { mrpack, packFile, projectId } from "../stand-ins/modrinth";
import { inGame, install, modsOf, recordOf, test } from "./content-fixtures";
import { expect, gate, type Home, type Launcher, waitFor } from "./harness";

const codeOf = (pack: object) => `QUELMAR1:${deflateRawSync(JSON.stringify(pack)).toString("base64url")}`;
const toastOf = async (launcher: Launcher) => (await launcher.event("toast")).text;

/** Switches sodium off in the launcher and deletes these files by hand, through the folder: the record keeps them. */
async function offAndGone(app: Launcher, home: Home, gone: string[]) {
  await app.invoke("toggle_content", {
    instance: "a",
    kind: "mod",
    file: "sodium-1.0.0.jar",
    enabled: false,
  });
  for (const path of gone) rmSync(home.path(inGame(path)));
}

test("a Modrinth pack places and records only what it may", async ({ app, modrinth, home }) => {
  const sodium = modrinth.publish("sodium");
  const evil = modrinth.publish("evil");
  const files = [
    packFile(sodium),
    packFile(sodium, "config/extra/a.jar"),
    { ...packFile(modrinth.publish("server")), env: { client: "unsupported" } },
    ...["../x.jar", "mods/../../x.jar", "/x.jar", "\\x.jar", "C:/x.jar", "C:\\x.jar", "mods\\..\\x.jar"].map(
      (path) => packFile(evil, path),
    ),
  ];
  const overrides = { "overrides/options.txt": "common", "client-overrides\\options.txt": "client" };
  const path = home.write("../Better Pack-1.2.mrpack", mrpack(undefined, files, overrides));

  const { id, ...instance } = await app.invoke("import_pack", { path });
  expect(instance).toMatchObject({ name: "Better Pack-1.2", icon: "modpack", loaderVersion: "0.16.10" });
  expect(modsOf(home, id)).toEqual(["sodium-1.0.0.jar"]);
  expect(home.exists(inGame("config/extra/a.jar", id))).toBe(true);
  expect(home.text(inGame("options.txt", id))).toBe("client");
  expect(recordOf(home, id)).toEqual({
    "mods/sodium-1.0.0.jar": expect.objectContaining({ title: "sodium" }),
  });
  expect(modrinth.cdn.requestsTo("/data/evil/*file")).toEqual([]);
  expect(await toastOf(app)).toContain("couldn't be installed (7)");
});

test("a Modrinth pack's paths may have two dots in a name, and backslashes from Windows", async ({
  app,
  modrinth,
  home,
}) => {
  const cases = [
    { pack: "dotted", paths: ["mods/beams-2.0..7+1.20.1.jar"], mods: ["beams-2.0..7+1.20.1.jar"] },
    { pack: "windows", paths: ["mods\\jade.jar", "config\\jade\\jade.jar"], mods: ["jade.jar"] },
  ];
  for (const { pack, paths, mods } of cases) {
    const version = modrinth.publish(pack);
    const files = paths.map((path) => packFile(version, path));
    const { id } = await app.invoke("import_pack", {
      path: home.write(`../${pack}.mrpack`, mrpack(pack, files)),
    });
    for (const path of paths) expect(home.exists(inGame(path.replaceAll("\\", "/"), id)), path).toBe(true);
    expect(modsOf(home, id), pack).toEqual(mods);
    expect(Object.keys(recordOf(home, id)), pack).toEqual(mods.map((mod) => `mods/${mod}`));
  }
});

test("a Modrinth pack's file comes from its next address when one fails", async ({ app, modrinth, home }) => {
  const sodium = modrinth.publish("sodium");
  const [url] = packFile(sodium).downloads;
  const gone = `${modrinth.cdn.url}/data/gone/sodium.jar`;
  const files = [{ ...packFile(sodium), downloads: [gone, 7, url] }];
  const { id } = await app.invoke("import_pack", { path: home.write("../p.mrpack", mrpack("P", files)) });
  expect(modsOf(home, id)).toEqual(["sodium-1.0.0.jar"]);
  expect(modrinth.cdn.requests.map(({ url }) => url.pathname)).toEqual([
    "/data/gone/sodium.jar",
    "/data/sodium/sodium-1.0.0",
  ]);
});

test("a failed lookup costs only the record, and a failed download ends the task", async ({
  app,
  modrinth,
  home,
}) => {
  const path = home.write("../p.mrpack", mrpack("P", [packFile(modrinth.publish("sodium"))]));
  modrinth.api.down = true;
  await app.invoke("import_pack", { path });
  expect(modsOf(home, "p")).toEqual(["sodium-1.0.0.jar"]);
  expect(await toastOf(app)).toBe(
    "P: the pack's files couldn't be looked up on Modrinth, so they won't be checked for updates.",
  );

  modrinth.cdn.fault({ status: 404 });
  expect(await app.failure("import_pack", { path })).toContain("404");
  expect(app.events("progress").at(-1)).toMatchObject({ task: "p-2", total: 0 });
});

test("an archive that is no pack, or leads outside, makes nothing", async ({ app, home }) => {
  const failure = (content: Buffer | string) =>
    app.failure("import_pack", { path: home.write("../p.zip", content) });
  expect(await failure(zip({ "pack/manifest.json": {} }))).toMatch(/^Unknown format/);
  expect(await failure(zip({ "quelmar.json": {}, "modrinth.index.json": {} }))).toBe("missing version");

  symlinkSync(home.root, home.path("overrides"));
  execFileSync("zip", ["--quiet", "--symlinks", "link.zip", "overrides"], { cwd: home.dataDir });
  const names = ["../../../out", "..\\..\\..\\out", home.path("out"), "C:/out", `${"a/".repeat(500)}deep`];
  for (const hostile of [
    "text",
    home.bytes("link.zip"),
    zip({ "manifest.json": " ".repeat(17 << 20) }),
    ...names.map((name) => mrpack("P", [], { [name]: "x" })),
  ]) {
    expect(await failure(hostile)).toMatch(/^The file isn't a valid modpack \(zip\): /);
  }
  // Entries that each claim almost 4 GB, in their record of the archive's directory.
  const bomb = zip(Object.fromEntries(Array.from({ length: 5000 }, (_, number) => [number, ""])));
  for (const { index } of bomb.toString("latin1").matchAll(/PK\cA\cB/g)) bomb.writeUInt32LE(4e9, index + 24);
  expect(await failure(bomb)).toBe("The modpack doesn't fit on the disk");
  expect(home.exists("out")).toBe(false);
  expect(home.list("instances")).toEqual(["a"]);
  expect(home.list("cache/import")).toEqual([]);
});

test("a record that a pack plants cannot make an install delete a world", async ({ app, modrinth, home }) => {
  const planted = { "mods/../saves/W/level.dat": { projectId: projectId("sodium") } };
  const overrides = { "overrides/.quelmar/content.json": planted, "overrides/saves/W/level.dat": "precious" };
  await app.invoke("import_pack", { path: home.write("../p.mrpack", mrpack("P", [], overrides)) });
  modrinth.add("sodium");
  await install(app, "sodium", { instance: "p" });
  expect(home.text(inGame("saves/W/level.dat", "p"))).toBe("precious");
});

test("a Kivo and a CurseForge pack import at once, each telling what it lacks and switching off what it should", async ({
  machine,
  app,
  modrinth,
  curseforge,
  home,
}) => {
  const reference = (fileName: string, versionId: string, more: object = {}) => ({
    fileName,
    providerCandidates: [
      { provider: "Other", versionId: "x" },
      { provider: "Modrinth", versionId },
    ],
    ...more,
  });
  const kivo = zip({
    "kivopack.json": {
      profile: {
        name: "K",
        minecraftVersion: "1.21.4",
        settings: { jvmOptions: { extraArguments: ["-Xss4M", 1, "-javaagent:x"] } },
      },
      contentReferences: [
        reference("s.jar", modrinth.publish("sodium").id, { enabled: false }),
        reference("glow.zip", modrinth.publish("glow").id, { type: "ShaderPack" }),
        reference("lost.jar", "unknown"),
        { fileName: "lower.jar", providerCandidates: [{ provider: "modrinth", versionId: "sodium-1.0.0" }] },
        reference("bare.jar", modrinth.publish("bare", { withoutUrl: true }).id),
        // A name that would start a line of its own and colour the terminal.
        reference("a\nb\u001b[31m.jar", "unknown"),
      ],
    },
    "overrides/options.txt": "kivo",
  });
  curseforge.add(1, "JEI").publish(1, 10).publish(1, 11).add(2, "Closed").publish(2, 20, { manual: true });
  curseforge.add(4, "Optional").publish(4, 40);
  const files = [1, 2, 3, 4].map((projectID) => ({
    projectID,
    fileID: projectID * 10,
    required: projectID < 4,
  }));
  const manifest = { name: "C", minecraft: { version: "1.21.4" }, files, overrides: "own" };
  const curse = zip({ "manifest.json": manifest, "own/options.txt": "curse" });

  // Neither import gets past its first request before the other has been unpacked.
  const bothAsked = waitFor(
    "both imports",
    () => modrinth.api.requests.length && curseforge.api.requests.length,
  );
  for (const service of [modrinth.api, curseforge.api]) service.fault({ until: bothAsked });
  const [kivoInstance] = await Promise.all(
    [kivo, curse].map((pack, index) =>
      app.invoke("import_pack", { path: home.write(`../${index}.zip`, pack) }),
    ),
  );

  expect(kivoInstance.jvmArgs).toBe("-Xss4M");
  expect([modsOf(home, "k"), modsOf(home, "c")]).toEqual([
    ["s.jar.disabled"],
    ["jei-10.jar", "optional-40.jar.disabled"],
  ]);
  expect(home.list(inGame("shaderpacks", "k"))).toEqual(["glow.zip"]);
  expect(["k", "c"].map((id) => home.text(inGame("options.txt", id)))).toEqual(["kivo", "curse"]);
  expect(
    app
      .events("toast")
      .map(({ text }) => text)
      .sort(),
  ).toEqual([
    expect.stringMatching(/^C: .*\(2\): Closed, 3\./),
    expect.stringContaining("(4): lost.jar, lower.jar, bare.jar, a\nb\u001b[31m.jar."),
  ]);
  expect(home.text("launcher.log")).toContain("closed/files/20");
  expect(await waitFor("the Kivo line", () => machine.stderr.match(/^kivopack: .*$/gm))).toEqual([
    "kivopack: not found on Modrinth: lost.jar, lower.jar, a\uFFFDb\uFFFD[31m.jar",
  ]);
});

test("a CurseForge pack's own file stands for a dependency, and an address may hold spaces", async ({
  app,
  curseforge,
  home,
}) => {
  curseforge.add(1, "JEI").publish(1, 10, { requires: [2], fileName: "JEI [1.21] 10.jar" });
  curseforge.add(2, "Library").publish(2, 20).publish(2, 21, { manual: true });
  // An entry that names no file is passed over, but the progress counts it.
  const files = [
    { projectID: 1, fileID: 10 },
    { projectID: "3", fileID: 30 },
    { projectID: 2, fileID: 20 },
  ];
  const pack = zip({ "manifest.json": { name: "C", minecraft: { version: "1.21.4" }, files } });
  await app.invoke("import_pack", { path: home.write("../c.zip", pack) });
  expect(modsOf(home, "c")).toEqual(["JEI [1.21] 10.jar", "library-20.jar"]);
  expect(app.events("toast")).toEqual([]);
  const steps = app.events("progress").filter(({ task }) => task === "c");
  expect(steps.map(({ done, total }) => [done, total])).toEqual([
    [0, 3],
    [1, 3],
    [2, 3],
    [1, 0],
  ]);
});

test("an export and a share code bring the instance back, without worlds or secrets", async ({
  app,
  modrinth,
  curseforge,
  home,
}) => {
  modrinth.add("sodium");
  curseforge.add(1, "JEI").publish(1, 10);
  await install(app, "sodium");
  await install(app, 1);
  modrinth.publish("sodium", { number: "2" });
  const carried = { "config/deep/a.toml": "a", "mods/own.jar.disabled": "own", "options.txt": "fov" };
  home.writeAll(
    { ...carried, "config/quelmarmod-bridge.json": "secret", "saves/W/level.dat": "w" },
    inGame(""),
  );
  const manifest =
    '{"c":[[1,"1","10","mod"],[0,"id-sodium","sodium-1.0.0","mod"]],"l":"fabric","lv":"","n":"Survival","r":false,"v":"1.21.4"}';

  const dest = home.path("../new folder/export.zip");
  await app.invoke("export_pack", { instance: "a", dest });
  const entries = unzip(home.bytes(dest));
  expect(Object.keys(entries).sort()).toEqual([
    ...Object.keys(carried).map((path) => `overrides/${path}`),
    "quelmar.json",
  ]);
  expect(`${entries["quelmar.json"]}`).toBe(manifest);
  const copy = await app.invoke("import_pack", { path: dest });
  expect(modsOf(home, copy.id)).toEqual(modsOf(home));
  expect(recordOf(home, copy.id)).toEqual(recordOf(home));
  expect(home.text(inGame("config/deep/a.toml", copy.id))).toBe("a");

  const code = await app.invoke<string>("share_code", { instance: "a" });
  expect(code).toMatch(/^QUELMAR1:[\w-]+$/);
  expect(`${inflateRawSync(Buffer.from(code.slice(9), "base64url"))}`).toBe(manifest);
});

test("a code and an export leave out what is off or gone, and an export's switched-off file arrives off", async ({
  app,
  modrinth,
  home,
}) => {
  modrinth.add("sodium");
  modrinth.add("library");
  modrinth.publish("main", { requires: ["library"] });
  modrinth.add("faithful", { type: "resourcepack" });
  modrinth.add("glow", { type: "shader" });
  await install(app, "main");
  await install(app, "sodium");
  await install(app, "faithful", { kind: "resourcepack" });
  await install(app, "glow", { kind: "shader" });
  await offAndGone(app, home, ["mods/library-1.0.0.jar", "shaderpacks/glow-1.0.0.zip"]);
  // A stray twin of a mod that the pack names travels neither.
  home.write(inGame("mods/main-1.0.0.jar.disabled"), "an older copy");
  const manifest =
    '{"c":[[0,"id-main","main-1.0.0","mod"],[0,"id-faithful","faithful-1.0.0","resourcepack"]],"l":"fabric","lv":"","n":"Survival","r":false,"v":"1.21.4"}';
  const contentOf = (id: string) =>
    ["mods", "resourcepacks", "shaderpacks"].map((folder) => home.list(inGame(folder, id)));

  const code = await app.invoke<string>("share_code", { instance: "a" });
  expect(`${inflateRawSync(Buffer.from(code.slice(9), "base64url"))}`).toBe(manifest);
  const shared = await app.invoke("import_code", { code });
  // The library comes again as what the mod requires.
  expect(contentOf(shared.id)).toEqual([["library-1.0.0.jar", "main-1.0.0.jar"], ["faithful-1.0.0.zip"], []]);

  const dest = home.path("../export.zip");
  await app.invoke("export_pack", { instance: "a", dest });
  const entries = unzip(home.bytes(dest));
  expect(Object.keys(entries).sort()).toEqual(["overrides/mods/sodium-1.0.0.jar.disabled", "quelmar.json"]);
  expect(`${entries["quelmar.json"]}`).toBe(manifest);
  const exported = await app.invoke("import_pack", { path: dest });
  expect(contentOf(exported.id)).toEqual([
    ["library-1.0.0.jar", "main-1.0.0.jar", "sodium-1.0.0.jar.disabled"],
    ["faithful-1.0.0.zip"],
    [],
  ]);
  expect(Object.keys(recordOf(home, exported.id))).toEqual([
    "mods/library-1.0.0.jar",
    "mods/main-1.0.0.jar",
    "resourcepacks/faithful-1.0.0.zip",
  ]);
});

test("an install and the optimizer's plan bring back a library deleted by hand, not one that is off", async ({
  app,
  modrinth,
  home,
}) => {
  modrinth.add("lithium");
  modrinth.add("sodium");
  modrinth.publish("main", { requires: ["lithium", "sodium"] });
  await install(app, "main");
  await offAndGone(app, home, ["mods/lithium-1.0.0.jar"]);

  const { changes } = await app.invoke("optimize_plan", { instance: "a" });
  expect(changes[0]).toMatchObject({ id: "mods", title: "Install 1 performance mod", detail: "lithium" });
  expect(await install(app, "main")).toMatchObject({ installed: ["main", "lithium"], skipped: [] });
  expect(modsOf(home)).toEqual(["lithium-1.0.0.jar", "main-1.0.0.jar", "sodium-1.0.0.jar.disabled"]);
  expect(Object.keys(recordOf(home))).toEqual([
    "mods/lithium-1.0.0.jar",
    "mods/main-1.0.0.jar",
    "mods/sodium-1.0.0.jar",
  ]);
});

test("a code of 250 entries takes three requests for their versions", async ({ app, modrinth, home }) => {
  modrinth.add("library");
  const versions = Array.from({ length: 249 }, (_, index) =>
    modrinth.publish(`m${index}`, { requires: ["library", "m0"] }),
  );
  const c = [
    ...versions.map(({ project_id, id }) => [0, project_id, id, "mod"]),
    [0, "withdrawn", "gone", "mod"],
  ];
  const { id } = await app.invoke("import_code", { code: codeOf({ v: "1.21.4", l: "fabric", c }) });

  const asked = modrinth.api
    .requestsTo("/v2/versions")
    .map(({ query }) => JSON.parse(query.ids ?? "").length);
  expect(asked).toEqual([100, 100, 50]);
  expect(Object.keys(recordOf(home, id))).toHaveLength(250);
  expect(modsOf(home, id)).toContain("library-1.0.0.jar");
  expect(await toastOf(app)).toMatch(/^Shared instance: .*\(1\): withdrawn\./);
});

test("when the bulk lookup fails, a code's entries are installed one by one", async ({
  app,
  modrinth,
  home,
}) => {
  modrinth.add("glow", { type: "shader", versions: [{ number: "1" }, { number: "2" }] });
  modrinth.api.fault({ path: "/v2/versions", status: 500 });
  const code = codeOf({ n: "S", v: "1.21.4", r: true, c: [[0, projectId("glow"), "glow-1", "shader"]] });
  expect(await app.invoke("import_code", { code })).toMatchObject({
    loader: "vanilla",
    recordingMode: true,
  });
  expect(home.list(inGame("shaderpacks", "s"))).toEqual(["glow-1.zip"]);
});

test("a modpack's archive is checked, and one that is closed to launchers is explained", async ({
  app,
  modrinth,
  curseforge,
  home,
}) => {
  const content = zip({ "manifest.json": { minecraft: { version: "1.21.4" } } });
  curseforge.add(1, "All Mods", { type: "modpack" }).publish(1, 10, { content });
  curseforge.publish(1, 11, { channel: "beta", manual: true });
  const pack = { source: "curseforge", project: "1" };
  expect(await app.invoke("install_modpack", pack)).toMatchObject({ name: "all-mods-10" });
  expect(await app.failure("install_modpack", { ...pack, version: "11" })).toContain("disallows downloads");

  modrinth.publish("pack", { content: mrpack("P", []), fileName: "../p.mrpack" });
  modrinth.cdn.get("/data/pack/pack-1.0.0", mrpack("Swapped", []));
  expect(await app.failure("install_modpack", { source: "modrinth", project: "pack" })).toMatch(
    /^Downloading the modpack failed: .*sha1 mismatch/,
  );
  expect(app.events("instances-changed")).toHaveLength(3);
  expect(home.list("cache/modpack-download")).toEqual([]);
});

test("a pack's archive that its service leaves unnamed is stored under the name of its format", async ({
  app,
  modrinth,
  curseforge,
  home,
}) => {
  const sodium = modrinth.publish("sodium");
  modrinth.publish("pack", { content: mrpack("P", [packFile(sodium)]), withoutFileName: true });
  curseforge.add(1, "JEI").publish(1, 10);
  const files = [{ projectID: 1, fileID: 10, required: true }];
  const content = zip({ "manifest.json": { minecraft: { version: "1.21.4" }, files } });
  curseforge.add(2, "All Mods", { type: "modpack" }).publish(2, 20, { content, withoutFileName: true });
  const cases = [
    ["modrinth", "pack", modrinth.cdn, "/data/sodium/*file", "modpack.mrpack"],
    ["curseforge", "2", curseforge.cdn, "/files/jei-10.jar", "modpack.zip"],
  ] as const;
  for (const [source, project, host, file, stored] of cases) {
    // The archive lies in its download folder until the pack's own files have come.
    const { until, open } = gate();
    const fault = host.fault({ path: file, until });
    const installed = app.invoke("install_modpack", { source, project });
    await waitFor("the pack's files", () => host.requestsTo(file).length);
    const [download] = home.list("cache/modpack-download");
    expect(home.list(`cache/modpack-download/${download}`), source).toEqual([stored]);
    open();
    fault();
    await installed;
  }
});

test("the command-line modes import, install and test a modpack", async ({ machine, modrinth, home }) => {
  const content = mrpack("P", [packFile(modrinth.publish("sodium"))]);
  modrinth.add("fabulously-optimized", { type: "modpack", versions: [{ content }] });
  const tested = await machine.run(["--modpack-test"]);
  expect(tested.stdout).toMatch(
    /install fabulously-optimized: [\d.]+m?s, 1 tracked files\nexport: .*, 0 KB\n/,
  );
  expect(tested.stdout).toMatch(/re-import: .*, 1 tracked files\nMODPACK TEST OK\n$/);
  expect(home.list("instances")).toEqual([]);
  expect(await machine.run(["--modpack-test", "none"])).toMatchObject({
    code: 1,
    stderr: expect.stringContaining("MODPACK TEST ERROR: "),
  });

  const output = async (...args: string[]) => (await machine.run(args)).stdout;
  expect(await output("--import", home.write("../p.mrpack", content))).toContain(
    "imported: p (1.21.4 fabric 0.16.10)\n",
  );
  expect(await output("--import")).toMatch(/^error: /);
  expect(await output("--install", "p", "modrinth", "sodium")).toContain(
    'installed: ["sodium"]\nmanual: []\nskipped: []\n',
  );
  expect((await machine.run(["--install", "p"])).code).toBe(2);
});
