import { copyFileSync, existsSync, readFileSync, rmSync, statSync, utimesSync } from "node:fs";
import { basename } from "node:path";
import { Microsoft } from "../stand-ins/microsoft";
import { Modrinth } from "../stand-ins/modrinth";
import { Vendor } from "../stand-ins/vendor";
import { expect, gate, test, untilStarted, waitFor } from "./harness";
import { built } from "./harness/program";
import { addPlayable, serveGame } from "./playable";

const after = (list: string[], option: string) => list[list.indexOf(option) + 1];
const isAlive = (pid: number) =>
  existsSync(`/proc/${pid}`) && !readFileSync(`/proc/${pid}/stat`, "utf8").includes(") Z ");

test("one Play installs Fabric and Java into a Czech folder, and the next needs no network", async ({
  machine,
  home,
  standIns,
}) => {
  const dataDir = home.path("../Žluť x");
  const microsoft = Microsoft.on(standIns);
  const account = microsoft.storedAccount(microsoft.add("Alex"));
  home.write(`${dataDir}/accounts.json`, { active: account.id, accounts: [account] });
  const script = [{ event: `(Session ID is token:${account.accessToken})` }, "stay" as const];
  const game = addPlayable(machine, {
    dataDir,
    loader: "fabric",
    jvmArgs: '"-Dmotto=a b"',
    width: 800,
    script,
  });
  const launcher = await machine.start({ settings: { dataDir, jvmArgs: "-Dglobal=1" } });

  const report = await game.play(launcher, "play.example.test:25570");
  expect(report.entry).toBe("Loader");
  expect(report.classpath.map((jar) => basename(jar))).toEqual([
    "asm-9.7.1.jar",
    "fabric-loader-0.16.10.jar",
    "fabric-loader-0.16.10-1.21.4.jar",
  ]);
  expect(report.classpath.every((jar) => jar.startsWith(dataDir) && existsSync(jar))).toBe(true);
  expect(report.natives).toEqual(["liblwjgl.so"]);
  expect(report.jvm).toEqual(expect.arrayContaining(["-Xmx256M", "-Dglobal=1", "-Dmotto=a b"]));
  expect(report.jvm).toContain(`-Dlog4j.configurationFile=${dataDir}/meta/assets/log_configs/client.xml`);
  const options = ["--gameDir", "--accessToken", "--width", "--height", "--quickPlayMultiplayer"];
  expect(options.map((option) => after(report.arguments, option))).toEqual([
    game.gameDir,
    account.accessToken,
    "800",
    "720",
    "play.example.test:25570",
  ]);

  const { line } = await launcher.event("game-log");
  expect(line).toMatch(/^\[\d\d:\d\d:\d\d] \[Render thread\/INFO] \(Session ID is token:\*\*\*\)$/);
  expect(home.text("launcher.log")).toContain("--accessToken ***");
  expect(home.text("launcher.log")).not.toContain(account.accessToken);
  expect(launcher.events("progress").at(-1)).toEqual({ task: game.id, label: "", done: 1, total: 0 });
  expect(game.record()).toMatchObject({
    installedId: "fabric-loader-0.16.10-1.21.4",
    lastPlayed: expect.toSatisfy((time) => time > 0),
  });
  expect(home.text(game.path("options.txt"))).toBe("onboardAccessibility:false\n");
  expect(home.json(game.path("config/quelmarmod-launcher.json"))).toEqual({
    language: "en",
    accentColor: "#e11d38",
    streamerMode: false,
  });
  expect(statSync(game.path("config/quelmarmod-bridge.json")).mode & 0o077).toBe(0);
  await waitFor(
    "the log window in the launcher's place",
    () => launcher.windows.logs && !launcher.windows.main?.visible,
  );

  expect(await game.end(launcher)).toMatchObject({ code: 0, crash: null });
  await waitFor("the launcher to come back", () => launcher.windows.main?.visible);
  standIns.setOffline(true);
  expect(after((await game.play(launcher, "world:My ${world}")).arguments, "--quickPlaySingleplayer")).toBe(
    "My ${world}",
  );
});

test("an old version gets its assets by name and joins with --server", async ({
  machine,
  home,
  standIns,
  launcher,
}) => {
  const assets = { "sound/a.ogg": "same", "sound/b.ogg": "same" };
  const vendor = Vendor.on(standIns).add("1.5.2", {
    legacy: true,
    assets,
    index: { map_to_resources: true },
  });
  const game = addPlayable(machine, { mcVersion: "1.5.2" });

  const report = await game.play(launcher, "[::1]:25570");
  expect(report.arguments.slice(-10)).toEqual([
    ...["--assetsDir", game.path("resources"), "--width", "1280", "--height", "720"],
    ...["--server", "::1", "--port", "25570"],
  ]);
  expect(home.list(game.path("resources/sound"))).toEqual(["a.ogg", "b.ogg"]);
  expect(vendor.resources.requests).toHaveLength(1);
  expect(home.list("java")).toEqual(["8"]);
});

test("libraries come 24 and assets 48 at a time, and a lost file comes again", async ({
  machine,
  home,
  standIns,
  launcher,
}) => {
  const many = (name: (index: number) => string) =>
    Object.fromEntries(Array.from({ length: 60 }, (_, index) => [name(index), `file ${index}`]));
  const vendor = Vendor.on(standIns).add("1.21.4", {
    libraries: many((index) => `a:lib${index}:1`),
    assets: many(String),
  });
  const holdUntil = (service: typeof vendor.meta, count: number) =>
    service.fault({ until: waitFor("a full batch", () => service.peak >= count) });
  holdUntil(vendor.libraries, 24);
  holdUntil(vendor.resources, 48);
  const game = addPlayable(machine, { script: [] });
  await game.playToEnd(launcher);
  expect([vendor.libraries.peak, vendor.resources.peak]).toEqual([24, 48]);

  const asset = `meta/assets/objects${vendor.resources.requests[0]?.path}`;
  rmSync(home.path(asset));
  home.write("meta/libraries/a/lib7/1/lib7-1.jar", "cut");
  const before = standIns.requests.length;
  await game.playToEnd(launcher);
  expect(standIns.requests.length - before).toBe(2);
  expect([home.exists(asset), home.text("meta/libraries/a/lib7/1/lib7-1.jar")]).toEqual([true, "file 7"]);
});

test("an asset that cannot be had ends the launch without trying all the others", async ({
  machine,
  standIns,
  launcher,
}) => {
  const assets = Object.fromEntries(Array.from({ length: 200 }, (_, index) => [index, `asset ${index}`]));
  const { resources } = Vendor.on(standIns).add("1.21.4", { assets });
  resources.fault({ status: 404 });
  expect(await launcher.failure("launch_instance", { id: addPlayable(machine).id })).toContain("404");
  expect(resources.requests.length).toBeLessThanOrEqual(48);
});

test("a second Play and a move of the data are refused from the installation on", async ({
  machine,
  home,
  standIns,
  launcher,
}) => {
  const game = addPlayable(machine);
  const { resources } = Vendor.on(standIns);
  const assets = gate();
  resources.fault({ until: assets.until });
  const expectRefusals = async () => {
    expect(await launcher.failure("launch_instance", { id: game.id })).toBe(
      "This instance is already running",
    );
    expect(await launcher.failure("move_data_dir", { dest: home.path("../moved") })).toBe(
      `The data can't be moved yet: close the game in the instance "Survival" first.`,
    );
  };

  const playing = game.play(launcher);
  await waitFor("the download", () => resources.requests.length);
  await expectRefusals();
  expect(await launcher.invoke("running_games")).toEqual([]);
  expect(launcher.events("progress").at(-1).total).not.toBe(0);
  assets.open();
  await playing;
  await expectRefusals();
  expect(await launcher.invoke("running_games")).toEqual([game.id]);
});

test("a launch that fails says why, ends its progress and can be tried again", async ({
  machine,
  home,
  launcher,
}) => {
  const failureWith = (keys: object) =>
    launcher.failure("launch_instance", { id: addPlayable(machine, { ...keys }).id });
  expect(await failureWith({ loader: "forge", mcVersion: "1.19" })).toBe("forge doesn't exist for 1.19");
  expect(await failureWith({ javaPath: "/nowhere/java" })).toMatch(
    /^Couldn't start Java at \/nowhere\/java: /,
  );
  expect(await failureWith({ installedId: "../../outside" })).toMatch(/^invalid name/);
  expect(await failureWith({ loader: "neoforge", loaderVersion: "../../outside" })).toMatch(/^invalid name/);
  home.merge("instances/survival/instance.json", { loader: "vanilla", mcVersion: "9.9" });
  expect(await launcher.failure("launch_instance", { id: "survival" })).toBe("Version 9.9 doesn't exist");
  home.write("accounts.json", {});
  expect(await launcher.failure("launch_instance", { id: "survival" })).toBe(
    "Add an account first (top right)",
  );
  expect(launcher.events("progress").filter(({ total }) => total === 0)).toHaveLength(6);
});

test("stopping a game ends its grandchild, adds the play time and is no crash", async ({
  machine,
  launcher,
}) => {
  const game = addPlayable(machine, { playtimeSecs: 100, script: [{ sleep: 1100 }, "grandchild", "stay"] });
  await game.play(launcher);
  const grandchild = Number((await launcher.event("game-log")).line.split(" ")[1]);
  expect(isAlive(grandchild)).toBe(true);

  await launcher.invoke("kill_game", { id: game.id });
  const exit = await launcher.event("game-exit");
  expect(exit).toMatchObject({ instance: game.id, code: 137, crash: null });
  expect(exit.seconds).toBeGreaterThan(0);
  expect(game.record().playtimeSecs).toBe(100 + exit.seconds);
  await waitFor("the grandchild to end", () => !isAlive(grandchild));
});

test("the log goes on after bad bytes, keeps 3000 lines and is whole at the exit", async ({
  machine,
  launcher,
}) => {
  const open = '<log4j:Event level="FATAL" thread="main">\n<log4j:Message><![CDATA[last words';
  const script = [
    { flood: 20_000 },
    { bytes: Buffer.from([0x41, 0xff, 0x0a]) },
    { print: open },
    { exit: 3 },
  ];
  const game = addPlayable(machine, { script });
  expect(await game.playToEnd(launcher)).toMatchObject({ code: 3 });

  const sent = launcher.events("game-log").map(({ line }) => line);
  const kept = await launcher.invoke("game_logs", { id: game.id });
  expect(kept.slice(-2)).toEqual(["A\uFFFD", "[] [main/FATAL] last words"]);
  expect(sent.slice(-3000)).toEqual(kept);

  game.script([{ error: "anew" }]);
  await game.playToEnd(launcher);
  expect(await launcher.invoke("game_logs", { id: game.id })).toEqual(["anew"]);
});

test("one world that cannot be backed up at the exit does not cost the others theirs", async ({
  machine,
  home,
}) => {
  const game = addPlayable(machine, { script: [] });
  // No archive can be named after the middle one.
  for (const world of ["First", "x".repeat(250), "Last"])
    home.write(game.path(`saves/${world}/level.dat`), "level");
  const launcher = await machine.start({ settings: { backupOnExit: true } });
  await game.playToEnd(launcher);
  expect(home.list("backups/survival/worlds").map((name) => name.split("__")[0])).toEqual(["First", "Last"]);
  expect(home.text("launcher.log")).toContain("backup of world xxx");
  const failed = "x".repeat(250);
  expect(launcher.events("toast")).toEqual([
    {
      text: `Survival: some worlds couldn't be backed up (1): ${failed}. The log has the details.`,
      kind: "error",
      private: [failed],
    },
  ]);

  rmSync(game.path(`saves/${failed}`), { recursive: true });
  await game.playToEnd(launcher);
  expect(launcher.events("toast")).toHaveLength(1);
});

test("worlds that a backups folder which cannot be written leaves without backups are named after the game", async ({
  machine,
  home,
}) => {
  const game = addPlayable(machine, { script: [] });
  const worlds = ["Á", "B", "C", "D", "E", "F", "G"];
  for (const [age, world] of worlds.entries()) {
    home.write(game.path(`saves/${world}/level.dat`), world);
    // The last played first.
    utimesSync(game.path(`saves/${world}/level.dat`), 1e9 - age, 1e9 - age);
  }
  // Not even the folder of the archives can be made, whoever runs the launcher.
  home.write("backups/survival", "a file");
  const launcher = await machine.start({ settings: { backupOnExit: true, language: "cs" } });

  const exit = await game.playToEnd(launcher);
  expect(exit).toMatchObject({ code: 0, crash: null });
  const [told] = launcher.events("toast");
  expect(told).toEqual({
    text: "Survival: některé světy se nepodařilo zálohovat (7): Á, B, C, D, E, …. Podrobnosti jsou v logu.",
    kind: "error",
    private: worlds,
  });
  expect(launcher.events("toast")).toHaveLength(1);
  for (const world of worlds) expect(home.text(game.path(`saves/${world}/level.dat`))).toBe(world);
  expect(home.text("backups/survival")).toBe("a file");
});

test("streamer mode hides every world that a toast names, however they overlap", async ({
  machine,
  home,
}) => {
  const game = addPlayable(machine, { script: [] });
  const worlds = ["Base", "Base coords 1200 -340", "Old Base"];
  for (const world of worlds) home.write(game.path(`saves/${world}/level.dat`), world);
  home.write("backups/survival", "a file");
  const launcher = await machine.start({ settings: { backupOnExit: true, streamerMode: true } });
  const page = await untilStarted(await launcher.open());

  await game.playToEnd(launcher);
  const toast = page.locator(".toast.error", { hasText: "some worlds couldn't be backed up" });
  await toast.waitFor();
  expect(await toast.innerText()).toBe(
    "Survival: some worlds couldn't be backed up (3): ••••••, ••••••, ••••••. The log has the details.",
  );
});

test("the game outlives a launcher that closes", async ({ machine }) => {
  const game = addPlayable(machine, {
    script: [{ sleep: 500 }, { flood: 10_000 }, { write: "alive", text: "yes" }],
  });
  machine.home.write("clips.json", { enabled: false });
  const launcher = await machine.start({ settings: { onLaunch: "close" } });
  launcher.invoke("launch_instance", { id: game.id }).catch(() => "it may end before it answers");
  expect(await launcher.program.exited).toBe(0);
  await waitFor("the game to go on", () => existsSync(game.path("alive")));
});

test("--selftest plays a game and tidies up, and a launch that fails is an error", async ({
  machine,
  home,
  standIns,
}) => {
  serveGame(standIns);
  const options = { env: { QM_HOLD: "+0" }, settings: { ramMb: 256 } };
  const { code, stdout } = await machine.run(["--selftest"], options);
  expect(stdout).toMatch(
    /launch returned after [\d.]+m?s: ok\n---- last log lines ----\n.*Sound engine started\nSELFTEST OK\n$/,
  );
  expect([code, home.list("instances"), home.json("accounts.json").accounts]).toEqual([0, [], []]);

  addPlayable(machine, { name: "selftest vanilla 1.21.4", script: [{ exit: 1 }] });
  const crashed = await machine.run(["--selftest", "1.21.4", "vanilla"], {
    env: { QM_HOLD: "0", QM_KEEP: "" },
  });
  expect([crashed.code, crashed.stdout.endsWith("SELFTEST FAILED\n"), home.list("instances")]).toEqual([
    0,
    true,
    ["survival"],
  ]);

  const failed = await machine.run(["--selftest", "9.9", "vanilla"]);
  expect([failed.code, failed.stderr]).toEqual([
    1,
    expect.stringContaining("SELFTEST ERROR: Version 9.9 doesn't exist"),
  ]);
});

test("--selftest enters a world with a template's mods, the loader's API and the product mod", async ({
  machine,
  home,
  standIns,
}) => {
  const program = home.write("../installed/quelmar-client", "", 0o755);
  copyFileSync(built("quelmar-client"), program);
  home.write("../installed/resources/quelmar-mod-26.2.jar", "the mod");
  for (const slug of ["fabric-api", "appleskin"]) Modrinth.on(standIns).add(slug);
  const script = [{ event: "Steve logged in with entity id 1" }, "stay" as const];
  const game = addPlayable(machine, {
    name: "selftest fabric 26.2",
    loader: "fabric",
    mcVersion: "26.2",
    script,
  });

  const env = { QM_WORLD: "Base", QM_HOLD: "0", QM_KEEP: "1" };
  const { stdout } = await machine.spawn(program, ["--selftest", "26.2", "fabric", "smp"], env).finished();
  expect(stdout).toContain('mods installed: ["appleskin"]\nskipped: ["');
  expect(stdout).toContain("SELFTEST OK");
  expect((await game.report()).arguments.at(-1)).toBe("Base");
  expect(home.list(game.path("mods"))).toEqual([
    "appleskin-1.0.0.jar",
    "fabric-api-1.0.0.jar",
    "quelmar-mod.jar",
  ]);

  // This program has no resources beside it, and an older build must not stay behind.
  await game.play(await machine.start());
  expect(home.exists(game.path("mods/quelmar-mod.jar"))).toBe(false);
});
