import { useEffect, useState } from "react";
import { Button, Field, SelectBox, SettingRow, TextInput } from "../../components";
import { api, type Settings } from "../../host";
import { saveSettings, toast, tr, trCount, useAction } from "../../runtime";
import { SettingSwitch } from "../settings/rows";

/** Address and password are saved only by the test. */
function Connection({ settings, onScenes }: { settings: Settings; onScenes: (scenes: string[]) => void }) {
  const [obsUrl, setUrl] = useState(settings.obsUrl);
  const [obsPassword, setPassword] = useState(settings.obsPassword);
  const [testing, run] = useAction();
  useEffect(() => setUrl(settings.obsUrl), [settings.obsUrl]);
  useEffect(() => setPassword(settings.obsPassword), [settings.obsPassword]);

  async function test() {
    if (!(await saveSettings({ obsUrl, obsPassword }))) return;
    const scenes = await api.obsTest();
    onScenes(scenes);
    const found = trCount(scenes.length, ["{n} scéna", "{n} scény", "{n} scén"], ["{n} scene", "{n} scenes"]);
    toast(tr(`OBS připojeno (${found})`, `OBS connected (${found})`), "success");
  }

  return (
    <div className="setting recording-obs">
      <Field label={tr("Adresa", "Address")}>
        <TextInput className="mono" value={obsUrl} onChange={setUrl} />
      </Field>
      <Field label={tr("Heslo", "Password")}>
        <TextInput type="password" value={obsPassword} onChange={setPassword} />
      </Field>
      <Button icon="refresh" busy={testing} onClick={() => run(test)}>
        {tr("Otestovat spojení", "Test connection")}
      </Button>
    </div>
  );
}

function SceneRow({ saved, scenes }: { saved: string; scenes: string[] }) {
  const title = tr("Přepnout na scénu", "Switch to scene");
  const names = [...new Set([saved, ...scenes])].filter(Boolean);
  return (
    <SettingRow
      title={title}
      hint={tr(
        "Při spuštění hry se OBS přepne na tuhle scénu.",
        "OBS switches to this scene when the game starts.",
      )}
    >
      <SelectBox
        aria-label={title}
        style={{ width: 220 }}
        value={saved}
        onChange={({ target }) => saveSettings({ obsScene: target.value })}
      >
        <option value="">{tr("— nepřepínat —", "— don't switch —")}</option>
        {names.map((name) => (
          <option key={name}>{name}</option>
        ))}
      </SelectBox>
    </SettingRow>
  );
}

export function ObsCard({ settings }: { settings: Settings }) {
  const [scenes, setScenes] = useState<string[]>([]);
  return (
    <div className="card setting-rows">
      <SettingSwitch
        name="obsEnabled"
        title={tr("Propojení s OBS", "OBS integration")}
        hint={tr(
          "V OBS: Nástroje → Nastavení WebSocket serveru → Povolit. Zkopíruj heslo sem.",
          "In OBS: Tools → WebSocket Server Settings → Enable. Copy the password here.",
        )}
      />
      {settings.obsEnabled && (
        <>
          <Connection settings={settings} onScenes={setScenes} />
          <SettingSwitch
            name="obsAutoRecord"
            title={tr("Automaticky nahrávat", "Record automatically")}
            hint={tr(
              "Při spuštění hry začne OBS nahrávat, po zavření hry přestane.",
              "OBS starts recording when the game starts and stops when it closes.",
            )}
          />
          <SceneRow saved={settings.obsScene} scenes={scenes} />
        </>
      )}
    </div>
  );
}
