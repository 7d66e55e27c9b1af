import { invoke } from "./door";

export interface MediaSession {
  id: string;
  source: string;
  title: string;
  playing: boolean;
}

export interface NowPlaying extends MediaSession {
  artist: string;
  album: string;
  /** Null also when the caller already holds the picture that `thumbKey` names. */
  thumb: string | null;
  thumbKey: string;
  position: number;
  duration: number;
  canNext: boolean;
  canPrev: boolean;
  canSeek: boolean;
  sessions: MediaSession[];
}

export const media = {
  state: (prefer: string | null = null, knownThumb: string | null = null) =>
    invoke<NowPlaying | null>("media_state", { prefer, knownThumb }),
  command: (command: string, value: number | null = null, prefer: string | null = null) =>
    invoke("media_command", { command, value, prefer }),
  openMusicApp: () => invoke("open_music_app"),
};

export const obsCommands = {
  /** Answers the names of the scenes. */
  obsTest: () => invoke<string[]>("obs_test"),
};
