import { tessarinCall } from "../../host";
import { cx, tr, useAsync } from "../../runtime";
import { useTessarin } from "../tessarin";
import { Answer, Note } from "./parts";

interface SongLyrics {
  status?: string;
  lines?: { text: string }[];
}

/** Scrolls the lyrics alone: `scrollIntoView` would also move the boxes around them. */
function centre(line: HTMLElement | null) {
  const list = line?.parentElement;
  if (!line || !list) return;
  list.scrollTo({
    top: line.offsetTop - (list.clientHeight - line.offsetHeight) / 2,
    behavior: "smooth",
  });
}

function Lines({ lyrics, sung }: { lyrics: SongLyrics | null; sung: number }) {
  if (lyrics?.status === "instrumental")
    return <Note>{tr("Instrumentálka, bez textu", "Instrumental, no lyrics")}</Note>;
  if (!lyrics?.lines?.length)
    return <Note>{tr("Text pro tuhle písničku není", "No lyrics for this song")}</Note>;
  return (
    <div className="music-lyrics">
      {lyrics.lines.map(({ text }, index) => (
        <p
          // biome-ignore lint/suspicious/noArrayIndexKey: lines repeat, and never move
          key={index}
          ref={index === sung ? centre : undefined}
          className={cx(index < sung && "past")}
          aria-current={index === sung}
        >
          {text || "· · ·"}
        </p>
      ))}
    </div>
  );
}

function TrackLyrics({ trackId }: { trackId?: string }) {
  const sung = useTessarin((state) => (state.lyricTrack === trackId ? state.lyricLine : -1));
  const answer = useAsync(() => tessarinCall<SongLyrics | null>("lyrics.get"), []);
  return <Answer of={answer}>{(lyrics) => <Lines lyrics={lyrics} sung={sung} />}</Answer>;
}

export function Lyrics() {
  const trackId = useTessarin((state) => state.player?.item?.id);
  return <TrackLyrics key={trackId} trackId={trackId} />;
}
