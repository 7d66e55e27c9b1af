import { type PointerEvent, useState } from "react";
import { Boundary, Button, Icon } from "../components";
import { discoClick } from "../extras/disco";
import { cx, tr } from "../runtime";
import { TessarinBrowser } from "./browser/TessarinBrowser";
import { useNowPlayingPoll, usePlayerStore } from "./nowPlaying";
import { SeekBar } from "./SeekBar";
import { Sources } from "./Sources";
import { TrackRow } from "./TrackRow";
import { openMusicApp } from "./tessarin";
import { usePlacement } from "./usePlacement";
import { type ShownTrack, useShownTrack } from "./useShownTrack";
import "./panel.css";

type OnPress = (press: PointerEvent<HTMLElement>) => void;

function NothingPlaying({ onCoverPress }: { onCoverPress: OnPress }) {
  return (
    <div className="music-track">
      <div className="music-cover idle" onPointerDown={onCoverPress}>
        <Icon name="music" size={22} />
      </div>
      <div className="grow music-idle">
        <b>{tr("Nic nehraje", "Nothing playing")}</b>
        <div className="small muted">
          {tr(
            "Pusť si hudbu v Tessarinu, Spotify nebo prohlížeči.",
            "Play music in Tessarin, Spotify or a browser.",
          )}
        </div>
      </div>
      <Button small onClick={openMusicApp}>
        Tessarin
      </Button>
    </div>
  );
}

function Lists({ shown: { track, fromTessarin } }: { shown: ShownTrack }) {
  const [open, setOpen] = useState(false);
  const toggle = () => setOpen(!open);
  return (
    <>
      <div className="music-tabs">
        <button type="button" className="music-tab" aria-expanded={open} onClick={toggle}>
          <Icon name="volume" size={14} />
          <span className="ellipsis">{track.source}</span>
          {track.sessions.length > 1 && <span className="count-badge">{track.sessions.length}</span>}
        </button>
        <button type="button" className="music-tab" onClick={fromTessarin ? toggle : openMusicApp}>
          <Icon name="list" size={14} />
          {tr("Vybrat písničku", "Pick a song")}
        </button>
      </div>
      <div className={cx("music-lists", open && "open")} inert={!open}>
        <div>
          {fromTessarin ? (
            open && <TessarinBrowser />
          ) : (
            <Sources track={track} onPicked={() => setOpen(false)} />
          )}
        </div>
      </div>
    </>
  );
}

function Player({ onCoverPress }: { onCoverPress: OnPress }) {
  const shown = useShownTrack();
  if (!shown) return <NothingPlaying onCoverPress={onCoverPress} />;
  return (
    <>
      <TrackRow shown={shown} onCoverPress={onCoverPress} />
      {shown.track.duration > 0 && <SeekBar shown={shown} />}
      <Lists shown={shown} />
    </>
  );
}

function Panel() {
  const { ref, style, dragging, startDrag, returnToCorner } = usePlacement();
  return (
    <section
      ref={ref}
      className={cx("music-panel", !style && "in-corner", dragging && "dragging")}
      style={style}
      aria-label={tr("Přehrávač hudby", "Music player")}
    >
      {/* biome-ignore lint/a11y/noStaticElementInteractions: dragging needs a pointer anyway */}
      <div
        className="music-grip"
        title={tr(
          "Přetáhni přehrávač kamkoli · dvojklik = zpět do rohu",
          "Drag the player anywhere · double-click = back to the corner",
        )}
        onPointerDown={(press) => startDrag(press)}
        onDoubleClick={returnToCorner}
      />
      {/* What Tessarin sends is drawn as it comes, and may have any shape. */}
      <Boundary name="music player">
        <Player onCoverPress={(press) => startDrag(press, discoClick)} />
      </Boundary>
    </section>
  );
}

/** Floats over every page. It polls also while it is hidden, for the sidebar's button. */
export function MusicPanel() {
  useNowPlayingPoll();
  return usePlayerStore((state) => state.hidden) ? null : <Panel />;
}
