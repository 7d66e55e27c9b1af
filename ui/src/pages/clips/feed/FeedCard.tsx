import { useState } from "react";
import { ErrorNotice, Icon, LinkButton, Modal, Picture, TextPrompt } from "../../../components";
import { clips, dialog, type FeedClip } from "../../../host";
import { fmtAgo, toast, tr, useAction } from "../../../runtime";
import { isSharedClip } from "../../friends/untrusted";

interface ClipDialogProps {
  clip: FeedClip;
  onClose: () => void;
}

const byline = ({ ownerName, created }: FeedClip) => `${ownerName} · ${fmtAgo(created)}`;
const marked = (sign: string, words: string[]) => [...new Set(words)].map((word) => sign + word);

function PlayerDialog({ clip, onClose }: ClipDialogProps) {
  return (
    <Modal wide title={clip.title || tr("Klip", "Clip")} onClose={onClose}>
      {isSharedClip(clip.url) ? (
        // biome-ignore lint/a11y/useMediaCaption: a recording of a game has no captions
        <video className="feed-video" src={clip.url} controls autoPlay />
      ) : (
        <ErrorNotice
          error={tr("Tenhle klip neleží na serveru Quelmar.", "This clip isn't on the Quelmar server.")}
        />
      )}
      <p className="small muted">
        {byline(clip)}
        {clip.tags.length > 0 && ` · ${tr("s", "with")} ${marked("@", clip.tags).join(" ")}`}
      </p>
    </Modal>
  );
}

function ReportDialog({ clip, onClose }: ClipDialogProps) {
  async function report(reason: string) {
    await clips.report(clip.id, reason);
    toast(tr("Nahlášeno, díky", "Reported, thanks"), "success");
  }

  return (
    <TextPrompt
      question={tr("Proč klip nahlašuješ?", "Why are you reporting this clip?")}
      confirmLabel={tr("Nahlásit", "Report")}
      onAnswer={report}
      onClose={onClose}
    />
  );
}

function Tags({ clip: { hashtags, tags } }: { clip: FeedClip }) {
  const pills = [...marked("#", hashtags), ...marked("@", tags)];
  if (pills.length === 0) return null;
  return (
    <div className="feed-tags">
      {pills.map((pill) => (
        <span key={pill} className={pill.startsWith("#") ? "hashtag" : undefined}>
          {pill}
        </span>
      ))}
    </div>
  );
}

interface FeedCardProps {
  clip: FeedClip;
  onLiked: (state: Pick<FeedClip, "likes" | "liked">) => void;
  onDeleted: () => void;
}

export function FeedCard({ clip, onLiked, onDeleted }: FeedCardProps) {
  const [open, setOpen] = useState<"player" | "report" | null>(null);
  const [busy, run] = useAction();
  const title = clip.title || tr("Bez názvu", "Untitled");

  async function like() {
    const { likes, liked } = await clips.like(clip.id);
    onLiked({ likes, liked });
  }

  async function remove() {
    if (!(await dialog.confirm(tr("Smazat tenhle klip z feedu?", "Delete this clip from the feed?")))) return;
    await clips.feedDelete(clip.id);
    onDeleted();
  }

  return (
    <article className="card feed-card">
      <button type="button" className="feed-thumb" aria-label={title} onClick={() => setOpen("player")}>
        <Picture src={isSharedClip(clip.thumb) ? clip.thumb : null} loading="lazy" />
        <span className="feed-play">
          <Icon name="play" size={18} />
        </span>
        {clip.durationMs > 0 && <span className="feed-length">{Math.round(clip.durationMs / 1000)}s</span>}
      </button>
      <div className="feed-body">
        <h3 className="ellipsis">{title}</h3>
        <span className="inline small muted">
          <Icon name="user" size={13} /> {byline(clip)}
        </span>
        {clip.description && <p className="feed-description">{clip.description}</p>}
        <Tags clip={clip} />
        <div className="inline spread feed-foot">
          <button
            type="button"
            className="feed-like"
            title={tr("To se mi líbí", "Like")}
            aria-pressed={clip.liked}
            disabled={busy}
            onClick={() => run(like)}
          >
            <Icon name="heart" size={14} /> {clip.likes}
          </button>
          <LinkButton disabled={busy} onClick={() => (clip.mine ? run(remove) : setOpen("report"))}>
            {clip.mine ? tr("Smazat", "Delete") : tr("Nahlásit", "Report")}
          </LinkButton>
        </div>
      </div>
      {open === "player" && <PlayerDialog clip={clip} onClose={() => setOpen(null)} />}
      {open === "report" && <ReportDialog clip={clip} onClose={() => setOpen(null)} />}
    </article>
  );
}
