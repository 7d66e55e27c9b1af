import type { ClipInfo, ClipsStatus, OverlayMessage } from "./clips";
import type { DownloadEntry, ProgressPayload } from "./core";
import type { GameExit } from "./game";
import type { SocialEvent } from "./social";
import type { FileDrag } from "./system";
import type { TessarinNotification, TessarinStatus } from "./tessarin";

/** Every event of the back end, with its payload. */
export interface HostEvents {
  progress: ProgressPayload;
  downloads: DownloadEntry[];
  /** `private`: world names and addresses in the text, which streamer mode hides. */
  toast: { text: string; kind?: "info" | "success" | "error"; private?: string[] };
  "instances-changed": null;
  /** The language that the settings switched to. */
  "language-changed": string;

  "low-disk": number;
  "compat-fixed": { instance: string; fixed: string[] };
  "game-start": string;
  "game-log": { instance: string; line: string };
  "game-exit": GameExit;

  "social-event": SocialEvent;

  "clips-status": Pick<ClipsStatus, "state" | "error">;
  "clips-saving": null;
  "clips-saved": ClipInfo;
  "clips-thumb": { path: string; thumb: string };
  "clips-toast": { kind: string; text: string };
  "clips-trim-progress": { path: string; pct: number };
  overlay: OverlayMessage;

  tessarin: TessarinNotification;
  "tessarin-status": TessarinStatus;

  "host:update-progress": { done: number; total: number };
  "host:drag-enter": FileDrag;
  "host:drag-over": FileDrag;
  "host:drag-drop": FileDrag;
  "host:drag-leave": FileDrag;
}

/** Answers a function that stops listening. Components use `useHostEvent` instead. */
export function listen<Name extends keyof HostEvents>(
  event: Name,
  handler: (payload: HostEvents[Name]) => void,
): () => void {
  return window.quelmarHost.listen(event, handler);
}
