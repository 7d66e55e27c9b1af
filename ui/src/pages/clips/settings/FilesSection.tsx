import { useState } from "react";
import { Button, SettingRow, Switch } from "../../../components";
import { clips, dialog } from "../../../host";
import { isLinux, toastError, tr } from "../../../runtime";
import { ClipSwitch, Section, type SettingsForm } from "./rows";

function Diagnostics() {
  const [lines, setLines] = useState<string[] | null>(null);
  return (
    <>
      <SettingRow
        title={tr("Diagnostika", "Diagnostics")}
        hint={tr("Log nahrávání (ffmpeg, audio zařízení).", "Recording log (ffmpeg, audio devices).")}
      >
        <Button onClick={() => (lines ? setLines(null) : clips.log().then(setLines, toastError))}>
          {lines ? tr("Skrýt log", "Hide log") : tr("Zobrazit log", "Show log")}
        </Button>
      </SettingRow>
      {lines && <pre className="logbox">{lines.join("\n") || tr("(prázdný)", "(empty)")}</pre>}
    </>
  );
}

export function FilesSection(form: SettingsForm) {
  const { settings, status, onChange } = form;
  const notification = tr("Notifikace ve hře", "In-game notification");
  const example = [tr("Např. Klipy", "E.g. Clips"), "PvP 1.21.11", "…"].join(isLinux() ? "/" : "\\");

  async function pickFolder() {
    const title = tr("Složka pro klipy", "Clips folder");
    const clipsDir = await dialog.openFolder({ title, defaultPath: settings.clipsDir });
    if (clipsDir) onChange({ clipsDir });
  }

  async function pickFfmpeg() {
    const filters = isLinux() ? [] : [{ name: "ffmpeg", extensions: ["exe"] }];
    const ffmpegPath = await dialog.openFile({ title: tr("Vyber ffmpeg", "Choose ffmpeg"), filters });
    if (ffmpegPath) onChange({ ffmpegPath });
  }

  return (
    <Section title={tr("Klipy a notifikace", "Clips & notifications")}>
      <SettingRow title={tr("Složka s klipy", "Clips folder")} hint={settings.clipsDir}>
        <Button onClick={() => pickFolder().catch(toastError)}>{tr("Změnit", "Change")}</Button>
      </SettingRow>
      <ClipSwitch
        form={form}
        name="gameFolders"
        title={tr("Třídit do složek podle instance", "Sort into folders by instance")}
        hint={example}
      />
      <SettingRow
        title={notification}
        hint={tr(
          "Malé okno v rohu obrazovky (borderless a většina fullscreen her).",
          "A small popup in the corner (borderless and most fullscreen games).",
        )}
      >
        <Button small onClick={() => clips.testNotification().catch(toastError)}>
          {tr("Vyzkoušet", "Try it")}
        </Button>
        <Switch label={notification} on={settings.overlay} onChange={(overlay) => onChange({ overlay })} />
      </SettingRow>
      <ClipSwitch form={form} name="sound" title={tr("Zvuk po uložení", "Sound when saved")} />
      <SettingRow
        title="ffmpeg"
        hint={settings.ffmpegPath || status?.ffmpeg || tr("nenalezeno", "not found")}
      >
        <Button onClick={() => pickFfmpeg().catch(toastError)}>{tr("Vybrat", "Browse")}</Button>
      </SettingRow>
      <Diagnostics />
    </Section>
  );
}
