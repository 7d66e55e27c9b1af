import { useState } from "react";
import { Chip, CustomColor, Icon, SettingRow, Swatch, TextInput } from "../../components";
import type { Settings } from "../../host";
import {
  ACCENT_PRESETS,
  accentOf,
  BG_STYLES,
  DEFAULT_ACCENT,
  normalizeHex,
  paletteOf,
  saveSettings,
  THEMES,
  tr,
} from "../../runtime";

const saveAccent = (accentColor: string) => saveSettings({ accentColor });

function ThemeSwatch({ theme, on }: { theme: (typeof THEMES)[number]; on: boolean }) {
  const { name, accent, bgStyle } = theme;
  const { bg, panel3 } = paletteOf(bgStyle);
  return (
    <button
      type="button"
      className="theme-swatch"
      aria-pressed={on}
      onClick={() => saveSettings({ accentColor: accent, bgStyle })}
    >
      <span style={{ background: `radial-gradient(circle at 85% 0, ${accent}59, transparent 70%), ${bg}` }}>
        <i style={{ width: "45%", background: accent }} />
        <i style={{ width: "75%", background: panel3 }} />
      </span>
      {name}
    </button>
  );
}

/** While it has the focus it keeps the typed text: "#3b8" is saved, but may be on its way to "#3b82f6". */
function HexField({ accent }: { accent: string }) {
  const [typed, setTyped] = useState<{ text: string; accent: string } | null>(null);
  const text = typed?.accent === accent ? typed.text : accent;
  const invalid = text !== "" && !normalizeHex(text);

  function onChange(next: string) {
    const color = normalizeHex(next);
    setTyped({ text: next, accent: color ?? accent });
    if (color) saveAccent(color);
  }

  return (
    <>
      <TextInput
        className="settings-hex mono"
        aria-label={tr("Hex kód", "Hex code")}
        aria-invalid={invalid}
        maxLength={7}
        placeholder={DEFAULT_ACCENT}
        value={text}
        onChange={onChange}
        onBlur={() => setTyped(null)}
      />
      {invalid && (
        <p className="settings-invalid small error-text">
          {tr("Neplatný hex kód — použij formát #rrggbb.", "Invalid hex code — use the #rrggbb format.")}
        </p>
      )}
    </>
  );
}

function Preview() {
  return (
    <div className="inline wrap settings-preview" inert>
      <span className="btn primary">
        <Icon name="play" size={14} />
        {tr("Hrát", "Play")}
      </span>
      <span className="chip on">{tr("Zapnuto", "On")}</span>
      <input type="checkbox" className="switch" defaultChecked />
      <span className="badge red">● REC</span>
    </div>
  );
}

export function Appearance({ settings }: { settings: Settings }) {
  const accent = accentOf(settings.accentColor);
  return (
    <div className="card setting-rows">
      <SettingRow
        stacked
        title={tr("Motiv", "Theme")}
        hint={tr(
          "Barvy celého launcheru. Barvu a pozadí můžeš níž ještě doladit.",
          "Colours of the whole launcher. Fine-tune the colour and background below.",
        )}
      >
        {THEMES.map((theme) => (
          <ThemeSwatch
            key={theme.id}
            theme={theme}
            on={theme.bgStyle === settings.bgStyle && theme.accent === accent}
          />
        ))}
      </SettingRow>
      <SettingRow
        stacked
        title={tr("Barva launcheru", "Launcher colour")}
        hint={tr(
          "Vyber předvolbu, nebo zadej vlastní hex kód (např. #3b82f6).",
          "Pick a preset or enter your own hex code (e.g. #3b82f6).",
        )}
      >
        <div className="swatches">
          {ACCENT_PRESETS.map(({ name, color }) => (
            <Swatch
              key={color}
              color={color}
              label={tr(...name)}
              on={color === accent}
              onClick={() => saveAccent(color)}
            />
          ))}
          <CustomColor label={tr("Vybrat barvu", "Pick a colour")} value={accent} onChange={saveAccent} />
          <HexField accent={settings.accentColor} />
        </div>
      </SettingRow>
      <SettingRow
        stacked
        title={tr("Pozadí", "Background")}
        hint={tr(
          "OLED černá šetří oči v noci a vypadá nejčistěji na záznamu.",
          "OLED black is easy on the eyes at night and looks cleanest on recordings.",
        )}
      >
        {BG_STYLES.map(({ id, name, panel }) => (
          <Chip key={id} on={id === settings.bgStyle} onClick={() => saveSettings({ bgStyle: id })}>
            <i className="settings-bg-sample" style={{ background: panel }} />
            {tr(...name)}
          </Chip>
        ))}
      </SettingRow>
      <SettingRow title={tr("Náhled", "Preview")}>
        <Preview />
      </SettingRow>
    </div>
  );
}
