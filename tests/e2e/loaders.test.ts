import { existsSync, readFileSync, rmSync } from "node:fs";
import { basename, join } from "node:path";
import { realJava } from "../stand-ins/adoptium";
import { zip } from "../stand-ins/fixtures";
import { Vendor } from "../stand-ins/vendor";
import { expect, type Launcher, test, waitFor } from "./harness";
import { addPlayable, Playable, serveGame } from "./playable";

const SAMPLES = process.env.QM_SAMPLES;

/** The builds offered, newest first, with a star on the stable ones. */
async function listed(launcher: Launcher, loader: string, game: string): Promise<string> {
  const builds = await launcher.invoke<{ version: string; stable: boolean }[]>("loader_versions", {
    loader,
    game,
  });
  return builds.map(({ version, stable }) => version + (stable ? "*" : "")).join(" ");
}

test("the game versions are cached, and the cache serves without a network", async ({
  standIns,
  launcher,
}) => {
  const { meta } = Vendor.on(standIns).add("1.21.4").add("25w02a", { type: "snapshot" });
  meta.down = true;
  expect(await launcher.failure("game_versions")).toMatch(/^GET /);
  meta.down = false;
  const versions = await launcher.invoke("game_versions");
  expect(versions).toMatchObject([
    { id: "25w02a", kind: "snapshot" },
    { id: "1.21.4", kind: "release" },
  ]);
  expect(await launcher.invoke("game_versions")).toEqual(versions);
  expect(meta.requests).toHaveLength(1);
});

test("each loader lists its builds newest first, the stable ones marked", async ({ standIns, launcher }) => {
  serveGame(standIns);
  const cases = [
    ["fabric", "1.21.4", "0.17.0 0.16.10* 0.16.9*"],
    ["quilt", "1.21.4", "0.28.0-beta.1 0.27.1*"],
    ["forge", "1.20.1", "1.20.1-47.1.30 1.20.1-47.1.28 1.20.1-47.1.3*"],
    // Forge's installers begin with 1.6.1; some builds after it lack one too, which the list cannot know.
    ["forge", "1.5.2", ""],
    ["forge", "1.6.4", "1.6.4-9.11.0.879"],
    // Neither a build that the repository lists without an installer, nor one without the game version.
    ["neoforge", "1.20.1", "1.20.1-47.1.106* 1.20.1-47.1.28* 1.20.1-47.1.5*"],
    ["neoforge", "1.21", "21.0.167*"],
    ["neoforge", "26.1", "26.1.0.11-beta"],
    ["neoforge", "26.1-snapshot-1", "26.1.0.0-alpha.1+snapshot-1"],
    ["neoforge", "26.1.2", "26.1.2.74*"],
    ["vanilla", "1.21.4", ""],
  ];
  for (const [loader = "", game = "", builds] of cases) {
    expect(await listed(launcher, loader, game), `${loader} ${game}`).toBe(builds);
  }

  standIns.setOffline(true);
  expect(await listed(launcher, "forge", "1.20.1")).toBe("1.20.1-47.1.30 1.20.1-47.1.28 1.20.1-47.1.3");
});

test.runIf(SAMPLES)(
  "the real lists offer only builds that install, each for its game version",
  async ({ standIns, launcher }) => {
    serveGame(standIns);
    const sample = (file: string) => JSON.parse(readFileSync(join(SAMPLES ?? "", file), "utf8"));
    const names: string[] = sample("neoforge/version-names.json");
    const onForgeArtifact = (name: string) => name.startsWith("1.20.1-") || name === "47.1.82";
    const neoforge = standIns.host("maven.neoforged.net");
    for (const [artifact, versions] of [
      ["forge", names.filter(onForgeArtifact)],
      ["neoforge", names.filter((name) => !onForgeArtifact(name))],
    ] as const) {
      neoforge.get(`/api/maven/versions/releases/net/neoforged/${artifact}`, { isSnapshot: false, versions });
    }
    standIns
      .host("files.minecraftforge.net")
      .get("/net/minecraftforge/forge/maven-metadata.json", sample("forge/maven-metadata.json"))
      .get("/net/minecraftforge/forge/promotions_slim.json", sample("forge/promotions_slim.json"));
    const offered = async (loader: string, game: string) =>
      (await listed(launcher, loader, game)).replaceAll("*", "").split(" ").filter(Boolean);

    const for1201 = await offered("neoforge", "1.20.1");
    expect(for1201).toHaveLength(61);
    expect(for1201).toEqual(expect.arrayContaining(["1.20.1-47.1.106", "1.20.1-47.1.28", "1.20.1-47.1.5"]));
    const withoutInstaller = ["47.1.82", "1.20.1-47.1.82", "1.20.1-47.1.7"];
    expect(for1201.filter((build) => withoutInstaller.includes(build))).toEqual([]);
    const for261 = await offered("neoforge", "26.1");
    expect([for261.length, for261.filter((build) => build.includes("+"))]).toEqual([18, []]);
    expect(await offered("neoforge", "26.1-snapshot-3")).toEqual(["26.1.0.0-alpha.7+snapshot-3"]);
    expect(await offered("neoforge", "26.1-pre-3")).toEqual(["26.1.0.0-alpha.15+pre-3"]);
    expect(await offered("neoforge", "26.1-snapshot-1")).toHaveLength(4);
    for (const game of ["1.1", "1.4.7", "1.5.2"]) expect(await offered("forge", game), game).toEqual([]);
    expect(await offered("forge", "1.6.1")).toHaveLength(22);
  },
);

test.for([
  { loader: "quilt", mcVersion: "1.21.4", loaderVersion: "", id: "quilt-loader-0.27.1-1.21.4" },
  { loader: "forge", mcVersion: "1.20.1", loaderVersion: "47.1.30", id: "1.20.1-forge-47.1.30" },
  { loader: "neoforge", mcVersion: "1.21.1", loaderVersion: "", id: "neoforge-21.1.200" },
  { loader: "neoforge", mcVersion: "1.20.1", loaderVersion: "", id: "neoforge-1.20.1-47.1.106" },
])(
  "$loader $loaderVersion for $mcVersion installs and starts",
  async ({ id, ...keys }, { machine, launcher }) => {
    const report = await addPlayable(machine, keys).play(launcher);
    expect([report.entry, basename(report.classpath.at(-1) ?? "")]).toEqual(["Loader", `${id}.jar`]);
    expect(report.classpath.filter((jar) => !existsSync(jar))).toEqual([]);
  },
);

test.for([
  {
    format: "Modrinth",
    pack: zip({
      "modrinth.index.json": {
        formatVersion: 1,
        game: "minecraft",
        name: "N",
        dependencies: { minecraft: "1.20.1", neoforge: "47.1.106" },
        files: [],
      },
    }),
  },
  {
    format: "CurseForge",
    pack: zip({
      "manifest.json": {
        name: "N",
        minecraft: { version: "1.20.1", modLoaders: [{ id: "neoforge-1.20.1-47.1.106", primary: true }] },
        files: [],
      },
    }),
  },
])(
  "a $format pack for NeoForge on 1.20.1 installs it and starts",
  async ({ pack }, { machine, home, standIns, launcher }) => {
    addPlayable(machine, { mcVersion: "1.20.1" });
    const { id, loaderVersion } = await launcher.invoke("import_pack", {
      path: home.write("../n.zip", pack),
    });
    expect(loaderVersion).toBe("1.20.1-47.1.106");

    const report = await new Playable(home, id).play(launcher);
    expect(basename(report.classpath.at(-1) ?? "")).toBe("neoforge-1.20.1-47.1.106.jar");
    const installer = "/releases/net/neoforged/forge/1.20.1-47.1.106/forge-1.20.1-47.1.106-installer.jar";
    expect(standIns.host("maven.neoforged.net").requestsTo(installer)).toHaveLength(1);
  },
);

test.for([
  // As a pack names it; the repository lists it, without the game version in front, and has no installer.
  { loader: "neoforge", mcVersion: "1.20.1", loaderVersion: "47.1.82", build: "NeoForge 1.20.1-47.1.82" },
  {
    loader: "neoforge",
    mcVersion: "1.20.1",
    loaderVersion: "1.20.1-47.1.7",
    build: "NeoForge 1.20.1-47.1.7",
  },
  { loader: "forge", mcVersion: "1.6.4", loaderVersion: "9.11.0.879", build: "Forge 1.6.4-9.11.0.879" },
  { loader: "forge", mcVersion: "1.5.2", loaderVersion: "7.8.1.738", build: "Forge 1.5.2-7.8.1.738" },
])(
  "Play of $build, which has no installer, says that it cannot be installed",
  async ({ build, ...keys }, { machine, launcher }) => {
    const game = addPlayable(machine, keys);
    expect(await launcher.failure("launch_instance", { id: game.id })).toBe(
      `${build} can't be installed, as there is no installer for it.`,
    );
  },
);

test("legacy Forge, named as packs name it, installs without Java", async ({
  machine,
  home,
  standIns,
  launcher,
}) => {
  Vendor.on(standIns).add("1.8.9", { legacy: true });
  const javaPath = home.install(
    "counted-java",
    `echo run >> '${home.path("java-runs")}'; exec ${realJava} "$@"`,
  );
  const game = addPlayable(machine, {
    loader: "forge",
    mcVersion: "1.8.9",
    loaderVersion: "11.15.1.2318",
    javaPath,
  });
  const report = await game.play(launcher);
  expect(basename(report.classpath[0] ?? "")).toBe("forge-1.8.9-11.15.1.2318-1.8.9.jar");
  expect(basename(report.classpath.at(-1) ?? "")).toBe("1.8.9-forge1.8.9-11.15.1.2318-1.8.9.jar");
  expect(report.arguments).toContain("FMLTweaker");
  expect([home.text("java-runs"), home.list("java")]).toEqual(["run\n", []]);
});

test("an installer that fails shows its last 15 lines, and is run again", async ({
  machine,
  home,
  launcher,
}) => {
  const game = addPlayable(machine, { loader: "forge" });
  home.write("meta/installer.fails", "");
  const lines = Array.from({ length: 15 }, (_, index) => `step ${index + 6}`);
  for (const _ of ["first", "second"]) {
    expect(await launcher.failure("launch_instance", { id: game.id })).toBe(
      `Installing forge failed:\n${lines.join("\n")}`,
    );
  }
});

test("an installer or a runtime with the wrong digest is never run", async ({
  machine,
  home,
  standIns,
  launcher,
}) => {
  const [forge, vanilla] = [addPlayable(machine, { id: "forge", loader: "forge" }), addPlayable(machine)];
  standIns.serve(
    "https://maven.minecraftforge.net/net/minecraftforge/forge/1.21.4-54.1.0/forge-1.21.4-54.1.0-installer.jar",
    "evil",
  );
  standIns.serve("https://github.com/adoptium/jre-21.tar.gz", "evil");
  const failures = await Promise.all(
    [forge, vanilla].map(({ id }) => launcher.failure("launch_instance", { id })),
  );
  expect(failures).toEqual([
    expect.stringContaining("sha1 mismatch"),
    expect.stringMatching(/^Couldn't download Java 21 .*sha256 mismatch/),
  ]);
  expect([home.list("cache/installers"), home.list("java")]).toEqual([[], []]);
});

test("an install that is killed again and again is finished by the next Play", async ({
  machine,
  home,
  standIns,
}) => {
  const game = addPlayable(machine, { loader: "neoforge" });
  const killWhen = async (what: string, reached: () => unknown) => {
    const launcher = await machine.start();
    const playing = launcher.failure("launch_instance", { id: game.id }).catch(() => "killed");
    await waitFor(what, reached);
    await launcher.kill();
    expect(await playing).toBe("killed");
  };
  const killDuringDownload = async (host: string) => {
    const service = standIns.host(host);
    const mend = service.fault({ bytesPerSecond: 20 });
    await killWhen(host, () => service.requests.length);
    mend();
  };

  await killDuringDownload("libraries.minecraft.net");
  await killDuringDownload("github.com");
  const tar = home.install("tar", "mkdir -p jdk/bin; touch jdk/bin/java; exec sleep 100");
  await killWhen("half a runtime", () =>
    home.list("java").some((name) => home.exists(`java/${name}/jdk/bin/java`)),
  );
  rmSync(tar);
  const hang = home.write("meta/installer.hangs", "");
  await killWhen("half an installer", () =>
    home.exists("meta/versions/neoforge-21.4.150/neoforge-21.4.150.json"),
  );
  rmSync(hang);
  await killDuringDownload("resources.download.minecraft.net");

  const report = await game.play(await machine.start());
  expect(report.classpath.filter((jar) => !existsSync(jar))).toEqual([]);
  expect(home.list("java")).toEqual(["21"]);
});
