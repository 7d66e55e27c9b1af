import { useState } from "react";
import { Button } from "../../../components";
import { api, dialog, type Instance } from "../../../host";
import { toastError, tr } from "../../../runtime";

interface ImportTabProps {
  busy: boolean;
  onImport: (make: () => Promise<Instance>) => void;
}

export function ImportTab({ busy, onImport }: ImportTabProps) {
  const [code, setCode] = useState("");
  const [pressed, setPressed] = useState<"file" | "code" | null>(null);

  async function importFile() {
    const path = await dialog.openFile({
      filters: [{ name: "Modpack", extensions: ["mrpack", "zip", "kivopack"] }],
    });
    if (!path) return;
    setPressed("file");
    onImport(() => api.importPack(path));
  }

  function importCode() {
    setPressed("code");
    onImport(() => api.importCode(code));
  }

  return (
    <div className="stack">
      <div className="card pad stack tight">
        <b>{tr("Ze souboru", "From a file")}</b>
        <p className="small muted">
          {tr(
            "Modrinth .mrpack, CurseForge .zip, Kivo Client .kivopack nebo export z Quelmar Clientu.",
            "Modrinth .mrpack, CurseForge .zip, Kivo Client .kivopack or a Quelmar Client export.",
          )}
        </p>
        <div>
          <Button
            icon="folder"
            busy={busy && pressed === "file"}
            disabled={busy}
            onClick={() => importFile().catch(toastError)}
          >
            {tr("Vybrat soubor", "Choose file")}
          </Button>
        </div>
      </div>
      <div className="card pad stack tight">
        <b>{tr("Ze sdíleného kódu", "From a share code")}</b>
        <p className="small muted">
          {tr(
            "Kamarád ti poslal kód začínající QUELMAR1: — vlož ho sem a dostaneš stejné mody.",
            "A friend sent you a code starting with QUELMAR1: — paste it here to get the same mods.",
          )}
        </p>
        <textarea
          rows={3}
          className="input mono small"
          spellCheck={false}
          placeholder="QUELMAR1:..."
          value={code}
          onChange={(event) => setCode(event.target.value)}
        />
        <div>
          <Button
            variant="primary"
            icon="download"
            busy={busy && pressed === "code"}
            disabled={busy || !code.trim()}
            onClick={importCode}
          >
            {tr("Importovat", "Import")}
          </Button>
        </div>
      </div>
    </div>
  );
}
