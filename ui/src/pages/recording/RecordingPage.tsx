import { useState } from "react";
import { Callout, Icon, Page, PageHeader, Tabs } from "../../components";
import type { MediaKind } from "../../host";
import { t, tr, useStore } from "../../runtime";
import { SettingSwitch } from "../settings/rows";
import { MediaTab } from "./MediaTab";
import { ObsCard } from "./ObsCard";
import { RecordingModeList } from "./RecordingModeList";
import "./recording.css";

export function RecordingPage() {
  const settings = useStore((state) => state.settings);
  const [kind, setKind] = useState<MediaKind>("replay");
  return (
    <Page>
      <PageHeader
        title={t("Natáčení")}
        subtitle={tr("Flashback, režim natáčení, OBS", "Flashback, recording mode, OBS")}
      />
      <div className="recording-columns">
        <section>
          <h2 className="section-title">
            <Icon name="record" size={15} className="accent" />
            {tr("Režim natáčení", "Recording mode")}
          </h2>
          <div className="stack">
            <Callout>
              {tr(
                "Vypne houpání kamery, změnu FOV při běhu a zkreslení obrazu. Po vypnutí se vrátí tvoje původní nastavení hry.",
                "Turns off view bobbing, FOV change when sprinting and screen distortion. Your original game settings come back when you turn it off.",
              )}
            </Callout>
            <RecordingModeList />
          </div>
        </section>
        <section>
          <h2 className="section-title">{tr("Integrace", "Integrations")}</h2>
          <div className="stack">
            {settings && <ObsCard settings={settings} />}
            <div className="card setting-rows">
              <SettingSwitch
                name="streamerMode"
                title={tr("Streamer mód", "Streamer mode")}
                hint={tr(
                  "Skryje adresy serverů, UUID a názvy světů v launcheru, když ho ukazuješ na streamu.",
                  "Hides server addresses, UUIDs and world names in the launcher while you show it on stream.",
                )}
              />
            </div>
          </div>
        </section>
      </div>
      <Tabs<MediaKind>
        value={kind}
        onChange={setKind}
        options={[
          { value: "replay", label: tr("Replaye (Flashback)", "Replays (Flashback)") },
          { value: "video", label: tr("Videa", "Videos") },
          { value: "screenshot", label: tr("Screenshoty", "Screenshots") },
        ]}
      />
      <MediaTab key={kind} kind={kind} />
    </Page>
  );
}
