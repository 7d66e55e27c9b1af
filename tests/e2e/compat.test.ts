import { fabricMod } from "../stand-ins/mods";
import { expect, type Launcher, test, waitFor } from "./harness";
import { addModded, MIXIN_FAILURE } from "./troubled-mods";

const NEEDS_NEW_B = { depends: { b: ">=2.0" } };

/** What a fixer that made one install reported: the install's progress and the command's, each ended. */
async function progressOfOneInstall(launcher: Launcher) {
  const ends = () => launcher.events<{ total: number }>("progress").filter(({ total }) => total === 0);
  await waitFor("the install and the fixer to end", () => ends().length >= 2);
  return launcher.events("progress");
}

test("the fixer takes the newest fitting release from before the other mod, pins it and fetches nothing twice", async ({
  machine,
}) => {
  const { game, publish, install, modrinth, call, jars, record } = addModded(machine);
  // One file name for all versions, as some projects have it.
  const fileName = "a.jar";
  publish("a", "1.0", { fileName });
  publish("a", "1.1", { fileName, depends: { b: "1.x" } });
  publish("a", "1.2", { fileName, ...NEEDS_NEW_B });
  publish("a", "1.3", { fileName, channel: "beta" });
  install("b", "1.5");
  publish("b", "2.0");
  install("a", "2.0", NEEDS_NEW_B);
  publish("a", "2.1");
  const launcher = await machine.start();

  expect(await call(launcher, "check_compat")).toEqual([
    { declarer: "a", target: "b", kind: "depends", text: "a 2.0 needs b >=2.0, found 1.5" },
  ]);
  const result = { fixed: ["a: 2.0 → 1.1"], remaining: [] };
  expect(await call(launcher, "fix_compat")).toEqual(result);
  expect(jars()).toEqual(["a.jar", "b-1.5.jar"]);
  expect(record()).toMatchObject({
    "mods/a.jar": { versionId: "a-1.1", pinned: true },
    "mods/b-1.5.jar": { pinned: false },
  });
  await launcher.event("progress", ({ total }) => total === 0);
  expect(await progressOfOneInstall(launcher)).toEqual([
    { task: game.id, label: "Fixing mod compatibility", done: 0, total: 1 },
    { task: game.id, label: "Installing content", done: 0, total: 1 },
    { task: game.id, label: "", done: 1, total: 0 },
    { task: game.id, label: "", done: 1, total: 0 },
  ]);

  const fetched = () => modrinth.cdn.requests.map(({ path }) => path);
  expect(fetched()).toEqual(["/data/a/a-1.2", "/data/a/a-1.1"]);
  await call(launcher, "install_content", {
    source: "modrinth",
    project: "a",
    kind: "mod",
    version: "a-2.0",
  });
  expect(await call(launcher, "fix_compat")).toEqual(result);
  expect(fetched().slice(2)).toEqual(["/data/a/a-2.0"]);
});

test("the other mod gives way when the first cannot, and a cached file counts only with its digest", async ({
  machine,
  home,
}) => {
  const { publish, install, write, call, jars } = addModded(machine);
  write({ "mods/a.jar": fabricMod("a", "2.0", { breaks: { b: ["<2", "3.x"] } }) });
  install("b", "1.5");
  publish("b", "2.0");
  publish("b", "3.0");
  home.write("cache/compat/b-3.0.jar", fabricMod("b", "2.9"));

  expect(await call(await machine.start(), "fix_compat")).toEqual({ fixed: ["b: 1.5 → 2.0"], remaining: [] });
  expect(jars()).toEqual(["a.jar", "b-2.0.jar"]);
});

test("an install that fails gives the conflict up without a warning, and ends its own progress", async ({
  machine,
  home,
}) => {
  const { game, addConflict, modrinth, call, jars } = addModded(machine);
  addConflict();
  modrinth.api.fault({ path: "/v2/version/:id", status: 500 });
  const launcher = await machine.start();

  const { fixed, remaining } = await call(launcher, "fix_compat");
  expect(fixed).toEqual([]);
  expect(remaining).toHaveLength(1);
  expect(jars()).toEqual(["a-2.0.jar", "b-1.5.jar"]);
  expect(await progressOfOneInstall(launcher)).toEqual([
    { task: game.id, label: "Fixing mod compatibility", done: 0, total: 1 },
    { task: game.id, label: "Installing content", done: 0, total: 1 },
    { task: game.id, label: "", done: 1, total: 0 },
    { task: game.id, label: "", done: 1, total: 0 },
  ]);
  // An install that fails is no fault of the fixer's: nothing above INFO is logged.
  const log = home.text("launcher.log");
  expect(log).toMatch(/ DEBUG net\] GET \S+\/v2\/version\/a-1\.0 -> 500 /);
  expect(log).not.toMatch(/^\[\S+ (WARN|ERROR) /m);
});

test("the fixer makes six attempts at most, and gives up on mods installed by hand", async ({ machine }) => {
  const { write, call } = addModded(machine);
  const needy = Array.from({ length: 7 }, (_, index) => `needy${index}`);
  write(
    Object.fromEntries([
      ["mods/b.jar", fabricMod("b", "1.5")],
      ...needy.map((id) => [`mods/${id}.jar`, fabricMod(id, "1.0", NEEDS_NEW_B)]),
    ]),
  );
  const launcher = await machine.start();

  const { fixed, remaining } = await call(launcher, "fix_compat");
  expect(fixed).toEqual([]);
  expect(remaining.map(({ declarer }: { declarer: string }) => declarer).sort()).toEqual(needy);
  const attempts = launcher.events("progress").filter(({ label }) => label === "Fixing mod compatibility");
  expect(attempts).toHaveLength(6);
});

test("the fixer tries twelve versions of a mod before it turns to the other", async ({ machine }) => {
  const { publish, install, call } = addModded(machine);
  publish("a", "1.0");
  for (let minor = 1; minor <= 12; minor++) publish("a", `1.${minor}`, NEEDS_NEW_B);
  install("b", "1.5");
  publish("b", "2.0");
  install("a", "2.0", NEEDS_NEW_B);
  const launcher = await machine.start();
  expect(await call(launcher, "fix_compat")).toEqual({ fixed: ["b: 1.5 → 2.0"], remaining: [] });
});

test("Play fixes conflicts first, and starts with the old mods when that fails", async ({
  machine,
  standIns,
}) => {
  const { game, addConflict, modrinth, state, jars } = addModded(machine, { script: [] });
  addConflict();
  const before = state().mods;
  const launcher = await machine.start();

  modrinth.cdn.fault({ cutAfter: 20, times: 3 });
  await game.playToEnd(launcher);
  standIns.setOffline(true);
  await game.playToEnd(launcher);
  expect(state().mods).toEqual(before);
  expect(launcher.events("compat-fixed")).toEqual([]);

  standIns.setOffline(false);
  await game.playToEnd(launcher);
  expect(launcher.events("compat-fixed")).toEqual([{ instance: game.id, fixed: ["a: 2.0 → 1.0"] }]);
  expect(jars()).toEqual(["a-1.0.jar", "b-1.5.jar"]);
});

test("light mode takes effect at Play", async ({ machine }) => {
  const { game, install, jars } = addModded(machine, { lightMode: true, script: [] });
  install("continuity", "3.0");
  await game.playToEnd(await machine.start());
  expect(jars()).toEqual(["continuity-3.0.jar.disabled"]);
});

test("a new instance gets the performance mods, fitted to each other", async ({ machine }) => {
  const { publish } = addModded(machine);
  publish("sodium", "1.0");
  publish("lithium", "1.0");
  publish("sodium", "2.0", { breaks: { lithium: "*" } });
  const launcher = await machine.start();

  const instance = { name: "Fast", mcVersion: "1.21.4", loader: "fabric" };
  const { id } = await launcher.invoke("create_instance", { instance, packs: [], optimize: true });
  expect(machine.home.list(`instances/${id}/minecraft/mods`)).toEqual(["lithium-1.0.jar", "sodium-1.0.jar"]);
});

test("an update reports the conflict that it leaves behind", async ({ machine }) => {
  const { install, publish, write, call } = addModded(machine);
  install("b", "1.0", { gameVersions: ["1.20"] });
  publish("b", "2.0");
  write({ "mods/a.jar": fabricMod("a", "1.0", { depends: { b: "1.x" } }) });
  const updates = [{ kind: "mod", source: "modrinth", projectId: "id-b", newVersionId: "b-2.0" }];
  expect(await call(await machine.start(), "apply_updates", { updates })).toEqual([
    "a 1.0 needs b 1.x, found 2.0",
  ]);
});

test("--compat prints the conflicts, and repairs the crash in a given log", async ({ machine, home }) => {
  const { game, addConflict, addMixinClash } = addModded(machine);
  addConflict();
  addMixinClash();
  const log = home.write("crash.log", `${MIXIN_FAILURE}\n${MIXIN_FAILURE}`);

  const { stdout } = await machine.run(["--compat", game.id, log]);
  expect(stdout).toContain('before: [\n    Conflict {\n        declarer: "a",\n        target: "b",\n');
  expect(stdout).toContain(
    'fixed: ["sodium: 0.6 → 0.5 (matched to iris 1.7)", "a: 2.0 → 1.0"]\nremaining: []\n',
  );
  expect(await machine.run(["--compat"])).toMatchObject({
    code: 0,
    stdout: "before: []\nerror: Instance  doesn't exist\n",
  });
});
