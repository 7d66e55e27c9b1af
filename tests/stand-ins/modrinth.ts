import type { Request, Service, StandIns } from ".";
import { bytesOf, type Content, type Files, sha1, zip } from "./fixtures";
import { emblem, fabricMod, publicationDate } from "./mods";

export interface VersionOptions {
  number?: string;
  channel?: "release" | "beta" | "alpha";
  date?: string;
  /** Left out, the version fits every game version or loader. */
  gameVersions?: string[];
  loaders?: string[];
  /** Slugs of the projects that it requires; they need not exist. */
  requires?: string[];
  /** Further dependencies, as the service writes them. */
  dependencies?: object[];
  fileName?: string;
  /** The reply leaves the file's name out. */
  withoutFileName?: boolean;
  /** A file that the version lists without a download address. */
  withoutUrl?: boolean;
  /** A Fabric mod with the project's slug as its id, unless given. */
  content?: Content;
}

export interface ProjectOptions {
  title?: string;
  type?: "mod" | "resourcepack" | "shader" | "modpack";
  description?: string;
  /** Markdown. */
  body?: string;
  author?: string;
  downloads?: number;
  categories?: string[];
  pictures?: number;
  /** Oldest first; one version 1.0.0 unless given. */
  versions?: VersionOptions[];
}

export type Project = ReturnType<typeof describeProject>;
export type Version = ReturnType<typeof describeVersion>;

const EXTENSIONS = { mod: "jar", resourcepack: "zip", shader: "zip", modpack: "mrpack" };
const catalogues = new WeakMap<StandIns, Modrinth>();

/** A project's id differs from its slug, as on the real service. */
export const projectId = (slug: string) => `id-${slug}`;

function describeProject(slug: string, options: ProjectOptions, cdn: Service, today: string) {
  const title = options.title ?? slug;
  return {
    id: projectId(slug),
    slug,
    title,
    project_type: options.type ?? "mod",
    description: options.description ?? `All about ${title}.`,
    body: options.body ?? "",
    author: options.author ?? "alex",
    downloads: options.downloads ?? 0,
    categories: options.categories ?? [],
    updated: today,
    icon_url: `${cdn.url}/icons/${slug}.png`,
    gallery: Array.from({ length: options.pictures ?? 0 }, (_, index) => ({
      url: `${cdn.url}/gallery/${slug}-${index}.png`,
    })),
  };
}

function describeVersion(
  { id: project_id, slug, title, project_type }: Project,
  options: VersionOptions,
  cdn: Service,
  today: string,
) {
  const number = options.number ?? "1.0.0";
  const id = `${slug}-${number}`;
  const bytes = bytesOf(options.content ?? fabricMod(slug, number));
  const path = `/data/${slug}/${id}`;
  cdn.get(path, bytes);
  const file = {
    filename: options.withoutFileName ? undefined : (options.fileName ?? `${id}.${EXTENSIONS[project_type]}`),
    url: options.withoutUrl ? undefined : cdn.url + path,
    primary: true,
    size: bytes.length,
    hashes: { sha1: sha1(bytes) },
  };
  const required = (options.requires ?? []).map((other) => ({
    dependency_type: "required",
    project_id: projectId(other),
  }));
  return {
    id,
    project_id,
    name: `${title} ${number}`,
    version_number: number,
    version_type: options.channel ?? "release",
    date_published: options.date ?? today,
    game_versions: options.gameVersions,
    loaders: options.loaders,
    dependencies: [...required, ...(options.dependencies ?? [])],
    files: [file] as [typeof file],
  };
}

/** How a pack's index lists a version's file. */
export function packFile({ files: [file] }: Version, path = `mods/${file.filename}`) {
  return { path, hashes: file.hashes, downloads: [file.url], fileSize: file.size };
}

/** A pack for Fabric 1.21.4 of the listed files, with `more` beside its index. */
export function mrpack(name: string | undefined, files: object[], more: Files = {}): Buffer {
  const dependencies = { minecraft: "1.21.4", "fabric-loader": "0.16.10" };
  return zip({
    "modrinth.index.json": { formatVersion: 1, game: "minecraft", name, dependencies, files },
    ...more,
  });
}

/** Modrinth's API and file host, over a catalogue that a test fills. */
export class Modrinth {
  readonly api: Service;
  readonly cdn: Service;

  private readonly projects: Project[] = [];
  /** Newest first. */
  private readonly versions: Version[] = [];

  /** The one catalogue of these stand-ins. */
  static on(standIns: StandIns): Modrinth {
    const catalogue = catalogues.get(standIns) ?? new Modrinth(standIns);
    catalogues.set(standIns, catalogue);
    return catalogue;
  }

  private constructor(standIns: StandIns) {
    this.cdn = standIns
      .host("cdn.modrinth.com")
      .get("/icons/:name.png", ({ path }) => emblem(path))
      .get("/gallery/:name.png", ({ path }) => emblem(path, 320, 180));
    const ids = (request: Request): string[] => JSON.parse(request.query.ids ?? "[]");
    this.api = standIns
      .host("api.modrinth.com")
      .get("/v2/search", (request) => this.search(request))
      .get("/v2/projects", (request) => ids(request).flatMap((id) => this.project(id) ?? []))
      .get("/v2/project/:id", ({ params }) => this.project(params.id))
      .get("/v2/project/:id/members", ({ params }) => [
        { role: "Developer", user: { username: "helper" } },
        { role: "Owner", user: { username: this.project(params.id)?.author } },
      ])
      .get("/v2/project/:id/version", ({ params, query }) => {
        const project = this.project(params.id);
        const list = (text?: string) => text && JSON.parse(text);
        return project && this.fitting(project.id, list(query.game_versions), list(query.loaders));
      })
      .get("/v2/versions", (request) => ids(request).flatMap((id) => this.version(id) ?? []))
      .get("/v2/version/:id", ({ params }) => this.version(params.id))
      .post("/v2/version_files", (request) => this.byHash(request, (version) => version))
      .post("/v2/version_files/update", (request) => {
        const { game_versions, loaders } = request.json();
        return this.byHash(request, (version) => this.fitting(version.project_id, game_versions, loaders)[0]);
      });
  }

  /** Answers the next `times` requests of the API with 429, as the service does beyond its 300 a minute. */
  limit(times: number, resetSeconds: number): () => void {
    const headers = {
      "x-ratelimit-limit": "300",
      "x-ratelimit-remaining": "0",
      "x-ratelimit-reset": `${resetSeconds}`,
    };
    return this.api.fault({ status: 429, times, headers });
  }

  /** Adds a project and gives its versions, oldest first. */
  add(slug: string, options: ProjectOptions = {}): Version[] {
    this.projects.push(describeProject(slug, options, this.cdn, this.today));
    return (options.versions ?? [{}]).map((version) => this.publish(slug, version));
  }

  /** Gives a project a newer version, adding the project if need be. Its id is "SLUG-NUMBER". */
  publish(slug: string, options: VersionOptions = {}): Version {
    if (!this.project(slug)) this.add(slug, { versions: [] });
    const version = describeVersion(this.project(slug) as Project, options, this.cdn, this.today);
    this.versions.unshift(version);
    return version;
  }

  project(idOrSlug?: string): Project | undefined {
    return this.projects.find(({ id, slug }) => id === idOrSlug || slug === idOrSlug);
  }

  version(id?: string): Version | undefined {
    return this.versions.find((version) => version.id === id);
  }

  private get today(): string {
    return publicationDate(this.versions.length);
  }

  private fitting(project: string, gameVersions?: string[], loaders?: string[]): Version[] {
    const overlap = (offered?: string[], wanted?: string[]) =>
      !offered || !wanted?.length || wanted.some((name) => offered.includes(name));
    return this.versions.filter(
      (version) =>
        version.project_id === project &&
        overlap(version.game_versions, gameVersions) &&
        overlap(version.loaders, loaders),
    );
  }

  private byHash(request: Request, answer: (version: Version) => Version | undefined) {
    const hashes = new Set<string>(request.json().hashes);
    const known = this.versions.filter(({ files }) => hashes.has(files[0].hashes.sha1));
    return Object.fromEntries(known.map((version) => [version.files[0].hashes.sha1, answer(version)]));
  }

  private search({ query }: Request) {
    const facets: string[][] = JSON.parse(query.facets ?? "[]");
    const text = (query.query ?? "").toLowerCase();
    const found = this.projects.filter(
      (project) =>
        `${project.slug} ${project.title}`.toLowerCase().includes(text) &&
        facets.every((group) => group.some((facet) => this.hasFacet(project, facet))),
    );
    if (query.index === "downloads") found.sort((a, b) => b.downloads - a.downloads);
    const offset = Number(query.offset ?? 0);
    const hits = found.slice(offset, offset + Number(query.limit ?? 10)).map((project) => {
      // A hit lists its versions' loaders among its categories, as the service's search does.
      const loaders = this.versions
        .filter((version) => version.project_id === project.id)
        .flatMap((version) => version.loaders ?? []);
      const categories = [...new Set([...project.categories, ...loaders])];
      return {
        ...project,
        project_id: project.id,
        date_modified: project.updated,
        categories,
        display_categories: categories,
      };
    });
    return { hits, total_hits: found.length };
  }

  private hasFacet(project: Project, facet: string): boolean {
    const [name, value = ""] = facet.split(":");
    if (name === "project_type") return project.project_type === value;
    if (name === "versions") return this.fitting(project.id, [value]).length > 0;
    const isLoader = ["fabric", "quilt", "forge", "neoforge"].includes(value);
    return isLoader ? this.fitting(project.id, [], [value]).length > 0 : project.categories.includes(value);
  }
}
