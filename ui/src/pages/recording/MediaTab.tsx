import { Button, EmptyState, Icon, IconButton, type IconName, Picture } from "../../components";
import { api, fileUrl, type MediaItem, type MediaKind, opener, openOrReveal } from "../../host";
import {
  type Bilingual,
  fmtAgo,
  fmtDuration,
  fmtSize,
  isStreamerMode,
  play,
  toastError,
  tr,
  useAction,
  useAsync,
} from "../../runtime";
import { LoadedRows, Row } from "../instance/rows";

const KINDS: Record<MediaKind, { icon: IconName; none: Bilingual; advice: Bilingual }> = {
  replay: {
    icon: "film",
    none: ["Zatím žádné replaye", "No replays yet"],
    advice: [
      "Ve hře s Flashbackem začni nahrávat (klávesu najdeš v Options → Controls → Flashback). Replaye se tu pak objeví.",
      "Start recording in-game with Flashback (the key is in Options → Controls → Flashback). Replays will show up here.",
    ],
  },
  video: {
    icon: "video",
    none: ["Žádná exportovaná videa", "No exported videos"],
    advice: [
      "Videa exportovaná z Flashbacku do složky instance se ukážou tady.",
      "Videos exported from Flashback into the instance folder show up here.",
    ],
  },
  screenshot: {
    icon: "camera",
    none: ["Žádné screenshoty", "No screenshots"],
    advice: ["Screenshoty ve hře děláš klávesou F2.", "Take screenshots in-game with F2."],
  },
};

const openFile = ({ path }: MediaItem) => opener.openPath(path).catch(toastError);
const openFolder = ({ path }: MediaItem) => openOrReveal(path.replace(/[\\/][^\\/]*$/, "")).catch(toastError);

function Gallery({ shots }: { shots: MediaItem[] }) {
  return (
    <div className="card-grid stagger recording-gallery">
      {shots.map((shot) => (
        <button key={shot.path} type="button" title={shot.name} onClick={() => openFile(shot)}>
          <Picture src={fileUrl(shot.path)} loading="lazy" fallback={<Icon name="camera" size={26} />} />
          <span className="ellipsis">{`${shot.instanceName} · ${fmtAgo(shot.modified)}`}</span>
        </button>
      ))}
    </div>
  );
}

function FileRow({ item, onDeleted }: { item: MediaItem; onDeleted: () => void }) {
  const [deleting, run] = useAction();
  const facts = [
    item.instanceName,
    !isStreamerMode() && item.world,
    item.durationSecs !== null && fmtDuration(item.durationSecs),
    fmtSize(item.size),
    fmtAgo(item.modified),
  ];
  const icon = (
    <span className="thumb">
      <Icon name={KINDS[item.kind].icon} size={18} />
    </span>
  );
  return (
    <Row lead={icon} title={item.name} detail={facts.filter(Boolean).join(" · ")}>
      {item.kind === "replay" ? (
        <Button
          small
          icon="gamepad"
          title={tr(
            "Replaye otevřeš ve hře v menu Flashback",
            "Open replays in-game from the Flashback menu",
          )}
          onClick={() => play(item.instance)}
        >
          {tr("Otevřít hru", "Open game")}
        </Button>
      ) : (
        <Button small icon="play" iconSize={12} onClick={() => openFile(item)}>
          {tr("Přehrát", "Play")}
        </Button>
      )}
      <IconButton
        small
        variant="ghost"
        icon="folder"
        label={tr("Otevřít složku", "Open folder")}
        onClick={() => openFolder(item)}
      />
      <IconButton
        small
        variant="ghost"
        icon="trash"
        label={tr("Smazat", "Delete")}
        busy={deleting}
        onClick={() => run(() => api.deleteMedia(item.path).then(onDeleted))}
      />
    </Row>
  );
}

/** The files of one kind that the games of all instances have left. */
export function MediaTab({ kind }: { kind: MediaKind }) {
  const list = useAsync(() => api.listMedia(kind), [kind]);
  const { icon, none, advice } = KINDS[kind];
  if (kind === "screenshot" && list.data?.length) return <Gallery shots={list.data} />;
  return (
    <LoadedRows list={list} empty={<EmptyState icon={icon} title={tr(...none)} text={tr(...advice)} />}>
      {(item) => <FileRow key={item.path} item={item} onDeleted={list.reload} />}
    </LoadedRows>
  );
}
