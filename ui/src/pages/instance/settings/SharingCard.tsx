import { useState } from "react";
import { Button } from "../../../components";
import { api, dialog, type Instance } from "../../../host";
import { toast, tr, useAction } from "../../../runtime";

export function SharingCard({ instance }: { instance: Instance }) {
  const [code, setCode] = useState("");
  const [sharing, runShare] = useAction();
  const [exporting, runExport] = useAction();

  async function share() {
    const made = await api.shareCode(instance.id);
    setCode(made);
    await navigator.clipboard.writeText(made);
    toast(tr("Kód zkopírován do schránky", "Code copied to clipboard"), "success");
  }

  async function exportPack() {
    const path = await dialog.save({
      defaultPath: `${instance.name.replace(/[\\/:*?"<>|]/g, "_")}.quelmar.zip`,
      filters: [{ name: "Quelmar pack", extensions: ["zip"] }],
    });
    if (!path) return;
    await api.exportPack(instance.id, path);
    toast(tr("Exportováno (včetně configů)", "Exported (including configs)"), "success");
  }

  return (
    <div className="card pad stack">
      <h3>{tr("Sdílení", "Sharing")}</h3>
      <p className="small muted">
        {tr(
          "Kód obsahuje verzi, loader a seznam modů z Modrinthu/CurseForge. Kamarád ho vloží v Nová instance → Importovat.",
          "The code contains the version, loader and list of Modrinth/CurseForge mods. A friend pastes it in New instance → Import.",
        )}
      </p>
      <div className="inline wrap">
        <Button icon="share" busy={sharing} onClick={() => runShare(share)}>
          {tr("Vytvořit sdílecí kód", "Create share code")}
        </Button>
        <Button icon="download" busy={exporting} onClick={() => runExport(exportPack)}>
          {tr("Exportovat se configy", "Export with configs")}
        </Button>
      </div>
      {code && (
        <textarea
          readOnly
          rows={3}
          className="input mono small"
          aria-label={tr("Sdílecí kód", "Share code")}
          value={code}
          onFocus={(event) => event.target.select()}
        />
      )}
    </div>
  );
}
