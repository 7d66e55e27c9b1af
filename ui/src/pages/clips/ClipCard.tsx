import { Icon, IconButton, Picture } from "../../components";
import { type ClipInfo, clips, fileUrl } from "../../host";
import { cx, fmtAgo, fmtClock, fmtSize, toastError, tr } from "../../runtime";
import type { Library } from "./useLibrary";

const ENTRY_STEP_MS = 25;
const LAST_STAGGERED_PLACE = 12;

/** The two buttons that a clip has both on its card and in the editor. */
export function FileButtons({ clip, onDelete }: { clip: ClipInfo; onDelete: (() => void) | null }) {
  return (
    <>
      <IconButton
        small
        icon="folder"
        label={tr("Ukázat ve složce", "Show in folder")}
        onClick={() => clips.reveal(clip.path).catch(toastError)}
      />
      <IconButton
        small
        icon="trash"
        label={tr("Smazat", "Delete")}
        disabled={!onDelete}
        onClick={() => onDelete?.()}
      />
    </>
  );
}

interface ClipCardProps {
  clip: ClipInfo;
  /** In the grid. */
  place: number;
  library: Library;
  onOpen: (clip: ClipInfo) => void;
  onPublish: (clip: ClipInfo) => void;
}

export function ClipCard({ clip, place, library, onOpen, onPublish }: ClipCardProps) {
  const thumb = library.thumbOf(clip);
  return (
    <div
      className={cx("card clip-card", clip.path === library.freshPath && "fresh")}
      style={{ animationDelay: `${Math.min(place, LAST_STAGGERED_PLACE) * ENTRY_STEP_MS}ms` }}
    >
      <button type="button" className="clip-open" onClick={() => onOpen(clip)}>
        <span className="clip-thumb">
          <Picture src={thumb && fileUrl(thumb)} loading="lazy" fallback={<Icon name="clips" size={30} />} />
          <Icon name="play" size={34} className="clip-play" />
          <span className="clip-length">{fmtClock(clip.duration)}</span>
        </span>
        <span className="clip-info">
          <b className="ellipsis" title={clip.name}>
            {clip.name}
          </b>
          <span className="inline muted small">
            <span className="grow ellipsis">{clip.game}</span>
            {fmtSize(clip.size)} · {fmtAgo(clip.modified / 1000)}
          </span>
        </span>
      </button>
      <div className="clip-actions">
        <IconButton
          small
          icon="share"
          label={tr("Publikovat do feedu", "Publish to the feed")}
          onClick={() => onPublish(clip)}
        />
        <FileButtons clip={clip} onDelete={() => library.remove(clip)} />
      </div>
    </div>
  );
}
