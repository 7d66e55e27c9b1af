import { invoke } from "./door";
import type { CrashReport } from "./health";

export interface GameVersion {
  id: string;
  kind: string;
  releaseTime: string;
}

export interface LoaderVersion {
  version: string;
  stable: boolean;
}

export interface VersionArt {
  name: string;
  image: string;
  wide?: string | null;
  hd?: string | null;
}

export interface GameExit {
  instance: string;
  code: number | null;
  seconds: number;
  crash: CrashReport | null;
}

export const gameCommands = {
  versionArt: () => invoke<Record<string, VersionArt>>("version_art"),
  gameVersions: () => invoke<GameVersion[]>("game_versions"),
  loaderVersions: (loader: string, game: string) =>
    invoke<LoaderVersion[]>("loader_versions", { loader, game }),
  /** Pages start a game through the store's `play`, which also shows the launch card. */
  launch: (id: string, server: string | null = null) => invoke("launch_instance", { id, server }),
  kill: (id: string) => invoke("kill_game", { id }),
  running: () => invoke<string[]>("running_games"),
  logs: (id: string) => invoke<string[]>("game_logs", { id }),
};
