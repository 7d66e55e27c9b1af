import { media, type TessarinItem, type TessarinPlayer, tessarinCall } from "../host";
import { toastError } from "../runtime";
import { readNowPlaying, type Snapshot, usePlayerStore } from "./nowPlaying";
import { readablePlayer, trackArtist, trackTitle, useTessarin } from "./tessarin";

const TESSARIN_METHODS = {
  previous: "player.previous",
  playPause: "player.toggle",
  next: "player.next",
  seek: "player.seek",
};

/** The time that a player gets to act on a command before it is read again. */
const REACTION_MS = 150;

type Control = (command: keyof typeof TESSARIN_METHODS, seconds?: number) => void;

export interface ShownTrack extends Snapshot {
  fromTessarin: boolean;
  control: Control;
}

function showTessarin(player: TessarinPlayer, item: TessarinItem): ShownTrack {
  return {
    fromTessarin: true,
    at: player.positionAt,
    track: {
      id: "tessarin",
      source: "Tessarin",
      title: trackTitle(item),
      artist: trackArtist(item),
      album: item.album?.title ?? "",
      thumb: item.thumbnailUrl ?? null,
      thumbKey: item.id,
      position: player.positionMs / 1000,
      duration: (player.durationMs ?? 0) / 1000,
      playing: player.status === "playing" || player.status === "buffering",
      canNext: player.canGoNext,
      canPrev: player.canGoPrevious,
      canSeek: true,
      sessions: [],
    },
    control(command, seconds) {
      const params = seconds === undefined ? null : { positionMs: Math.round(seconds * 1000) };
      tessarinCall(TESSARIN_METHODS[command], params).catch(toastError);
    },
  };
}

function showSession(snapshot: Snapshot): ShownTrack {
  return {
    ...snapshot,
    fromTessarin: false,
    control(command, seconds) {
      media.command(command, seconds, snapshot.track.id).then(
        () => setTimeout(() => readNowPlaying({ afterCommand: true }), REACTION_MS),
        // Most likely the player has just gone, which the next poll shows.
        () => {},
      );
    },
  };
}

/** Tessarin's own track when there is one to read, else what the system says is playing. */
export function useShownTrack(): ShownTrack | null {
  const player = useTessarin(readablePlayer);
  const snapshot = usePlayerStore((state) => state.snapshot);
  if (player?.item) return showTessarin(player, player.item);
  return snapshot && showSession(snapshot);
}
