import { invoke } from "./door";
import type { Instance } from "./instances";

export type ContentSource = "modrinth" | "curseforge";
export type ContentKind = "mod" | "resourcepack" | "shader" | "modpack";

export interface SearchQuery {
  source: ContentSource;
  query: string;
  kind: ContentKind;
  gameVersion: string;
  loader: string;
  sort: "relevance" | "downloads" | "updated" | "newest";
  offset: number;
  category: string;
}

export interface SearchHit {
  source: ContentSource;
  id: string;
  slug: string;
  title: string;
  description: string;
  author: string;
  iconUrl: string;
  downloads: number;
  updated: string;
  categories: string[];
  url: string;
}

export interface SearchResult {
  hits: SearchHit[];
  total: number;
}

export interface ProjectVersion {
  id: string;
  name: string;
  versionNumber: string;
  gameVersions: string[];
  loaders: string[];
  date: string;
  kind: "release" | "beta" | "alpha";
}

export interface ProjectDetails {
  hit: SearchHit;
  /** Markdown from Modrinth, HTML from CurseForge; neither is safe to show as it is. */
  body: string;
  gallery: string[];
  versions: ProjectVersion[];
}

export interface InstallReport {
  installed: string[];
  skipped: string[];
  /** Files that must be fetched by hand. */
  manual: [title: string, url: string][];
}

export interface ContentEntry {
  file: string;
  kind: ContentKind;
  enabled: boolean;
  title: string;
  version: string;
  iconUrl: string;
  /** Empty, like `iconUrl` and `projectId`, for a file that was added by hand. */
  source: ContentSource | "";
  projectId: string;
  size: number;
  pinned: boolean;
}

export interface ContentUpdate {
  file: string;
  kind: ContentKind;
  title: string;
  source: ContentSource;
  projectId: string;
  newVersionId: string;
  newVersion: string;
}

export interface UpdateCheck {
  updates: ContentUpdate[];
  /** A sentence for each service that could not be asked, naming what it left unchecked. */
  unchecked: string[];
}

export const contentCommands = {
  search: (query: SearchQuery) => invoke<SearchResult>("search_content", query),
  projectDetails: (source: ContentSource, id: string, kind: ContentKind, instance: string) =>
    invoke<ProjectDetails>("project_details", { source, id, kind, instance }),
  installContent: (
    instance: string,
    source: ContentSource,
    project: string,
    kind: ContentKind,
    version: string | null = null,
  ) => invoke<InstallReport>("install_content", { instance, source, project, kind, version }),

  listContent: (instance: string) => invoke<ContentEntry[]>("list_content", { instance }),
  toggleContent: (instance: string, kind: ContentKind, file: string, enabled: boolean) =>
    invoke("toggle_content", { instance, kind, file, enabled }),
  removeContent: (instance: string, kind: ContentKind, file: string) =>
    invoke("remove_content", { instance, kind, file }),
  setPinned: (instance: string, kind: ContentKind, file: string, pinned: boolean) =>
    invoke("set_pinned", { instance, kind, file, pinned }),
  addLocalFiles: (instance: string, paths: string[]) =>
    invoke<number>("add_local_files", { instance, paths }),
  checkUpdates: (instance: string) => invoke<UpdateCheck>("check_updates", { instance }),
  /** Answers the texts of the updates that failed. */
  applyUpdates: (instance: string, updates: ContentUpdate[]) =>
    invoke<string[]>("apply_updates", { instance, updates }),

  shareCode: (instance: string) => invoke<string>("share_code", { instance }),
  importCode: (code: string) => invoke<Instance>("import_code", { code }),
  exportPack: (instance: string, dest: string) => invoke("export_pack", { instance, dest }),
  importPack: (path: string) => invoke<Instance>("import_pack", { path }),
  installModpack: (source: ContentSource, project: string, version: string | null) =>
    invoke<Instance>("install_modpack", { source, project, version }),
  downloadModpack: (source: ContentSource, project: string, name: string, version: string | null = null) =>
    invoke<number>("download_modpack", { source, project, name, version }),
};
