import { Button, MemorySlider, SettingRow, SwitchRow, TextInput } from "../../../components";
import { fmtMemory, isWindowSize, tr, useStore } from "../../../runtime";
import type { DraftProps } from "./useDraft";

/** What the launcher uses until its settings have been read. */
const LAUNCHER_SIZE = { width: 1280, height: 720 };

const VERSIONS_WITH_QUELMAR_MOD = /^(1\.21\.(9|10|11)|26\.[123](\.\d+)?)$/;

function MemoryRow({ draft, edit }: DraftProps) {
  const usual = useStore((state) => state.settings?.ramMb ?? 4096);
  const ramMb = draft.ramMb ?? usual;
  const label = tr("Paměť (RAM)", "Memory (RAM)");
  const source =
    draft.ramMb === null
      ? tr("Používá výchozí hodnotu z nastavení.", "Uses the default from Settings.")
      : tr("Vlastní hodnota pro tuhle instanci.", "Custom value for this instance.");
  return (
    <SettingRow
      title={`${label}: ${fmtMemory(ramMb, 1)}`}
      hint={`${source} ${tr("Víc než 8 GB většinou nepomáhá.", "More than 8 GB rarely helps.")}`}
    >
      {/* Before the slider, which would otherwise move away under the pointer when the button appears. */}
      {draft.ramMb !== null && (
        <Button small variant="ghost" onClick={() => edit({ ramMb: null })}>
          {tr("Výchozí", "Default")}
        </Button>
      )}
      <MemorySlider label={label} ramMb={ramMb} onChange={(ramMb) => edit({ ramMb })} />
    </SettingRow>
  );
}

function SizeInput({ name, label, draft, edit }: DraftProps & { name: "width" | "height"; label: string }) {
  const usual = useStore((state) => state.settings?.[name]) ?? LAUNCHER_SIZE[name];
  return (
    <TextInput
      className="instance-size"
      inputMode="numeric"
      aria-label={label}
      placeholder={usual.toString()}
      value={draft[name] ?? ""}
      onChange={(text) => isWindowSize(Number(text)) && edit({ [name]: Number(text) || null })}
    />
  );
}

export function GameCard({ draft, edit }: DraftProps) {
  return (
    <div className="card setting-rows">
      <SwitchRow
        title={tr("Režim natáčení", "Recording mode")}
        hint={tr(
          "Vypne houpání kamery, změnu FOV při sprintu, zkreslení obrazu a otravné popupy. Po vypnutí se vrátí tvoje původní nastavení.",
          "Turns off view bobbing, FOV change when sprinting, screen distortion and annoying popups. Your original settings come back when you turn it off.",
        )}
        on={draft.recordingMode}
        onChange={(recordingMode) => edit({ recordingMode })}
      />
      {["fabric", "quilt", "forge", "neoforge"].includes(draft.loader) &&
        VERSIONS_WITH_QUELMAR_MOD.test(draft.mcVersion) && (
          <SwitchRow
            title={tr("Quelmar Mod (menu ve hře)", "Quelmar Mod (in-game menu)")}
            hint={tr(
              "Pravý Shift otevře ve hře menu modu: PvP HUD, zoom, freelook, nástroje na natáčení a pro streamery.",
              "Right Shift opens the mod's in-game menu: PvP HUD, zoom, freelook, recording and streamer tools.",
            )}
            on={!draft.noQuelmarMod}
            onChange={(on) => edit({ noQuelmarMod: !on })}
          />
        )}
      {["fabric", "quilt"].includes(draft.loader) && (
        <SwitchRow
          title={tr("Lehký režim (víc FPS)", "Light mode (more FPS)")}
          hint={tr(
            "Při spuštění vypne nejnáročnější mody (Distant Horizons, dynamická světla, Continuity). Hodí se na normální hraní; na natáčení ho vypni a mody se vrátí.",
            "Disables the heaviest mods at launch (Distant Horizons, dynamic lights, Continuity). Good for normal play; turn it off for recording and the mods come back.",
          )}
          on={draft.lightMode}
          onChange={(lightMode) => edit({ lightMode })}
        />
      )}
      <MemoryRow draft={draft} edit={edit} />
      <SettingRow
        title={tr("Rozlišení okna", "Window resolution")}
        hint={tr("Pro natáčení se hodí 1920×1080.", "1920×1080 is good for recording.")}
      >
        <SizeInput name="width" label={tr("Šířka", "Width")} draft={draft} edit={edit} />
        <span className="muted">×</span>
        <SizeInput name="height" label={tr("Výška", "Height")} draft={draft} edit={edit} />
      </SettingRow>
    </div>
  );
}
