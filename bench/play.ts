import { randomBytes } from "node:crypto";
import { rmSync } from "node:fs";
import { waitFor } from "../tests/e2e/harness/wait";
import { addPlayable } from "../tests/e2e/playable";
import { realJava } from "../tests/stand-ins/adoptium";
import { classesOf } from "../tests/stand-ins/java/classes";
import { fabricMod } from "../tests/stand-ins/mods";
import { Vendor } from "../tests/stand-ins/vendor";
import { bench, compare, curlInParallel, peakMemoryMib, report, time } from "./harness";

const FLOOD_LINES = 1_000_000;

const randomFiles = (count: number, bytes: number, name: (index: number) => string) =>
  Object.fromEntries(Array.from({ length: count }, (_, index) => [name(index), randomBytes(bytes)]));

await bench("Play", async (machine) => {
  const { home, standIns } = machine;
  const vendor = Vendor.on(standIns).add("1.21.4", {
    libraries: randomFiles(100, 500_000, (index) => `bench:library${index}:1`),
    assets: randomFiles(4000, 60_000, (index) => `minecraft/sounds/sound${index}.ogg`),
  });
  for (const service of [vendor.meta, vendor.libraries, vendor.resources]) service.fault({ delayMs: 20 });
  const game = addPlayable(machine, { loader: "fabric", javaPath: realJava });
  // What a scan costs is mostly the archives' directories, so these are as long as a real mod's.
  const classes = randomFiles(400, 100, (index) => `com/example/mod/Class${index}.class`);
  const depends = { minecraft: "~1.21.4", "fabric-api": ">=1.0.0" };
  for (const id of ["fabric-api", ...Array.from({ length: 199 }, (_, index) => `mod${index}`)]) {
    home.write(game.path(`mods/${id}.jar`), fabricMod(id, "1.0.0", { depends }, classes));
  }
  const launcher = await machine.start({ settings: { logWindowOnLaunch: false } });

  const launch = () => launcher.invoke("launch_instance", { id: game.id });
  const stop = async () => {
    await launcher.invoke("kill_game", { id: game.id });
    await waitFor("the game to end", async () => (await launcher.invoke("running_games")).length === 0);
    launcher.forgetEvents();
  };
  const uninstall = async () => {
    await stop();
    for (const folder of ["meta", "cache", "curl"])
      rmSync(home.path(folder), { recursive: true, force: true });
  };

  await launch();
  const files = standIns.requests.map(({ url }, index) => ({
    url: url.href,
    path: home.path("curl", `${index % 256}`, `${index}`),
  }));
  await compare(
    "first install of 100 libraries and 4,000 assets",
    { name: "Play", prepare: uninstall, run: launch },
    { name: "curl", prepare: uninstall, run: () => curlInParallel(machine, files, 48) },
    { atMost: 1.2 },
  );

  home.writeAll(classesOf("StandInGame"), "empty");
  const runAlone = (steps: string) => {
    home.write("empty/stand-in.script", steps);
    return machine
      .spawn("sh", ["-c", `cd '${home.path("empty")}' && exec '${realJava}' StandInGame | cat >/dev/null`])
      .finished();
  };
  const requestsBefore = standIns.requests.length;
  await compare(
    "second Play with 200 mods, up to its answer",
    { name: "Play", prepare: stop, run: launch },
    { name: "java -version", prepare: stop, run: () => machine.spawn(realJava, ["-version"]).finished() },
    { atMost: 1, rounds: 9 },
  );
  report("requests in those", standIns.requests.length - requestsBefore, "", 0);
  await stop();

  await launcher.invoke("open_logs_window");
  const follow = (await launcher.open("logs")).getByLabel("Follow");
  await follow.waitFor();
  const memoryBefore = peakMemoryMib(launcher.program);
  game.script([{ flood: FLOOD_LINES }]);
  await compare(
    "a game that prints a million lines",
    {
      name: "into the log window",
      prepare: () => launcher.forgetEvents(),
      run: () => game.playToEnd(launcher),
    },
    { name: "into cat", run: () => runAlone(`flood ${FLOOD_LINES}`) },
    { atMost: 1.2 },
  );
  report(
    "the launcher's peak memory after them over that before",
    peakMemoryMib(launcher.program) / memoryBefore,
    "times",
    1.1,
  );

  game.script([{ flood: 100 * FLOOD_LINES }]);
  const calm = await time(() => follow.click({ clickCount: 2 }));
  await game.play(launcher);
  await waitFor("the flood", () => launcher.events("game-log").length > 30_000);
  report(
    `a click in the log window meanwhile (${calm.toFixed(0)} ms when calm)`,
    await time(() => follow.click()),
    "ms",
  );
  await stop();
});
