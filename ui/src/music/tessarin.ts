import { useEffect } from "react";
import {
  listen,
  media,
  type TessarinItem,
  type TessarinNotification,
  type TessarinPlayer,
  type TessarinStatus,
  tessarinCall,
  tessarinStatus,
} from "../host";
import { createStore, latestOnly, toastError } from "../runtime";

const STATUS_POLL_MS = 15_000;

interface TessarinState {
  status: TessarinStatus | null;
  player: TessarinPlayer | null;
  /** The line of the lyrics that is being sung, and the id of its track. */
  lyricLine: number;
  lyricTrack: string | null;
  /** Goes up with every change of the queue. */
  queueRev: number;
}

const store = createStore<TessarinState>({
  status: null,
  player: null,
  lyricLine: -1,
  lyricTrack: null,
  queueRev: 0,
});

export const openMusicApp = () => media.openMusicApp().catch(toastError);

export const trackTitle = (item: TessarinItem) => item.title || item.name || "";

export const trackArtist = (item: TessarinItem) =>
  item.artists?.map(({ name }) => name).join(", ") || item.author || item.podcast?.title || "";

export const isGranted = ({ status }: TessarinState, scope: string) =>
  status?.connected === true && status.grantedScopes.includes(scope);

/** Tessarin's player, while the launcher may read it. */
export const readablePlayer = (state: TessarinState) =>
  isGranted(state, "player:read") ? state.player : null;

const beginStatus = latestOnly();
let playerFetched = false;

/** Once for each connection; the notifications keep it current from there. */
async function fetchPlayer() {
  if (playerFetched) return;
  playerFetched = true;
  try {
    store.set({ player: await tessarinCall<TessarinPlayer>("player.getState") });
  } catch {
    playerFetched = false;
  }
}

function adoptStatus(status: TessarinStatus) {
  store.set({ status });
  if (isGranted(store.get(), "player:read")) return fetchPlayer();
  playerFetched = false;
  store.set({ player: null });
}

/** No event tells that Tessarin has been started or closed. */
async function pollStatus() {
  const isLatest = beginStatus();
  const status = await tessarinStatus().catch(() => null);
  if (status && isLatest()) adoptStatus(status);
}

function changeFor({ method, params }: TessarinNotification, state: TessarinState): Partial<TessarinState> {
  const { player } = state;
  switch (method) {
    case "player.stateChanged":
      return { player: params };
    case "player.trackChanged":
      return { player: player && { ...player, item: params?.item ?? null } };
    case "player.position":
      return { player: player && { ...player, durationMs: undefined, ...params } };
    case "lyrics.line":
      return { lyricLine: params?.lineIndex ?? -1, lyricTrack: params?.trackId ?? null };
    case "queue.changed":
      return { queueRev: state.queueRev + 1 };
    default:
      return {};
  }
}

let following = false;

function followTessarin() {
  if (following) return;
  following = true;
  listen("tessarin", (notification) => store.set((state) => changeFor(notification, state)));
  listen("tessarin-status", (status) => {
    beginStatus();
    adoptStatus(status);
  });
  pollStatus();
  setInterval(() => document.hidden || pollStatus(), STATUS_POLL_MS);
}

/** A part of what the page knows of Tessarin. It is kept current from the first use on. */
export function useTessarin<Selected>(select: (state: TessarinState) => Selected): Selected {
  useEffect(followTessarin, []);
  return store.useSelected(select);
}
