import { type ReactNode, useEffect, useState } from "react";
import { ErrorNotice, Page, Tabs } from "../../components";
import type { Instance } from "../../host";
import { type Bilingual, tr } from "../../runtime";
import { BackupsTab } from "./BackupsTab";
import { ContentTab } from "./content/ContentTab";
import { InstanceBanner } from "./InstanceBanner";
import { LogTab } from "./LogTab";
import { ProfilesTab } from "./ProfilesTab";
import { InstanceSettingsTab } from "./settings/InstanceSettingsTab";
import { useShownInstance } from "./useShownInstance";
import { WorldsTab } from "./WorldsTab";
import "./instance.css";

interface Tab {
  label: Bilingual;
  Body: (props: { instance: Instance; onSaved: (instance: Instance) => void }) => ReactNode;
}

const TABS: Record<string, Tab> = {
  content: { label: ["Obsah", "Content"], Body: ContentTab },
  profiles: { label: ["Profily modů", "Mod profiles"], Body: ProfilesTab },
  worlds: { label: ["Světy", "Worlds"], Body: WorldsTab },
  backups: { label: ["Zálohy", "Backups"], Body: BackupsTab },
  log: { label: ["Log", "Log"], Body: LogTab },
  settings: { label: ["Nastavení", "Settings"], Body: InstanceSettingsTab },
};

export function InstancePage({ id, initialTab = "content" }: { id: string; initialTab?: string }) {
  const { instance, error, reload, show } = useShownInstance(id);
  const [tab, setTab] = useState(initialTab);
  useEffect(() => setTab(initialTab), [initialTab]);

  const Body = TABS[tab]?.Body;
  const options = Object.entries(TABS).map(([value, { label }]) => ({ value, label: tr(...label) }));
  return (
    <Page>
      <ErrorNotice error={error} onRetry={reload} />
      {!instance && !error && <p className="muted">{tr("Načítám…", "Loading…")}</p>}
      {instance && (
        <>
          <InstanceBanner instance={instance} />
          <Tabs value={tab} options={options} onChange={setTab} />
          {Body && <Body instance={instance} onSaved={show} />}
        </>
      )}
    </Page>
  );
}
