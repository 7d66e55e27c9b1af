import { memo, type PointerEvent } from "react";
import { Icon, IconButton, InstanceIcon, iconPictureUrl, Picture, TaskProgress } from "../../components";
import { fileUrl, type Instance, type LastPlace } from "../../host";
import {
  conceal,
  cx,
  fmtAgo,
  fmtGame,
  go,
  isLowFx,
  play,
  tr,
  useHasProgress,
  useIsRunning,
  useStore,
} from "../../runtime";
import { useLastPlace } from "./lastPlace";
import { useVersionArt } from "./versionArt";
import "./instance-card.css";

function tilt({ currentTarget: card, clientX, clientY }: PointerEvent<HTMLElement>) {
  if (isLowFx()) return;
  const { left, top, width, height } = card.getBoundingClientRect();
  const [x, y] = [(clientX - left) / width, (clientY - top) / height];
  card.style.transform = `perspective(700px) rotateX(${(0.5 - y) * 8}deg) rotateY(${(x - 0.5) * 10}deg) translateY(-4px)`;
  card.style.setProperty("--mx", `${x * 100}%`);
  card.style.setProperty("--my", `${y * 100}%`);
}

export function PlaceChip({ place, className }: { place: LastPlace; className: string }) {
  return (
    <span className={className}>
      <Icon name={place.kind === "server" ? "server" : "globe"} size={12} />
      <span className="ellipsis">{conceal(place.name)}</span>
    </span>
  );
}

/** A game that crashed or was left from its menu has no place, yet it was played. */
function CardPlace({ instance, place }: { instance: Instance; place: LastPlace | null }) {
  if (place) return <PlaceChip place={place} className="icard-place" />;
  if (instance.lastPlayed) return null;
  return (
    <span className="icard-place">
      <span className="ellipsis">{tr("Ještě nehráno", "Not played yet")}</span>
    </span>
  );
}

function Facts({ instance }: { instance: Instance }) {
  const played = instance.lastPlayed ? fmtAgo(instance.lastPlayed) : tr("nehráno", "not played");
  return (
    <>
      <span className="ellipsis">
        {fmtGame(instance.loader, instance.mcVersion)} · {played}
      </span>
      {instance.recordingMode && <span className="badge red">REC</span>}
    </>
  );
}

/** Memoised, so that typing into the search of a long list redraws no card. */
export const InstanceCard = memo(({ instance }: { instance: Instance }) => {
  const { id } = instance;
  // The shell's redraw for a new language or streamer mode stops at a memoised component.
  useStore((state) => state.settings);
  const running = useIsRunning(id);
  const busy = useHasProgress(id);
  const place = useLastPlace(id);
  const art = useVersionArt(instance.mcVersion);

  const glyph = <InstanceIcon instance={instance} size={46} glyphSize={30} />;
  const picture = <Picture className="icard-cover" src={iconPictureUrl(instance)} fallback={glyph} />;
  const screenshot = (
    <Picture
      className="icard-cover"
      loading="lazy"
      src={place?.image && fileUrl(place.image)}
      fallback={picture}
    />
  );

  return (
    <div
      className={cx("card icard", running && "running")}
      onPointerMove={tilt}
      onPointerLeave={(event) => event.currentTarget.style.removeProperty("transform")}
    >
      <div className="icard-glare" />
      <div className="icard-art">
        <Picture className="icard-cover" loading="lazy" src={art?.image} fallback={screenshot} />
        <CardPlace instance={instance} place={place} />
      </div>
      <div className="icard-info">
        <button type="button" className="icard-name" onClick={() => go({ page: "instance", id })}>
          <span className="ellipsis">{instance.name}</span>
        </button>
        {art?.name && <div className="icard-update ellipsis">{art.name}</div>}
        <div className="icard-meta">
          {running && (
            <span className="badge red">
              <span className="dot red" />
              {tr("Běží", "Running")}
            </span>
          )}
          {!running && (busy ? <TaskProgress task={id} /> : <Facts instance={instance} />)}
        </div>
      </div>
      <IconButton
        className="icard-play"
        variant="primary"
        icon={running ? "check" : "play"}
        label={running ? tr("Běží", "Running") : tr("Hrát", "Play")}
        disabled={running || busy}
        onClick={() => play(id)}
      />
    </div>
  );
});

export function NewInstanceCard({ onClick }: { onClick: () => void }) {
  return (
    <button type="button" className="card icard-new" onClick={onClick}>
      <Icon name="plus" size={22} />
      {tr("Nová instance", "New instance")}
    </button>
  );
}
