import { useState } from "react";
import { Button, Page, PageHeader } from "../../components";
import { type ClipInfo, type ClipsSettings, clips } from "../../host";
import { toastError, tr } from "../../runtime";
import { ClipGrid } from "./ClipGrid";
import { ClipEditor } from "./editor/ClipEditor";
import { RecorderCard } from "./RecorderCard";
import { ClipsSettingsDialog } from "./settings/ClipsSettingsDialog";
import { useLibrary } from "./useLibrary";
import { useRecorder } from "./useRecorder";
import "./clips.css";

export function ClipsPage() {
  const recorder = useRecorder();
  const library = useLibrary();
  const [edited, setEdited] = useState<ClipInfo | null>(null);
  const [settingsOpen, setSettingsOpen] = useState(false);

  async function changeSettings(change: Partial<ClipsSettings>) {
    await recorder.changeSettings(change);
    if (change.clipsDir !== undefined) library.reload();
  }

  return (
    <Page>
      <PageHeader
        title="Clips"
        subtitle={tr("Ulož posledních pár sekund jedním tlačítkem", "Save the last few seconds with one key")}
      >
        <Button icon="folder" onClick={() => clips.openDir().catch(toastError)}>
          {tr("Složka", "Folder")}
        </Button>
        <Button icon="settings" disabled={!recorder.settings} onClick={() => setSettingsOpen(true)}>
          {tr("Nastavení", "Settings")}
        </Button>
      </PageHeader>

      <div className="stack">
        <RecorderCard recorder={recorder} />
        <ClipGrid library={library} recorder={recorder} onOpen={setEdited} />
      </div>

      {edited && <ClipEditor clip={edited} library={library} onShow={setEdited} />}
      {settingsOpen && recorder.settings && (
        <ClipsSettingsDialog
          settings={recorder.settings}
          status={recorder.status}
          onChange={changeSettings}
          onClose={() => setSettingsOpen(false)}
        />
      )}
    </Page>
  );
}
