import { useState } from "react";
import { Button, IconButton, SettingRow, TextInput } from "../../components";
import type { Settings } from "../../host";
import { saveSettings, tr, useStore } from "../../runtime";
import { SettingSwitch } from "./rows";

const CURSEFORGE_CONSOLE = "console.curseforge.com";

function CurseForgeKeyRow({ savedKey }: { savedKey: string }) {
  const hasKey = useStore((state) => state.system?.hasCfKey);
  const [typed, setTyped] = useState<string | null>(null);
  const [shown, setShown] = useState(false);
  const text = typed ?? savedKey;
  const title = tr("CurseForge API klíč", "CurseForge API key");

  function save() {
    saveSettings({ curseforgeKey: text.trim() });
    setTyped(null);
  }

  const hint = (
    <>
      {tr("Zdarma na", "Free at")}{" "}
      <a href={`https://${CURSEFORGE_CONSOLE}`} target="_blank" rel="noreferrer">
        {CURSEFORGE_CONSOLE}
      </a>
      {" → API keys. "}
      {hasKey &&
        !savedKey &&
        tr(
          "Quelmar Client má klíč zabudovaný — sem vlož jen vlastní, pokud ho chceš použít místo něj.",
          "Quelmar Client has a key built in — only put your own here if you want to use it instead.",
        )}
    </>
  );

  return (
    <SettingRow stacked title={title} hint={hint}>
      <div className="inline settings-key">
        <TextInput
          type={shown ? "text" : "password"}
          aria-label={title}
          placeholder="$2a$10$…"
          value={text}
          onChange={setTyped}
          onEnter={save}
        />
        <IconButton
          icon={shown ? "eyeoff" : "eye"}
          label={shown ? tr("Skrýt", "Hide") : tr("Zobrazit", "Show")}
          onClick={() => setShown(!shown)}
        />
        {text !== savedKey && (
          <Button variant="primary" onClick={save}>
            {tr("Uložit", "Save")}
          </Button>
        )}
      </div>
    </SettingRow>
  );
}

export function Integrations({ settings }: { settings: Settings }) {
  return (
    <div className="card setting-rows">
      <CurseForgeKeyRow savedKey={settings.curseforgeKey} />
      <SettingSwitch
        name="discordRpc"
        title="Discord status"
        hint={tr(
          "Ukáže na Discordu „Hraje Quelmar Client“, verzi a co zrovna hraješ.",
          "Shows “Playing Quelmar Client” on Discord, with the version and what you're playing.",
        )}
      />
    </div>
  );
}
