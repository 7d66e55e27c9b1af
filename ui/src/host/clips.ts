import { invoke } from "./door";

export interface ClipsSettings {
  enabled: boolean;
  hotkey: string;
  bufferSecs: number;
  quality: "small" | "balanced" | "high";
  fps: number;
  monitor: number;
  drawMouse: boolean;
  postSecs: number;
  gameAudio: boolean;
  gameDevice: string;
  mic: boolean;
  micDevice: string;
  micVolume: number;
  audioOffsetMs: number;
  clipsDir: string;
  gameFolders: boolean;
  overlay: boolean;
  sound: boolean;
  ffmpegPath: string;
}

export interface ClipsStatus {
  state: "starting" | "recording" | "paused" | "error";
  error: string | null;
  bufferBytes: number;
  bufferSecs: number;
  ffmpeg: string | null;
  hotkeyError: string | null;
  gameRunning: boolean;
  platform: string;
  recorderMissing: boolean;
}

export interface ClipInfo {
  path: string;
  name: string;
  game: string;
  size: number;
  /** Milliseconds since the epoch. */
  modified: number;
  duration: number;
  audioTracks: number;
  thumb: string | null;
}

export interface TrimReq {
  path: string;
  start: number;
  end: number;
  audio: "mix" | "game" | "all";
  precise: boolean;
  replace: boolean;
  speed: number;
  text: string;
}

export interface AudioDevices {
  outputs: string[];
  inputs: string[];
  defaultOutput: string | null;
  defaultInput: string | null;
}

export interface Monitor {
  index: number;
  name: string;
  width: number;
  height: number;
  primary: boolean;
}

export interface OverlayMessage {
  kind: "saving" | "saved" | "error";
  title: string;
  sub: string;
}

export interface FeedClip {
  id: string;
  title: string;
  description: string;
  hashtags: string[];
  tags: string[];
  durationMs: number;
  thumb: string | null;
  url: string;
  likes: number;
  liked: boolean;
  ownerName: string;
  mine: boolean;
  created: number;
}

export const clips = {
  settings: () => invoke<ClipsSettings>("clips_get_settings"),
  saveSettings: (s: ClipsSettings) => invoke<ClipsSettings>("clips_set_settings", { s }),
  status: () => invoke<ClipsStatus>("clips_status"),
  save: () => invoke("clips_save"),
  setRecording: (on: boolean) => invoke("clips_set_recording", { on }),
  devices: () => invoke<AudioDevices>("clips_devices"),
  monitors: () => invoke<Monitor[]>("clips_monitors"),
  log: () => invoke<string[]>("clips_log"),
  testNotification: () => invoke("clips_test_notification"),
  detectFfmpeg: (path: string) => invoke<string | null>("clips_detect_ffmpeg", { path }),

  list: () => invoke<ClipInfo[]>("clips_list"),
  strip: (path: string) => invoke<string>("clips_strip", { path }),
  remove: (path: string) => invoke("clips_delete", { path }),
  rename: (path: string, name: string) => invoke<ClipInfo>("clips_rename", { path, name }),
  reveal: (path: string) => invoke("clips_reveal", { path }),
  openDir: () => invoke("clips_open_dir"),
  trim: (req: TrimReq) => invoke<ClipInfo>("clips_trim", { req }),

  publish: (
    path: string,
    title: string,
    description: string,
    tags: string[],
    hashtags: string[],
    durationMs: number,
    captured: number,
  ) => invoke("clips_publish", { path, title, description, tags, hashtags, durationMs, captured }),
  feed: (offset: number, hashtag: string, player: string, mine: boolean) =>
    invoke<{ clips: FeedClip[] }>("clips_feed", { offset, hashtag, player, mine }),
  like: (id: FeedClip["id"]) => invoke<Pick<FeedClip, "likes" | "liked">>("clips_like", { id }),
  report: (id: FeedClip["id"], reason: string) => invoke("clips_report", { id, reason }),
  feedDelete: (id: FeedClip["id"]) => invoke("clips_feed_delete", { id }),
};
