import { useEffect } from "react";
import { media, type NowPlaying } from "../host";
import { createStore, isLowFx, latestOnly, readStored, writeStored } from "../runtime";

/** A track as it was at the time `at`. */
export interface Snapshot {
  track: NowPlaying;
  at: number;
}

const DRIFT_SECONDS = 2;

const store = createStore({
  snapshot: null as Snapshot | null,
  hidden: readStored("qm.player.hidden") === "1",
  /** The id of the session that the player has picked; null follows whatever plays. */
  prefer: readStored("qm.media.source"),
});

export const usePlayerStore = store.useSelected;

export function togglePanel() {
  const hidden = !store.get().hidden;
  writeStored("qm.player.hidden", hidden ? "1" : "0");
  store.set({ hidden });
}

export function preferSource(prefer: string | null) {
  writeStored("qm.media.source", prefer);
  store.set({ prefer });
}

/** The position runs on between two polls. */
export const positionAt = ({ track, at }: Snapshot, now: number) =>
  track.position + (track.playing ? Math.max(0, now - at) / 1000 : 0);

function looksTheSame(shown: Snapshot | null, track: NowPlaying) {
  if (!shown || shown.track.thumb !== track.thumb) return false;
  const rest = (record: NowPlaying) => JSON.stringify({ ...record, position: 0, thumb: null });
  const drift = Math.abs(positionAt(shown, Date.now()) - track.position);
  return drift <= DRIFT_SECONDS && rest(shown.track) === rest(track);
}

const beginRead = latestOnly();

/**
 * `afterCommand` takes the position even when it is close to the shown one, as after a short seek, and keeps
 * the shown track when nothing answers: a player that is switching tracks may say nothing for a moment, and
 * the next poll tells whether it has gone.
 */
export async function readNowPlaying({ afterCommand = false } = {}) {
  const isLatest = beginRead();
  const { snapshot, prefer } = store.get();
  const held = snapshot?.track.thumb ? snapshot.track : null;
  const track = await media.state(prefer, held?.thumbKey).catch(() => null);
  if (!isLatest() || (!track && afterCommand)) return;
  if (!track) return store.set({ snapshot: null });

  if (track.thumbKey === held?.thumbKey) track.thumb ??= held.thumb;
  if (afterCommand || !looksTheSame(snapshot, track)) store.set({ snapshot: { track, at: Date.now() } });
}

function pollPause() {
  if (store.get().snapshot?.track.playing) return isLowFx() ? 2000 : 1000;
  return isLowFx() ? 5000 : 3000;
}

/** Keeps the store current. One component calls this, and any may read the store. */
export function useNowPlayingPoll() {
  const prefer = usePlayerStore((state) => state.prefer);

  // biome-ignore lint/correctness/useExhaustiveDependencies: another preference is read at once
  useEffect(() => {
    let timer: number | undefined;
    let stopped = false;
    const readIfVisible = () => document.hidden || readNowPlaying();

    async function poll() {
      await readIfVisible();
      if (!stopped) timer = window.setTimeout(poll, pollPause());
    }

    poll();
    document.addEventListener("visibilitychange", readIfVisible);
    return () => {
      stopped = true;
      clearTimeout(timer);
      document.removeEventListener("visibilitychange", readIfVisible);
    };
  }, [prefer]);
}
