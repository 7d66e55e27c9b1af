import { type KeyboardEvent, type MouseEvent, useState } from "react";
import { clamp, cx, fmtClock, isLowFx, percentOf, tr, useInterval } from "../runtime";
import { positionAt } from "./nowPlaying";
import type { ShownTrack } from "./useShownTrack";

const KEY_STEPS: Record<string, number> = { ArrowLeft: -5, ArrowRight: 5 };

export function SeekBar({ shown }: { shown: ShownTrack }) {
  const { playing, duration, canSeek } = shown.track;
  const [, redraw] = useState(0);
  const period = isLowFx() ? 1000 : 250;
  useInterval(() => document.hidden || redraw(Date.now()), playing ? period : null);
  const position = clamp(positionAt(shown, Date.now()), 0, duration);

  function seek(seconds: number) {
    if (canSeek) shown.control("seek", Math.round(clamp(seconds, 0, duration)));
  }

  function seekToPointer({ currentTarget, clientX }: MouseEvent) {
    const { left, width } = currentTarget.getBoundingClientRect();
    seek(((clientX - left) / width) * duration);
  }

  function seekByKey({ key }: KeyboardEvent) {
    if (key in KEY_STEPS) seek(position + KEY_STEPS[key]);
  }

  return (
    <div className="music-seek">
      <span>{fmtClock(Math.floor(position))}</span>
      <div
        role="slider"
        tabIndex={0}
        className={cx("music-seek-line", !canSeek && "fixed")}
        aria-label={tr("Pozice ve skladbě", "Position in the track")}
        aria-valuenow={Math.floor(position)}
        aria-valuemax={Math.floor(duration)}
        aria-disabled={!canSeek}
        onClick={seekToPointer}
        onKeyDown={seekByKey}
      >
        <div>
          <div style={{ width: `${percentOf(position, duration)}%` }} />
        </div>
      </div>
      <span>{fmtClock(Math.floor(duration))}</span>
    </div>
  );
}
