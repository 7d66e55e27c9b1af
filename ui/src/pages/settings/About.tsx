import { Button, LogoMark } from "../../components";
import { checkUpdate, saveSettings, tr, useAction, useStore } from "../../runtime";

export function About() {
  const version = useStore((state) => state.system?.version);
  const [checking, run] = useAction();
  return (
    <div className="card pad stack">
      <div className="settings-about">
        <LogoMark size={52} />
        <div>
          <h3>
            Quelmar <span className="accent">Client</span> <span className="badge">{version}</span>
          </h3>
          <p className="setting-hint">
            {tr(
              "Launcher pro natáčení. Mody z Modrinthu a CurseForge, Java z Eclipse Temurin.",
              "A launcher for content creators. Mods from Modrinth and CurseForge, Java from Eclipse Temurin.",
            )}
          </p>
        </div>
      </div>
      <div className="inline wrap">
        <Button icon="refresh" busy={checking} onClick={() => run(() => checkUpdate(true))}>
          {tr("Zkontrolovat aktualizace", "Check for updates")}
        </Button>
        <Button icon="sparkles" onClick={() => saveSettings({ onboarded: false })}>
          {tr("Průvodce nastavením", "Setup guide")}
        </Button>
      </div>
    </div>
  );
}
