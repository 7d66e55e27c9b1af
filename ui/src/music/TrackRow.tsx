import { type PointerEventHandler, useEffect, useRef, useState } from "react";
import { Icon, type IconName, musicNotesAt, Picture } from "../components";
import { cx, tr } from "../runtime";
import type { ShownTrack } from "./useShownTrack";

interface ControlProps {
  icon: IconName;
  label: string;
  className?: string;
  disabled?: boolean;
  onClick: () => void;
}

function Control({ icon, label, className, ...button }: ControlProps) {
  return (
    <button type="button" className={cx("music-control", className)} aria-label={label} {...button}>
      <Icon key={icon} name={icon} size={16} />
    </button>
  );
}

interface TrackRowProps {
  shown: ShownTrack;
  onCoverPress: PointerEventHandler<HTMLElement>;
}

export function TrackRow({ shown: { track, control }, onCoverPress }: TrackRowProps) {
  const cover = useRef<HTMLDivElement>(null);
  const identity = [track.id, track.title, track.artist].join("|");
  const [last, setLast] = useState({ identity, changes: 0 });
  if (last.identity !== identity) setLast({ identity, changes: last.changes + 1 });

  useEffect(() => {
    if (last.changes > 0 && cover.current) musicNotesAt(cover.current);
  }, [last.changes]);

  return (
    <div className="music-track">
      <div
        ref={cover}
        className={cx("music-cover", track.playing ? "playing" : "paused")}
        onPointerDown={onCoverPress}
      >
        <Picture src={track.thumb} />
      </div>
      <div key={last.changes} className={cx("grow music-lines", last.changes > 0 && "changed")}>
        <b className="ellipsis">{track.title || tr("Neznámá skladba", "Unknown track")}</b>
        <span className="ellipsis">
          {[track.artist, track.album].filter(Boolean).join(" · ") || track.source}
        </span>
      </div>
      <div className="music-controls">
        <Control
          icon="skipback"
          label={tr("Předchozí", "Previous")}
          disabled={!track.canPrev}
          onClick={() => control("previous")}
        />
        <Control
          icon={track.playing ? "pause" : "play"}
          label={track.playing ? tr("Pauza", "Pause") : tr("Přehrát", "Play")}
          className="main-control"
          onClick={() => control("playPause")}
        />
        <Control
          icon="skipfwd"
          label={tr("Další", "Next")}
          disabled={!track.canNext}
          onClick={() => control("next")}
        />
      </div>
    </div>
  );
}
