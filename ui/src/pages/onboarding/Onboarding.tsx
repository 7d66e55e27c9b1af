import { useState } from "react";
import { Button, Chip, DialogFrame, Icon, LogoMark, Swatch } from "../../components";
import { dialog, type Settings } from "../../host";
import {
  ACCENT_PRESETS,
  reloadAccounts,
  reloadInstances,
  saveSettings,
  toastError,
  tr,
  useStore,
} from "../../runtime";
import { AddAccountPanel } from "../accounts/AddAccountPanel";
import "./onboarding.css";

const LANGUAGES = [
  { language: "cs", name: "Čeština" },
  { language: "en", name: "English" },
];

/** The first-start guide. Only its own last button closes it. */
export function Onboarding({ settings }: { settings: Settings }) {
  const [step, setStep] = useState<"welcome" | "account">("welcome");
  return (
    <DialogFrame
      className="modal guide"
      backdropClassName="guide-backdrop"
      aria-label={tr("Průvodce nastavením", "Setup guide")}
      onClose={() => {}}
    >
      {step === "welcome" ? (
        <WelcomeStep settings={settings} onContinue={() => setStep("account")} />
      ) : (
        <AccountStep onBack={() => setStep("welcome")} />
      )}
    </DialogFrame>
  );
}

async function chooseDataDir(current: string) {
  const dataDir = await dialog.openFolder({ defaultPath: current });
  // Nothing is moved, so the new folder has accounts and instances of its own, or none.
  if (dataDir && (await saveSettings({ dataDir }))) await Promise.all([reloadAccounts(), reloadInstances()]);
}

function WelcomeStep({ settings, onContinue }: { settings: Settings; onContinue: () => void }) {
  const folderLabel = tr("Kam ukládat hru, mody a světy", "Where to store the game, mods and worlds");
  return (
    <>
      <div className="modal-body stack">
        <header className="guide-head">
          <LogoMark size={64} />
          <h1>
            {tr("Vítej v", "Welcome to")} Quelmar <span className="accent">Client</span>
          </h1>
          <p>
            {tr(
              "Launcher pro natáčení — čistý, rychlý, s maximem FPS.",
              "A launcher for content creators — clean, fast, with maximum FPS.",
            )}
          </p>
        </header>

        <div className="field">
          <span className="field-label">Jazyk / Language</span>
          <div className="inline">
            {LANGUAGES.map(({ language, name }) => (
              <Chip
                key={language}
                on={settings.language === language}
                onClick={() => saveSettings({ language })}
              >
                {name}
              </Chip>
            ))}
          </div>
        </div>

        <div className="field">
          <span className="field-label">
            {tr(
              "Barva launcheru (později i vlastní hex v Nastavení)",
              "Launcher colour (a custom hex is available later in Settings)",
            )}
          </span>
          <div className="inline wrap guide-colors">
            {ACCENT_PRESETS.map(({ name, color }) => (
              <Swatch
                key={color}
                color={color}
                label={tr(...name)}
                on={settings.accentColor.toLowerCase() === color}
                onClick={() => saveSettings({ accentColor: color })}
              />
            ))}
          </div>
        </div>

        <div className="field">
          <span className="field-label">{folderLabel}</span>
          <div className="inline">
            <input className="input grow" readOnly aria-label={folderLabel} value={settings.dataDir} />
            <Button onClick={() => chooseDataDir(settings.dataDir).catch(toastError)}>
              {tr("Změnit", "Change")}
            </Button>
          </div>
          <span className="field-hint">
            {tr(
              "Počítej s pár GB na každou verzi. Pokud máš málo místa na systémovém disku, vyber jiný.",
              "Expect a few GB per game version. If your system drive is low on space, pick another one.",
            )}
          </span>
        </div>
      </div>
      <div className="modal-foot">
        <Button variant="primary" onClick={onContinue}>
          {tr("Pokračovat", "Continue")}
        </Button>
      </div>
    </>
  );
}

function AccountStep({ onBack }: { onBack: () => void }) {
  const account = useStore((state) => state.activeAccount);
  return (
    <>
      <div className="modal-body stack">
        <header className="guide-head">
          <h1>{tr("Přidej účet", "Add an account")}</h1>
          <p>
            {tr(
              "Přihlas se svým Microsoft účtem, se kterým hraješ Minecraft.",
              "Sign in with the Microsoft account you play Minecraft with.",
            )}
          </p>
        </header>
        <AddAccountPanel />
        {account && (
          <div className="callout guide-ready">
            <Icon name="check" size={18} />
            <span>
              {tr("Účet", "Account")} <b>{account.username}</b> {tr("je připravený.", "is ready.")}
            </span>
          </div>
        )}
      </div>
      <div className="modal-foot">
        <Button variant="ghost" onClick={onBack}>
          {tr("Zpět", "Back")}
        </Button>
        <Button variant={account ? "primary" : undefined} onClick={() => saveSettings({ onboarded: true })}>
          {account ? tr("Hotovo", "Done") : tr("Přeskočit", "Skip")}
        </Button>
      </div>
    </>
  );
}
