import { type SyntheticEvent, useEffect, useEffectEvent, useRef, useState } from "react";
import { type ClipInfo, fileUrl } from "../../../host";
import { clamp } from "../../../runtime";

const SHORTEST_RANGE = 0.5;
const AUTOPLAY_DELAY_MS = 250;

export type Player = ReturnType<typeof usePlayer>;

/** A clip's video, looping inside the selected range. Times are in seconds. */
export function usePlayer(clip: ClipInfo) {
  const video = useRef<HTMLVideoElement>(null);
  const [duration, setDuration] = useState(clip.duration || 1);
  const [range, setRange] = useState({ start: 0, end: duration });
  const [time, setTime] = useState(0);
  const [playing, setPlaying] = useState(false);
  const [muted, setMuted] = useState(false);
  const [undecodable, setUndecodable] = useState(false);
  const resumeAt = useRef(0);

  function seek(to: number) {
    const target = clamp(to, 0, duration);
    if (video.current) video.current.currentTime = target;
    setTime(target);
  }

  function play() {
    const now = video.current?.currentTime ?? 0;
    if (now < range.start || now >= range.end - 0.05) seek(range.start);
    video.current?.play().catch(() => undefined);
  }
  const pause = () => video.current?.pause();

  // A replaced clip keeps its path, and must not be played from the cache.
  const source = `${fileUrl(clip.path)}?${clip.modified}`;
  const attach = () => video.current?.setAttribute("src", source);

  /** Lets go of the file, which Windows will not move or replace while it is open. */
  function detach() {
    video.current?.removeAttribute("src");
    video.current?.load();
    setPlaying(false);
  }

  const open = useEffectEvent((address: string) => {
    setUndecodable(false);
    showWhole(clip.duration || 1);
    video.current?.setAttribute("src", address);
  });
  const autoplay = useEffectEvent(play);
  useEffect(() => {
    open(source);
    const timer = setTimeout(() => autoplay(), AUTOPLAY_DELAY_MS);
    return () => clearTimeout(timer);
  }, [source]);

  const follow = useEffectEvent(() => {
    const now = video.current?.currentTime ?? 0;
    if (now >= range.end - 0.02) seek(range.start);
    else setTime(now);
  });
  useEffect(() => {
    if (!playing) return;
    let frame = requestAnimationFrame(function onFrame() {
      follow();
      frame = requestAnimationFrame(onFrame);
    });
    return () => cancelAnimationFrame(frame);
  }, [playing]);

  function showWhole(length: number) {
    setDuration(length);
    setRange({ start: 0, end: length });
    setTime(resumeAt.current);
  }

  function onLoadedMetadata({ currentTarget: element }: SyntheticEvent<HTMLVideoElement>) {
    showWhole(Number.isFinite(element.duration) && element.duration > 0 ? element.duration : duration);
    if (resumeAt.current > 0) element.currentTime = resumeAt.current;
    resumeAt.current = 0;
    // Without a decoder for the picture, a web view plays the sound alone and reports no error.
    setUndecodable(element.videoWidth === 0);
  }

  /** These two answer where the edge has come to lie. */
  function setStart(to: number): number {
    const start = Math.max(0, Math.min(to, range.end - SHORTEST_RANGE));
    setRange({ ...range, start });
    return start;
  }
  function setEnd(to: number): number {
    const end = Math.min(duration, Math.max(to, range.start + SHORTEST_RANGE));
    setRange({ ...range, end });
    return end;
  }

  return {
    duration,
    range,
    time,
    playing,
    muted,
    undecodable,
    seek,
    play,
    pause,
    setStart,
    setEnd,
    attach,
    detach,
    toggle: () => (playing ? pause() : play()),
    toggleMute: () => setMuted(!muted),
    /** The next file that loads, such as this clip under another name, goes on from here. */
    keepPlace: () => {
      resumeAt.current = time;
    },
    videoProps: {
      ref: video,
      muted,
      onLoadedMetadata,
      onPlay: () => setPlaying(true),
      // A video pauses by itself at its end, where the range is to loop.
      onPause: () => (video.current?.ended ? play() : setPlaying(false)),
      onError: () => setUndecodable(true),
    },
  };
}
