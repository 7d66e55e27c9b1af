import type { Service, StandIns } from ".";
import { bytesOf, type Content, type Files, sha1, zip } from "./fixtures";
import { classesOf } from "./java/classes";

export interface GameVersionOptions {
  type?: string;
  /** With one string of arguments and no Java version, as up to 1.12. */
  legacy?: boolean;
  /** Further libraries, by coordinate. */
  libraries?: Files;
  /** By name. */
  assets?: Files;
  /** Further keys of the asset index. */
  index?: object;
}

const SHARED_ARGUMENTS =
  "--username ${auth_player_name} --version ${version_name} --gameDir ${game_directory} " +
  "--uuid ${auth_uuid} --accessToken ${auth_access_token} --userType ${user_type}";
export const LEGACY_ARGUMENTS = `${SHARED_ARGUMENTS} --assetsDir \${game_assets}`;

const ifFeature = (feature: string, value: string) => ({
  rules: [{ action: "allow", features: { [feature]: true } }],
  value: value.split(" "),
});

const CURRENT_KEYS = {
  javaVersion: { majorVersion: 21 },
  arguments: {
    game: [
      ...`${SHARED_ARGUMENTS} --assetsDir \${assets_root} --assetIndex \${assets_index_name}`.split(" "),
      ifFeature("has_custom_resolution", "--width ${resolution_width} --height ${resolution_height}"),
      ifFeature("is_quick_play_singleplayer", "--quickPlaySingleplayer ${quickPlaySingleplayer}"),
      ifFeature("is_quick_play_multiplayer", "--quickPlayMultiplayer ${quickPlayMultiplayer}"),
    ],
    jvm: ["-Djava.library.path=${natives_directory}", "-cp", "${classpath}"],
  },
};

const vendors = new WeakMap<StandIns, Vendor>();

export function mavenPath(coordinate: string): string {
  const [group = "", artifact, version, classifier] = coordinate.split(":");
  const name = [artifact, version, classifier].filter(Boolean).join("-");
  return `${group.replaceAll(".", "/")}/${artifact}/${version}/${name}.jar`;
}

/** Serves a file, and describes it as version files do. */
export function publish(service: Service, path: string, content: Content) {
  const bytes = bytesOf(content);
  service.get(path, bytes);
  return { url: service.url + path, sha1: sha1(bytes), size: bytes.length };
}

/** The game vendor's version, library and asset services. Every version's client is the stand-in game. */
export class Vendor {
  readonly meta: Service;
  readonly libraries: Service;
  readonly resources: Service;

  /** Newest first. */
  private readonly manifest: { id: string }[] = [];

  static on(standIns: StandIns): Vendor {
    const vendor = vendors.get(standIns) ?? new Vendor(standIns);
    vendors.set(standIns, vendor);
    return vendor;
  }

  private constructor(standIns: StandIns) {
    this.meta = standIns
      .host("piston-meta.mojang.com")
      .get("/mc/game/version_manifest_v2.json", { versions: this.manifest });
    this.libraries = standIns.host("libraries.minecraft.net");
    this.resources = standIns.host("resources.download.minecraft.net");
    standIns.host("repo1.maven.org");
  }

  /** Publishes a version as the newest, unless it is there already. */
  add(id: string, options: GameVersionOptions = {}): this {
    if (this.manifest.some((entry) => entry.id === id)) return this;
    const type = options.type ?? "release";
    const libraries = { "org.ow2.asm:asm:9.3": zip({ "asm.txt": "old" }), ...options.libraries };
    const logging = { id: "client.xml", ...publish(this.meta, "/client.xml", "<Configuration/>") };
    const file = publish(this.meta, `/versions/${id}.json`, {
      id,
      type,
      mainClass: "StandInGame",
      ...(options.legacy ? { minecraftArguments: LEGACY_ARGUMENTS } : CURRENT_KEYS),
      downloads: { client: publish(this.meta, `/clients/${id}.jar`, zip(classesOf("StandInGame"))) },
      libraries: [
        ...Object.entries(libraries).map(([name, content]) => ({
          name,
          downloads: { artifact: this.library(name, content) },
        })),
        this.natives(),
      ],
      assetIndex: this.assetIndex(id, options),
      logging: { client: { argument: "-Dlog4j.configurationFile=${path}", file: logging } },
    });
    const entry = { id, type, releaseTime: "2024-12-03T10:12:57+00:00", ...file };
    this.manifest.unshift(entry);
    return this;
  }

  private library(name: string, content: Content) {
    return { path: mavenPath(name), ...publish(this.libraries, `/${mavenPath(name)}`, content) };
  }

  private natives() {
    const name = "org.lwjgl:lwjgl-platform:2.9.4";
    const jar = (system: string, file: string) =>
      this.library(`${name}:natives-${system}`, zip({ [file]: "code", "META-INF/MANIFEST.MF": "" }));
    return {
      name,
      natives: { linux: "natives-linux", windows: "natives-windows" },
      extract: { exclude: ["META-INF/"] },
      downloads: {
        classifiers: {
          "natives-linux": jar("linux", "liblwjgl.so"),
          "natives-windows": jar("windows", "lwjgl.dll"),
        },
      },
    };
  }

  private assetIndex(id: string, { assets = { "sounds/click.ogg": "click" }, index }: GameVersionOptions) {
    const objects = Object.entries(assets).map(([name, content]) => {
      const hash = sha1(content);
      return [name, { hash, size: publish(this.resources, `/${hash.slice(0, 2)}/${hash}`, content).size }];
    });
    return {
      id,
      ...publish(this.meta, `/indexes/${id}.json`, { ...index, objects: Object.fromEntries(objects) }),
    };
  }
}
