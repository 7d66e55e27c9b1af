import { invoke } from "./door";

export interface Settings {
  dataDir: string;
  ramMb: number;
  jvmArgs: string;
  onLaunch: string;
  language: string;
  curseforgeKey: string;
  msClientId: string;
  discordRpc: boolean;
  discordAppId: string;
  streamerMode: boolean;
  backupOnExit: boolean;
  width: number;
  height: number;
  highPriority: boolean;
  gc: string;
  obsEnabled: boolean;
  obsUrl: string;
  obsPassword: string;
  obsAutoRecord: boolean;
  obsScene: string;
  onboarded: boolean;
  accentColor: string;
  bgStyle: string;
  /** The instance to join with, by server id. */
  quickServers: Record<string, string>;
  quelmarMod: boolean;
  logWindowOnLaunch: boolean;
  /** Kept for the pages as it is; read it through `normalizeUiPrefs`. */
  ui: unknown;
}

export interface SystemInfo {
  totalRamMb: number;
  recommendedRamMb: number;
  version: string;
  hasCfKey: boolean;
}

export interface HardwareInfo {
  cpu: string;
  threads: number;
  gpus: string[];
  totalRamMb: number;
}

export interface ProgressPayload {
  task: string;
  label: string;
  done: number;
  total: number;
}

export interface DownloadEntry {
  id: number;
  name: string;
  kind: string;
  done: number;
  total: number;
  speed: number;
  etaSecs: number | null;
  status: "running" | "paused" | "canceled" | "done" | "error";
  error: string | null;
}

export interface ManualUpdate {
  version: string;
  notes: string | null;
  url: string;
  kind: "appimage" | "deb" | "arch" | "other";
}

export const coreCommands = {
  getSettings: () => invoke<Settings>("get_settings"),
  saveSettings: (settings: Settings) => invoke("save_settings", { settings }),
  systemInfo: () => invoke<SystemInfo>("system_info"),
  hardwareInfo: () => invoke<HardwareInfo>("hardware_info"),
  /** Null when the system cannot tell. */
  freeSpace: (path: string) => invoke<number | null>("free_space", { path }),
  moveDataDir: (dest: string) => invoke("move_data_dir", { dest }),
  /** Answers the picture as a data address. */
  fetchImage: (url: string) => invoke<string>("fetch_image", { url }),
  openLogsWindow: () => invoke("open_logs_window"),
  /** Never fails: it is what reports the other failures. */
  log: (level: "error" | "warn" | "info", message: string) =>
    invoke("log_frontend", { level, message }).catch(() => {}),
  logPath: () => invoke<string>("log_path"),
  checkUpdateManual: () => invoke<ManualUpdate | null>("check_update_manual"),

  downloadList: () => invoke<DownloadEntry[]>("download_list"),
  downloadPause: (id: number) => invoke("download_pause", { id }),
  downloadResume: (id: number) => invoke("download_resume", { id }),
  downloadCancel: (id: number) => invoke("download_cancel", { id }),
  downloadClear: () => invoke("download_clear"),
};
