import { useState } from "react";
import { Button, Field, Modal, TextInput } from "../../../components";
import { type ClipInfo, clips } from "../../../host";
import { toast, tr, useAction } from "../../../runtime";

const MOST_TAGS = 10;

const splitTags = (text: string) =>
  text
    .split(/[\s,]+/)
    .map((piece) => piece.replace(/^[#@]/, ""))
    .filter(Boolean)
    .slice(0, MOST_TAGS);

interface PublishDialogProps {
  clip: ClipInfo;
  onPublished: () => void;
  onClose: () => void;
}

export function PublishDialog({ clip, onPublished, onClose }: PublishDialogProps) {
  const [title, setTitle] = useState(clip.name);
  const [description, setDescription] = useState("");
  const [hashtags, setHashtags] = useState("");
  const [players, setPlayers] = useState("");
  const [busy, run] = useAction();

  async function publish() {
    const [durationMs, captured] = [Math.round(clip.duration * 1000), Math.round(clip.modified / 1000)];
    await clips.publish(
      clip.path,
      title.trim(),
      description.trim(),
      splitTags(players),
      splitTags(hashtags),
      durationMs,
      captured,
    );
    toast(tr("Klip je ve feedu 🎉", "Your clip is in the feed 🎉"), "success");
    onPublished();
    onClose();
  }

  const footer = (
    <>
      <Button variant="ghost" disabled={busy} onClick={onClose}>
        {tr("Zrušit", "Cancel")}
      </Button>
      <Button
        variant="primary"
        icon="share"
        busy={busy}
        disabled={!title.trim()}
        onClick={() => run(publish)}
      >
        {busy ? tr("Převádím a nahrávám…", "Converting and uploading…") : tr("Publikovat", "Publish")}
      </Button>
    </>
  );
  return (
    <Modal
      title={tr("Publikovat do feedu", "Publish to the feed")}
      footer={footer}
      onClose={() => busy || onClose()}
    >
      <div className="stack">
        <Field label={tr("Název", "Title")}>
          <TextInput maxLength={120} value={title} onChange={setTitle} />
        </Field>
        <Field label={tr("Popis", "Description")}>
          <textarea
            className="input"
            rows={2}
            maxLength={600}
            placeholder={tr("Co se ve klipu děje…", "What happens in the clip…")}
            value={description}
            onChange={(event) => setDescription(event.target.value)}
          />
        </Field>
        <Field label={tr("Hashtagy", "Hashtags")}>
          <TextInput placeholder="pvp, clutch, montage" value={hashtags} onChange={setHashtags} />
        </Field>
        <Field label={tr("Označit hráče", "Tag players")}>
          <TextInput placeholder="Steve, Alex" value={players} onChange={setPlayers} />
        </Field>
        <p className="small muted">
          {tr(
            "Klip se převede na 720p (max 60 s) a nahraje na Quelmar. Uvidí ho ostatní ve feedu.",
            "The clip is converted to 720p (max 60 s) and uploaded to Quelmar. Everyone sees it in the feed.",
          )}
        </p>
      </div>
    </Modal>
  );
}
