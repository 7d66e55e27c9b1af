import { useState } from "react";
import { CloseButton, DialogFrame, IconButton } from "../../../components";
import { type ClipInfo, clips, opener } from "../../../host";
import { fmtDate, fmtSize, toast, toastError, tr } from "../../../runtime";
import { FileButtons } from "../ClipCard";
import type { Library } from "../useLibrary";
import { ExportRows } from "./ExportRows";
import { PlayerView } from "./PlayerView";
import { Timeline } from "./Timeline";
import { useExport } from "./useExport";
import { usePlayer } from "./usePlayer";
import "./editor.css";

interface NameFieldProps {
  name: string;
  disabled: boolean;
  onRename: (name: string) => Promise<void>;
}

function NameField({ name, disabled, onRename }: NameFieldProps) {
  const [typed, setTyped] = useState<string | null>(null);

  async function commit() {
    const wanted = typed?.trim();
    if (wanted && wanted !== name) await onRename(wanted);
    setTyped(null);
  }

  return (
    <input
      className="clip-name"
      aria-label={tr("Název klipu", "Clip name")}
      spellCheck={false}
      disabled={disabled}
      value={typed ?? name}
      onChange={({ target }) => setTyped(target.value)}
      onKeyDown={({ key, currentTarget }) => key === "Enter" && currentTarget.blur()}
      onBlur={commit}
    />
  );
}

interface ClipEditorProps {
  clip: ClipInfo;
  library: Library;
  /** Puts another clip into the editor, or closes it. */
  onShow: (update: (shown: ClipInfo | null) => ClipInfo | null) => void;
  onPublish: (clip: ClipInfo) => void;
}

export function ClipEditor({ clip, library, onShow, onPublish }: ClipEditorProps) {
  // The player may have closed the editor while the back end was at work.
  const showNext = (next: ClipInfo | null) => onShow((shown) => (shown?.path === clip.path ? next : shown));
  const player = usePlayer(clip);
  const job = useExport(clip, player, (result, replaced) => {
    if (replaced) library.replace(clip, result);
    else library.add(result);
    showNext(result);
  });
  const isExporting = job.progress !== null;
  const close = () => !isExporting && showNext(null);

  async function rename(name: string) {
    player.keepPlace();
    player.detach();
    const renamed = await clips.rename(clip.path, name).catch(toastError);
    if (!renamed || renamed.path === clip.path) player.attach();
    if (!renamed) return;
    library.replace(clip, renamed);
    showNext(renamed);
    toast(tr("Přejmenováno", "Renamed"), "success");
  }

  async function remove() {
    player.detach();
    if (await library.remove(clip)) showNext(null);
    else player.attach();
  }

  const facts = [clip.game, fmtSize(clip.size), fmtDate(clip.modified, "moment")];
  return (
    <DialogFrame
      className="clip-editor"
      backdropClassName="clip-backdrop"
      aria-label={clip.name}
      onClose={close}
    >
      <div className="inline">
        <div className="grow">
          <NameField name={clip.name} disabled={isExporting} onRename={rename} />
          <div className="muted small ellipsis">{facts.filter(Boolean).join(" · ")}</div>
        </div>
        <IconButton
          small
          icon="play"
          label={tr("Otevřít v přehrávači", "Open in video player")}
          onClick={() => opener.openPath(clip.path).catch(toastError)}
        />
        <FileButtons clip={clip} onDelete={isExporting ? null : remove} />
        <CloseButton onClose={close} />
      </div>
      <PlayerView player={player} />
      <Timeline clip={clip} player={player} />
      <ExportRows clip={clip} job={job} onPublish={() => onPublish(clip)} />
    </DialogFrame>
  );
}
