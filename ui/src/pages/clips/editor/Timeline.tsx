import { type PointerEvent, useRef } from "react";
import { Picture } from "../../../components";
import { type ClipInfo, clips, fileUrl } from "../../../host";
import { clamp, useAsync } from "../../../runtime";
import type { Player } from "./usePlayer";

/** After the end was moved, this much of what leads up to it is played. */
const LEAD_IN = 1.5;

interface Drag {
  /** The edge of the range, or none for the playhead. */
  handle: string | undefined;
  wasPlaying: boolean;
}

export function Timeline({ clip, player }: { clip: ClipInfo; player: Player }) {
  const strip = useAsync(() => clips.strip(clip.path), [clip.path, clip.modified]);
  const drag = useRef<Drag | null>(null);
  const { range, duration } = player;
  const percent = (seconds: number) => `${(seconds / duration) * 100}%`;

  function press(event: PointerEvent<HTMLElement>) {
    event.currentTarget.setPointerCapture(event.pointerId);
    drag.current = { handle: (event.target as HTMLElement).dataset.handle, wasPlaying: player.playing };
    if (drag.current.handle) return;
    player.pause();
    move(event);
  }

  function move({ currentTarget, clientX }: PointerEvent<HTMLElement>) {
    if (!drag.current) return;
    const { left, width } = currentTarget.getBoundingClientRect();
    const time = clamp((clientX - left) / width, 0, 1) * duration;
    if (drag.current.handle === "start") player.seek(player.setStart(time));
    else if (drag.current.handle === "end") player.seek(player.setEnd(time));
    else player.seek(time);
  }

  function release() {
    const ended = drag.current;
    drag.current = null;
    if (ended?.handle === "start") player.seek(range.start);
    else if (ended?.handle === "end") player.seek(Math.max(range.start, range.end - LEAD_IN));
    else if (ended?.wasPlaying) player.play();
  }

  return (
    <div className="clip-timeline" onPointerDown={press} onPointerMove={move} onLostPointerCapture={release}>
      {strip.data && !strip.loading && !strip.error && <Picture src={fileUrl(strip.data)} />}
      <div className="clip-shade" style={{ left: 0, width: percent(range.start) }} />
      <div className="clip-shade" style={{ left: percent(range.end), right: 0 }} />
      <div
        className="clip-range"
        style={{ left: percent(range.start), width: percent(range.end - range.start) }}
      >
        <span data-handle="start" />
        <span data-handle="end" />
      </div>
      <div className="clip-playhead" style={{ left: percent(player.time) }} />
    </div>
  );
}
