import { useState } from "react";
import { Button, Icon, Modal, ProgressBar } from "../../components";
import { type ManualUpdate, opener } from "../../host";
import { installUpdate, percentOf, toastError, tr, type Update, useStore } from "../../runtime";

const DEBIAN_PACKAGE = { file: "quelmar-client.deb", command: "sudo apt install ./quelmar-client.deb" };
const ARCH_PACKAGE = {
  file: "quelmar-client.pkg.tar.zst",
  command: "sudo pacman -U quelmar-client.pkg.tar.zst",
};

function LinuxHint({ kind }: { kind: ManualUpdate["kind"] }) {
  if (kind === "other") return null;
  if (kind === "appimage") {
    return (
      <p>
        {tr(
          "Stáhni nový AppImage ze stránky, nahraď jím ten starý a spusť ho. Instance a nastavení zůstanou.",
          "Download the new AppImage from the website, replace the old one with it and run it. Your instances and settings stay.",
        )}
      </p>
    );
  }
  const { file, command } = kind === "deb" ? DEBIAN_PACKAGE : ARCH_PACKAGE;
  return (
    <div className="stack tight">
      {tr(
        `Stáhni nový ${file} ze stránky a nainstaluj ho příkazem`,
        `Download the new ${file} from the website and install it with`,
      )}
      <code className="logbox">{command}</code>
    </div>
  );
}

function Installing({ done, total }: { done: number; total: number }) {
  const percent = Math.floor(percentOf(done, total));
  return (
    <div className="task-progress">
      <div className="inline spread">
        <span>
          {percent < 100
            ? tr("Stahuji aktualizaci…", "Downloading update…")
            : tr("Instaluji a restartuji…", "Installing and restarting…")}
        </span>
        {total > 0 && <span>{percent} %</span>}
      </div>
      <ProgressBar done={total > 0 ? done : 0} total={total} />
    </div>
  );
}

function UpdatePrompt({ update, onClose }: { update: Update; onClose: () => void }) {
  const runningVersion = useStore((state) => state.system?.version);
  const progress = useStore((state) => state.updateProgress);
  const { version, body, manual } = update;

  const title = (
    <>
      <Icon name="sparkles" className="accent" /> Quelmar Client {version}
    </>
  );
  const footer = (
    <>
      <Button variant="ghost" onClick={onClose}>
        {tr("Později", "Later")}
      </Button>
      {manual ? (
        <Button
          variant="primary"
          icon="external"
          onClick={() => opener.openUrl(manual.url).catch(toastError)}
        >
          {tr("Otevřít stránku ke stažení", "Open download page")}
        </Button>
      ) : (
        <Button variant="primary" icon="download" onClick={installUpdate}>
          {tr("Aktualizovat a restartovat", "Update and restart")}
        </Button>
      )}
    </>
  );

  return (
    <Modal title={title} onClose={() => progress || onClose()} footer={!progress && footer}>
      <div className="stack">
        <p className="muted">
          {tr("Teď máš", "You have")} {runningVersion} → <b className="accent">{version}</b>
        </p>
        {manual && <LinuxHint kind={manual.kind} />}
        {body && <p className="card pad selectable release-notes">{body}</p>}
        {progress && <Installing {...progress} />}
      </div>
    </Modal>
  );
}

export function UpdatePill() {
  const update = useStore((state) => state.update);
  const [open, setOpen] = useState(false);
  if (!update) return null;
  const label = `${tr("Aktualizace", "Update")} ${update.version}`;
  return (
    <>
      <button type="button" className="pill update-pill" aria-label={label} onClick={() => setOpen(true)}>
        <Icon name="sparkles" size={13} />
        <span className="titlebar-label">{label}</span>
      </button>
      {open && <UpdatePrompt update={update} onClose={() => setOpen(false)} />}
    </>
  );
}
