import { Button, Icon, IconButton, topmostDialog } from "../../../components";
import { fmtDecimal, isLinux, tr, useWindowEvent } from "../../../runtime";
import { fmtPlayhead } from "../times";
import type { Player } from "./usePlayer";

const undecodableText = () =>
  isLinux()
    ? tr(
        "Launcher tohle video neumí přehrát (chybí GStreamer „libav“). Otevři ho tlačítkem ▶ nahoře v přehrávači — klip samotný je v pořádku.",
        "The launcher can't play this video (GStreamer “libav” is missing). Open it with the ▶ button at the top in your video player — the clip itself is fine.",
      )
    : tr(
        "Video je v HEVC (H.265). Pro přehrání v launcheru nainstaluj „Rozšíření videa HEVC“ z Microsoft Storu — klip samotný je v pořádku.",
        "The video is HEVC (H.265). Install “HEVC Video Extensions” from the Microsoft Store to play it here — the clip itself is fine.",
      );

function usePlayerKeys(player: Player) {
  useWindowEvent("keydown", (event) => {
    const isTyping = (event.target as Element).matches("textarea, input:not([type=checkbox])");
    const isCovered = !topmostDialog()?.matches(".clip-editor");
    if (isTyping || isCovered || event.ctrlKey || event.altKey || event.metaKey) return;

    const step = event.shiftKey ? 1 / 60 : 2;
    const actions: Record<string, () => unknown> = {
      " ": player.toggle,
      i: () => player.setStart(player.time),
      o: () => player.setEnd(player.time),
      m: player.toggleMute,
      arrowleft: () => player.seek(player.time - step),
      arrowright: () => player.seek(player.time + step),
    };
    const action = actions[event.key.toLowerCase()];
    if (!action) return;
    event.preventDefault();
    action();
  });
}

/** The picture, the row of controls under it, and their keys. */
export function PlayerView({ player }: { player: Player }) {
  const { playing, muted, time, duration, range, undecodable } = player;
  usePlayerKeys(player);
  return (
    <>
      <div className="clip-player">
        <video {...player.videoProps} onClick={player.toggle} />
        {undecodable && <p className="clip-undecodable">{undecodableText()}</p>}
        {!playing && !undecodable && (
          <span className="clip-big-play">
            <Icon name="play" size={28} />
          </span>
        )}
      </div>
      <div className="inline wrap">
        <IconButton
          small
          icon={playing ? "pause" : "play"}
          label={playing ? tr("Pozastavit", "Pause") : tr("Přehrát", "Play")}
          onClick={player.toggle}
        />
        <IconButton
          small
          icon={muted ? "mute" : "volume"}
          label={tr("Ztlumit", "Mute")}
          title="M"
          aria-pressed={muted}
          onClick={player.toggleMute}
        />
        <span className="clip-time">
          {fmtPlayhead(time)} / {fmtPlayhead(duration)}
        </span>
        <Button small title="I" onClick={() => player.setStart(time)}>
          {tr("[ Začátek", "[ In")}
        </Button>
        <Button small title="O" onClick={() => player.setEnd(time)}>
          {tr("Konec ]", "Out ]")}
        </Button>
        <span className="badge red">
          <Icon name="scissors" size={12} />
          {fmtDecimal(range.end - range.start, 1)} s
        </span>
      </div>
    </>
  );
}
