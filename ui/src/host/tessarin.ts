import { invoke } from "./door";

export interface TessarinStatus {
  available: boolean;
  registered: boolean;
  connected: boolean;
  pending: boolean;
  grantedScopes: string[];
  signedIn: boolean;
  appVersion: string;
  error: string | null;
  retryAfterMs: number | null;
}

/** A song, an episode or a playlist. */
export interface TessarinItem {
  id: string;
  type: string;
  title?: string;
  name?: string;
  artists?: { name: string }[];
  author?: string;
  podcast?: { title: string };
  album?: { title: string };
  thumbnailUrl?: string;
  trackCount?: number;
}

export interface TessarinProgress {
  status: string;
  positionMs: number;
  /** The time at which `positionMs` held. */
  positionAt: number;
  durationMs?: number;
}

export interface TessarinPlayer extends TessarinProgress {
  item: TessarinItem | null;
  canGoNext: boolean;
  canGoPrevious: boolean;
  queueIndex: number;
}

export type TessarinNotification =
  | { method: "player.stateChanged"; params: TessarinPlayer | null }
  | { method: "player.trackChanged"; params: { item: TessarinItem | null } | null }
  | { method: "player.position"; params: TessarinProgress | null }
  | { method: "lyrics.line"; params: { lineIndex: number; trackId: string } | null }
  | { method: "queue.changed"; params: unknown };

export const tessarinStatus = () => invoke<TessarinStatus>("tessarin_status");
/** Answers once the player has decided in Tessarin. */
export const tessarinConnect = () => invoke("tessarin_connect");
export const tessarinDisconnect = () => invoke("tessarin_disconnect");
export const tessarinCall = <Result = void>(method: string, params: object | null = null) =>
  invoke<Result>("tessarin_call", { method, params });
