import { Icon } from "../components";
import type { NowPlaying } from "../host";
import { tr } from "../runtime";
import { Entry } from "./Entry";
import { preferSource, usePlayerStore } from "./nowPlaying";

/** Every program that plays something, to pick the one that the panel shows. */
export function Sources({ track, onPicked }: { track: NowPlaying; onPicked: () => void }) {
  const prefer = usePlayerStore((state) => state.prefer);
  const arrow = <Icon name="right" size={14} className="music-entry-arrow" />;

  function pick(id: string | null) {
    preferSource(id);
    onPicked();
  }

  return (
    <div className="music-sources">
      <div className="group-head">{tr("Co hraje", "What's playing")}</div>
      <ul className="stagger">
        {track.sessions.map(({ id, source, title, playing }, index) => (
          <Entry
            // biome-ignore lint/suspicious/noArrayIndexKey: two sessions of one program share their id
            key={index}
            className="source"
            tile={source.charAt(0).toUpperCase()}
            title={source}
            detail={
              <>
                <Icon name={playing ? "play" : "pause"} size={10} /> {title || "—"}
              </>
            }
            current={id === track.id}
            onClick={() => pick(id)}
          >
            {arrow}
          </Entry>
        ))}
        {prefer !== null && (
          <Entry
            className="source"
            tile={<Icon name="sparkles" size={16} />}
            title={tr("Automaticky", "Automatic")}
            detail={tr("Ukazuj to, co zrovna hraje", "Show whatever is playing")}
            onClick={() => pick(null)}
          >
            {arrow}
          </Entry>
        )}
      </ul>
    </div>
  );
}
