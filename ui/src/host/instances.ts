import { invoke } from "./door";

export interface Instance {
  id: string;
  name: string;
  icon: string;
  group: string;
  mcVersion: string;
  loader: string;
  loaderVersion: string;
  installedId: string;
  ramMb: number | null;
  javaPath: string;
  jvmArgs: string;
  width: number | null;
  height: number | null;
  created: number;
  lastPlayed: number;
  playtimeSecs: number;
  template: string;
  modProfile: string;
  modProfiles: Record<string, string[]>;
  recordingMode: boolean;
  lightMode: boolean;
  noQuelmarMod: boolean;
}

export interface LastPlace {
  kind: "server" | "world";
  name: string;
  image: string | null;
}

export interface World {
  name: string;
  path: string;
  icon: string | null;
  modified: number;
  size: number;
}

export interface Backup {
  file: string;
  kind: "world" | "snapshot";
  label: string;
  created: string;
  size: number;
}

export type MediaKind = "replay" | "video" | "screenshot";

export interface MediaItem {
  instance: string;
  instanceName: string;
  path: string;
  name: string;
  kind: MediaKind;
  size: number;
  modified: number;
  durationSecs: number | null;
  world: string | null;
}

export interface Server {
  id: string;
  name: string;
  address: string;
  /** The instance to join with; may be empty. */
  instance: string;
  pinned: boolean;
}

export interface ServerStatus {
  online: number;
  max: number;
  motd: string;
  version: string;
  icon: string | null;
  pingMs: number;
}

export const instanceCommands = {
  listInstances: () => invoke<Instance[]>("list_instances"),
  getInstance: (id: string) => invoke<Instance>("get_instance", { id }),
  createInstance: (instance: Partial<Instance>, packs: string[], optimize: boolean) =>
    invoke<Instance>("create_instance", { instance, packs, optimize }),
  updateInstance: (instance: Instance) => invoke<Instance>("update_instance", { instance }),
  setInstanceIcon: (id: string, path: string) => invoke<Instance>("set_instance_icon", { id, path }),
  deleteInstance: (id: string) => invoke("delete_instance", { id }),
  duplicateInstance: (id: string) => invoke<Instance>("duplicate_instance", { id }),
  instancePath: (id: string, sub: string | null = null) => invoke<string>("instance_path", { id, sub }),
  lastPlace: (id: string) => invoke<LastPlace | null>("instance_last_place", { id }),

  saveModProfile: (instance: string, name: string) => invoke("save_mod_profile", { instance, name }),
  applyModProfile: (instance: string, name: string) => invoke("apply_mod_profile", { instance, name }),
  deleteModProfile: (instance: string, name: string) => invoke("delete_mod_profile", { instance, name }),

  listMedia: (kind: MediaKind) => invoke<MediaItem[]>("list_media", { kind }),
  deleteMedia: (path: string) => invoke("delete_media", { path }),

  listWorlds: (instance: string) => invoke<World[]>("list_worlds", { instance }),
  backupWorld: (instance: string, world: string) => invoke<string>("backup_world", { instance, world }),
  snapshot: (instance: string) => invoke<string>("snapshot_instance", { instance }),
  listBackups: (instance: string) => invoke<Backup[]>("list_backups", { instance }),
  restoreBackup: (instance: string, file: string) => invoke("restore_backup", { instance, file }),
  deleteBackup: (instance: string, file: string) => invoke("delete_backup", { instance, file }),

  listServers: () => invoke<Server[]>("list_servers"),
  saveServer: (server: Server) => invoke<Server>("save_server", { server }),
  removeServer: (id: string) => invoke("remove_server", { id }),
  pingServer: (address: string) => invoke<ServerStatus>("ping_server", { address }),
};
