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

/**
 * Oldest first, by game version. The build for 1.8.9 has an installer of the old kind. Those for 1.5.2 predate
 * the installers that write version files, and some of 1.6.4 have none at all: see `WITHOUT_INSTALLER`.
 */
const FORGE_BUILDS: Record<string, string[]> = {
  "1.5.2": ["1.5.2-7.8.1.738"],
  "1.6.4": ["1.6.4-9.11.0.879"],
  "1.8.9": ["1.8.9-11.15.1.2318-1.8.9"],
  "1.20.1": ["1.20.1-47.1.3", "1.20.1-47.1.28", "1.20.1-47.1.30"],
  "1.21.4": ["1.21.4-54.1.0"],
};
/** NeoForge's builds, with the game version each is made for. */
const NEOFORGE_BUILDS = {
  "21.0.167": "1.21",
  "21.1.200": "1.21.1",
  "21.4.150": "1.21.4",
  "26.1.0.0-alpha.1+snapshot-1": "26.1-snapshot-1",
  "26.1.0.11-beta": "26.1",
  "26.1.2.74": "26.1.2",
};
/**
 * NeoForge's builds for 1.20.1, in the order published, under Forge's artifact and Forge's names: all but the
 * last have the game version in front. Forge has builds of some of the same numbers.
 */
const NEOFORGE_1_20_1_BUILDS = [
  "1.20.1-47.1.5",
  "1.20.1-47.1.7",
  "1.20.1-47.1.28",
  "1.20.1-47.1.106",
  "47.1.82",
];
/** Listed, but the repository has no installer for them (for 1.5.2, none of the kind that writes a version file). */
const WITHOUT_INSTALLER = new Set(["1.5.2-7.8.1.738", "1.6.4-9.11.0.879", "1.20.1-47.1.7", "47.1.82"]);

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

interface LoaderBuild {
  /** The id of the version that the real installer writes. */
  id: string;
  game: string;
  coordinate: string;
  /** The loader's own libraries, described as its version file does. */
  libraries: object[];
  arguments: string[];
}

/** Publishes a loader's own libraries where its version file says they are. */
function ownLibraries(maven: Service, root: string, names: string[]): object[] {
  return names.map((name) => {
    const path = mavenPath(name);
    return {
      name,
      downloads: { artifact: { path, ...publish(maven, `${root}/${path}`, zip({ "name.txt": name })) } },
    };
  });
}

/** Game arguments as the loaders write them. */
const fmlArguments = (values: Record<string, string>) => [
  ...["--launchTarget", "forgeclient"],
  ...Object.entries(values).flatMap(([key, value]) => [`--fml.${key}`, value]),
];

/** A current Forge build, whose version file names Forge's loader and Forge's group. */
function forgeBuild(maven: Service, game: string, build: string): LoaderBuild {
  const forge = build.slice(game.length + 1);
  return {
    id: `${game}-forge-${forge}`,
    game,
    coordinate: `net.minecraftforge:forge:${build}`,
    libraries: ownLibraries(maven, "", [
      `net.minecraftforge:fmlloader:${build}`,
      `net.minecraftforge:fmlearlydisplay:${build}`,
    ]),
    arguments: fmlArguments({ forgeVersion: forge, mcVersion: game, forgeGroup: "net.minecraftforge" }),
  };
}

/**
 * A NeoForge build, whose version file names the libraries of NeoForge's own loader. Those for 1.20.1 lie under
 * Forge's artifact, and their installers write the id that Forge's build of the same number has.
 */
function neoforgeBuild(maven: Service, artifact: string, game: string, build: string): LoaderBuild {
  const onForgeArtifact = artifact === "forge";
  const number = onForgeArtifact ? build.slice(game.length + 1) : build;
  const loader = ["loader", "earlydisplay", "core"].map(
    (name) => `net.neoforged.fancymodloader:${name}:${number}`,
  );
  return {
    id: onForgeArtifact ? `${game}-forge-${number}` : `neoforge-${build}`,
    game,
    coordinate: `net.neoforged:${artifact}:${build}`,
    libraries: ownLibraries(maven, "/releases", loader),
    arguments: fmlArguments({
      [onForgeArtifact ? "forgeVersion" : "neoForgeVersion"]: number,
      fmlVersion: number,
      mcVersion: game,
    }),
  };
}

function currentInstaller({
  id,
  game,
  coordinate,
  libraries,
  arguments: gameArguments,
}: LoaderBuild): Buffer {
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
      arguments: { game: gameArguments, jvm: ["-DlibraryDirectory=${library_directory}"] },
      libraries: [
        ...libraries,
        { name: `${coordinate}:client`, downloads: { artifact: { path: patched, url: "" } } },
      ],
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
  const maven = standIns.host("maven.minecraftforge.net");
  standIns
    .host("files.minecraftforge.net")
    .get(`${FORGE_LISTS}/maven-metadata.json`, FORGE_BUILDS)
    .get(`${FORGE_LISTS}/promotions_slim.json`, { promos: { "1.20.1-recommended": "47.1.3" } });
  for (const [game, builds] of Object.entries(FORGE_BUILDS)) {
    for (const build of builds.filter((it) => !WITHOUT_INSTALLER.has(it))) {
      const coordinate = `net.minecraftforge:forge:${build}`;
      const installer =
        game === "1.8.9"
          ? legacyInstaller(`${game}-forge${build}`, coordinate)
          : currentInstaller(forgeBuild(maven, game, build));
      publishInstaller(maven, "", coordinate, installer);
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
  for (const [artifact, build, game] of builds.filter(([, it]) => !WITHOUT_INSTALLER.has(it))) {
    const loaderBuild = neoforgeBuild(maven, artifact, game, build);
    publishInstaller(maven, "/releases", loaderBuild.coordinate, currentInstaller(loaderBuild));
  }
}

/** The services of the four mod loaders. Fabric and Quilt exist for every game version. */
export function serveLoaders(standIns: StandIns): void {
  serveMetaLoader("fabric", standIns.host("meta.fabricmc.net"), standIns.host("maven.fabricmc.net"), "/v2");
  serveMetaLoader("quilt", standIns.host("meta.quiltmc.org"), standIns.host("maven.quiltmc.org"), "/v3");
  serveForge(standIns);
  serveNeoForge(standIns.host("maven.neoforged.net"));
}
