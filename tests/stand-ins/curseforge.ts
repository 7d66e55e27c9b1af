import { type Handler, type Request, reply, type Service, type StandIns } from ".";
import { bytesOf, type Content, sha1 } from "./fixtures";
import { emblem, fabricMod, publicationDate } from "./mods";

export const CURSEFORGE_KEY = "stand-in-key";

export interface ModOptions {
  type?: keyof typeof CLASSES;
  summary?: string;
  /** HTML. */
  description?: string;
  downloads?: number;
  categories?: string[];
}

export interface FileOptions {
  channel?: keyof typeof RELEASE_TYPES;
  /** Ids of the projects that it requires. */
  requires?: number[];
  /** The author allows no download outside the web site. */
  manual?: boolean;
  /** The reply leaves the file's id out. */
  withoutId?: boolean;
  fileName?: string;
  /** The reply leaves the file's name out; its address keeps it. */
  withoutFileName?: boolean;
  content?: Content;
}

type Mod = ReturnType<typeof describeMod>;
type File = ReturnType<typeof describeFile>;

const CLASSES = { mod: 6, resourcepack: 12, shader: 6552, modpack: 4471 };
const RELEASE_TYPES = { release: 1, beta: 2, alpha: 3 };

function describeMod(id: number, name: string, options: ModOptions, cdn: Service, today: string) {
  const slug = name.toLowerCase().replaceAll(" ", "-");
  return {
    id,
    name,
    slug,
    classId: CLASSES[options.type ?? "mod"],
    summary: options.summary ?? `All about ${name}.`,
    description: options.description ?? "",
    authors: [{ name: "steve" }],
    downloadCount: options.downloads ?? 0,
    dateModified: today,
    categories: (options.categories ?? []).map((category) => ({ name: category })),
    logo: { thumbnailUrl: `${cdn.url}/icons/${slug}.png` },
    links: { websiteUrl: `https://www.curseforge.com/minecraft/mc-mods/${slug}` },
  };
}

function describeFile(mod: Mod, id: number, options: FileOptions, cdn: Service, today: string) {
  const fileName = options.fileName ?? `${mod.slug}-${id}.${mod.classId === CLASSES.mod ? "jar" : "zip"}`;
  const bytes = bytesOf(options.content ?? fabricMod(mod.slug, `${id}`));
  cdn.get(`/files/${fileName}`, bytes);
  return {
    id: options.withoutId ? undefined : id,
    modId: mod.id,
    fileName: options.withoutFileName ? undefined : fileName,
    displayName: `${mod.name} ${id}`,
    fileDate: today,
    releaseType: RELEASE_TYPES[options.channel ?? "release"],
    downloadUrl: options.manual ? null : `${cdn.url}/files/${fileName}`,
    hashes: [
      { algo: 2, value: "an md5" },
      { algo: 1, value: sha1(bytes) },
    ],
    dependencies: (options.requires ?? []).map((modId) => ({ modId, relationType: 3 })),
  };
}

/** CurseForge's API and file host, over a catalogue that a test fills. Only `CURSEFORGE_KEY` is let in. */
export class CurseForge {
  readonly api: Service;
  readonly cdn: Service;

  private readonly mods = new Map<number, Mod>();
  private readonly files: File[] = [];

  constructor(standIns: StandIns) {
    this.cdn = standIns.host("edge.forgecdn.net").get("/icons/:name.png", ({ path }) => emblem(path));
    this.api = standIns.host("api.curseforge.com");
    this.ofMod("", (mod) => mod);
    this.ofMod("/description", (mod) => mod.description);
    this.ofMod("/files", (mod) => this.files.filter((file) => file.modId === mod.id));
    this.ofMod("/files/:file", (_, { params }) => this.files.find((file) => `${file.id}` === params.file));
    this.keyed("/v1/mods/search", ({ query }) => {
      const found = [...this.mods.values()].filter(
        ({ classId, slug }) => `${classId}` === query.classId && slug.includes(query.searchFilter ?? ""),
      );
      const index = Number(query.index);
      return { data: found.slice(index, index + 20), pagination: { totalCount: found.length } };
    });
  }

  add(id: number, name: string, options: ModOptions = {}): this {
    this.mods.set(id, describeMod(id, name, options, this.cdn, this.today));
    return this;
  }

  /** Gives a project a newer file, named "SLUG-FILEID.jar" or ".zip". */
  publish(modId: number, fileId: number, options: FileOptions = {}): this {
    this.files.push(describeFile(this.mods.get(modId) as Mod, fileId, options, this.cdn, this.today));
    return this;
  }

  private get today(): string {
    return publicationDate(this.files.length);
  }

  private keyed(path: string, handler: Handler): void {
    this.api.get(path, (request) =>
      request.headers["x-api-key"] === CURSEFORGE_KEY ? handler(request) : reply(403),
    );
  }

  private ofMod(path: string, answer: (mod: Mod, request: Request) => unknown): void {
    this.keyed(`/v1/mods/:id${path}`, (request) => {
      const mod = this.mods.get(Number(request.params.id));
      const data = mod && answer(mod, request);
      return data === undefined ? undefined : { data };
    });
  }
}
