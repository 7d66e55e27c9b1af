import type { Service, StandIns } from ".";
import { sha1, zip } from "./fixtures";
import { classesOf } from "./java/classes";
import { LEGACY_ARGUMENTS, mavenPath, publish } from "./vendor";

const MAIN_CLASS = "StandInGame$Loader";
const FORGE_LISTS = "/net/minecraftforge/forge";

/** Newest first; the second is the newest stable one. */
const META_BUILDS = {
  fabric: ["0.17.0", "0.16.10", "0.16.9"],
  quilt: ["0.28.0-beta.1", "0.27.1"],
};

/** Oldest first, by game version. Only the build for 1.8.9 has an installer of the old kind. */
const FORGE_BUILDS: Record<string, string[]> = {
  "1.8.9": ["1.8.9-11.15.1.2318-1.8.9"],
  "1.20.1": ["1.20.1-47.1.3", "1.20.1-47.1.30"],
  "1.21.4": ["1.21.4-54.1.0"],
};
const NEOFORGE_BUILDS = {
  "21.0.167": "1.21",
  "21.1.200": "1.21.1",
  "21.4.150": "1.21.4",
  "26.1.0.0-alpha.1+snapshot-1": "26.1",
  "26.1.0.11-beta": "26.1",
  "26.1.2.74": "26.1.2",
};
/**
 * NeoForge's builds for 1.20.1, in the order published, under Forge's artifact and Forge's names: all but one
 * have the game version in front.
 */
const NEOFORGE_1_20_1_BUILDS = ["1.20.1-47.1.5", "1.20.1-47.1.106", "47.1.82"];

function serveMetaLoader(loader: "fabric" | "quilt", meta: Service, maven: Service, root: string): void {
  const builds = META_BUILDS[loader];
  maven.get("/*path", ({ path }) => zip({ "name.txt": path }));
  meta
    .get(
      `${root}/versions/loader/:game`,
      builds.map((version, index) => ({ loader: { version, stable: index > 0 } })),
    )
    .get(`${root}/versions/loader/:game/:build/profile/json`, ({ params: { game, build } }) => ({
      id: `${loader}-loader-${build}-${game}`,
      inheritsFrom: game,
      mainClass: MAIN_CLASS,
      arguments: { game: [], jvm: ["-DFabricMcEmu= net.minecraft.client.main.Main "] },
      libraries: ["org.ow2.asm:asm:9.7.1", `net.${loader}mc:${loader}-loader:${build}`].map((name) => ({
        name,
        url: `${maven.url}/`,
      })),
    }));
}

function currentInstaller(id: string, game: string, coordinate: string): Buffer {
  const patched = mavenPath(`${coordinate}:client`);
  return zip({
    ...classesOf("StandInInstaller"),
    "META-INF/MANIFEST.MF": "Main-Class: StandInInstaller\n",
    "targets.txt": `versions/${id}/${id}.json\nlibraries/${patched}`,
    "patched.jar": zip({ "patched.txt": id }),
    "version.json": {
      id,
      inheritsFrom: game,
      mainClass: MAIN_CLASS,
      logging: {},
      arguments: { game: ["--launchTarget", "client"], jvm: ["-DlibraryDirectory=${library_directory}"] },
      libraries: [{ name: `${coordinate}:client`, downloads: { artifact: { path: patched, url: "" } } }],
    },
  });
}

function legacyInstaller(id: string, coordinate: string): Buffer {
  return zip({
    "universal.jar": zip({ "forge.txt": id }),
    "install_profile.json": {
      install: { path: coordinate, filePath: "universal.jar" },
      versionInfo: {
        id,
        mainClass: MAIN_CLASS,
        minecraftArguments: `${LEGACY_ARGUMENTS} --tweakClass FMLTweaker`,
        libraries: [{ name: coordinate, url: "http://files.minecraftforge.net/maven/" }],
      },
    },
  });
}

function publishInstaller(maven: Service, root: string, coordinate: string, installer: Buffer): void {
  const path = `${root}/${mavenPath(`${coordinate}:installer`)}`;
  publish(maven, path, installer);
  maven.get(`${path}.sha1`, sha1(installer));
}

function serveForge(standIns: StandIns): void {
  standIns
    .host("files.minecraftforge.net")
    .get(`${FORGE_LISTS}/maven-metadata.json`, FORGE_BUILDS)
    .get(`${FORGE_LISTS}/promotions_slim.json`, { promos: { "1.20.1-recommended": "47.1.3" } });
  for (const [game, builds] of Object.entries(FORGE_BUILDS)) {
    for (const build of builds) {
      const [id, coordinate] = [`forge-${build}`, `net.minecraftforge:forge:${build}`];
      const installer =
        game === "1.8.9" ? legacyInstaller(id, coordinate) : currentInstaller(id, game, coordinate);
      publishInstaller(standIns.host("maven.minecraftforge.net"), "", coordinate, installer);
    }
  }
}

function serveNeoForge(maven: Service): void {
  const builds: [string, string, string][] = [
    ...Object.entries(NEOFORGE_BUILDS).map(([build, game]): [string, string, string] => [
      "neoforge",
      build,
      game,
    ]),
    ...NEOFORGE_1_20_1_BUILDS.map((build): [string, string, string] => ["forge", build, "1.20.1"]),
  ];
  for (const artifact of ["neoforge", "forge"]) {
    maven.get(`/api/maven/versions/releases/net/neoforged/${artifact}`, {
      isSnapshot: false,
      versions: builds.filter(([it]) => it === artifact).map(([, build]) => build),
    });
  }
  for (const [artifact, build, game] of builds) {
    const coordinate = `net.neoforged:${artifact}:${build}`;
    publishInstaller(maven, "/releases", coordinate, currentInstaller(`neoforge-${build}`, game, coordinate));
  }
}

/** The services of the four mod loaders. Fabric and Quilt exist for every game version. */
export function serveLoaders(standIns: StandIns): void {
  serveMetaLoader("fabric", standIns.host("meta.fabricmc.net"), standIns.host("maven.fabricmc.net"), "/v2");
  serveMetaLoader("quilt", standIns.host("meta.quiltmc.org"), standIns.host("maven.quiltmc.org"), "/v3");
  serveForge(standIns);
  serveNeoForge(standIns.host("maven.neoforged.net"));
}
