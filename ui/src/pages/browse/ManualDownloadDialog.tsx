import { Button, Modal } from "../../components";
import { type InstallReport, opener } from "../../host";
import { toastError, tr } from "../../runtime";

export function ManualDownloadDialog({
  files,
  onClose,
}: {
  files: InstallReport["manual"];
  onClose: () => void;
}) {
  return (
    <Modal
      title={tr("Ruční stažení", "Manual download")}
      footer={<Button onClick={onClose}>{tr("Zavřít", "Close")}</Button>}
      onClose={onClose}
    >
      <div className="stack">
        <p className="muted">
          {tr(
            "Autoři těchto modů zakázali stahování mimo CurseForge. Stáhni je v prohlížeči a pak je přetáhni do instance.",
            "The authors of these mods disallow downloads outside CurseForge. Download them in your browser and drag them into the instance.",
          )}
        </p>
        <div className="list">
          {files.map(([title, url]) => (
            <div key={url} className="row">
              <b className="grow ellipsis">{title}</b>
              <Button small icon="external" onClick={() => opener.openUrl(url).catch(toastError)}>
                {tr("Otevřít", "Open")}
              </Button>
            </div>
          ))}
        </div>
      </div>
    </Modal>
  );
}
