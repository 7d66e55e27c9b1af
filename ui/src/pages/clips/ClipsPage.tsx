import { useState } from "react";
import { Button, Page, PageHeader, Segmented } from "../../components";
import { type ClipInfo, type ClipsSettings, clips } from "../../host";
import { toastError, tr } from "../../runtime";
import { ClipGrid } from "./ClipGrid";
import { ClipEditor } from "./editor/ClipEditor";
import { ClipFeed } from "./feed/ClipFeed";
import { PublishDialog } from "./feed/PublishDialog";
import { RecorderCard } from "./RecorderCard";
import { ClipsSettingsDialog } from "./settings/ClipsSettingsDialog";
import { useLibrary } from "./useLibrary";
import { useRecorder } from "./useRecorder";
import "./clips.css";

export function ClipsPage() {
  const recorder = useRecorder();
  const library = useLibrary();
  const [edited, setEdited] = useState<ClipInfo | null>(null);
  const [tab, setTab] = useState<"mine" | "feed">("mine");
  const [publishing, setPublishing] = useState<ClipInfo | null>(null);
  const [settingsOpen, setSettingsOpen] = useState(false);

  async function changeSettings(change: Partial<ClipsSettings>) {
    await recorder.changeSettings(change);
    if (change.clipsDir !== undefined) library.reload();
  }

  function showFeed() {
    setEdited(null);
    setTab("feed");
  }

  return (
    <Page>
      <PageHeader
        title="Clips"
        subtitle={tr("Ulož posledních pár sekund jedním tlačítkem", "Save the last few seconds with one key")}
      >
        <Segmented
          value={tab}
          options={[
            { value: "mine", label: tr("Moje klipy", "My clips") },
            { value: "feed", label: "Feed" },
          ]}
          onChange={setTab}
        />
        <Button icon="folder" onClick={() => clips.openDir().catch(toastError)}>
          {tr("Složka", "Folder")}
        </Button>
        <Button icon="settings" disabled={!recorder.settings} onClick={() => setSettingsOpen(true)}>
          {tr("Nastavení", "Settings")}
        </Button>
      </PageHeader>

      {tab === "feed" ? (
        <ClipFeed />
      ) : (
        <div className="stack">
          <RecorderCard recorder={recorder} />
          <ClipGrid library={library} recorder={recorder} onOpen={setEdited} onPublish={setPublishing} />
        </div>
      )}

      {edited && <ClipEditor clip={edited} library={library} onShow={setEdited} onPublish={setPublishing} />}
      {publishing && (
        <PublishDialog clip={publishing} onPublished={showFeed} onClose={() => setPublishing(null)} />
      )}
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
