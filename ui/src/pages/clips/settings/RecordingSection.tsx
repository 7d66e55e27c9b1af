import { useState } from "react";
import { Segmented, SelectBox, SettingRow } from "../../../components";
import { type ClipsSettings, clips, type Monitor } from "../../../host";
import { fmtClock, fmtDecimal, isLinux, tr, useAsync } from "../../../runtime";
import { HotkeyButton } from "./HotkeyButton";
import { ClipSlider, ClipSwitch, Section, type SettingsForm } from "./rows";

/** The usual bit rates, for the estimate of memory. */
const QUALITY_MBPS = { small: 7, balanced: 12, high: 22 };
const FRAME_RATES = [30, 60, 120].map((value) => ({ value, label: value }));

const memoryMb = ({ bufferSecs, postSecs, quality }: ClipsSettings) =>
  Math.round(((bufferSecs + postSecs + 3) * QUALITY_MBPS[quality]) / 8);

const hotkeyHint = () =>
  isLinux()
    ? tr(
        "Globálně funguje na X11. Na Waylandu si ji nastav jako zkratku systému: quelmar-client --save-clip.",
        "Works globally on X11. On Wayland bind it as a system shortcut: quelmar-client --save-clip.",
      )
    : tr("Funguje globálně, i ve hře.", "Works globally, even in-game.");

const qualityHint = () =>
  isLinux()
    ? tr(
        "HEVC na grafice NVIDIA, jinak H.264 na procesoru.",
        "HEVC on an NVIDIA GPU, otherwise H.264 on the processor.",
      )
    : tr(
        "HEVC na grafice NVIDIA — o třetinu menší soubory než H.264.",
        "HEVC on the NVIDIA GPU — a third smaller than H.264.",
      );

function monitorLabel({ index, width, height, primary }: Partial<Monitor> & Pick<Monitor, "index">): string {
  const size = width ? ` · ${width}×${height}` : "";
  return `Monitor ${index + 1}${size}${primary ? tr(" (hlavní)", " (primary)") : ""}`;
}

function MonitorRow({ settings, onChange }: SettingsForm) {
  const { data: monitors = [], error } = useAsync(clips.monitors, []);
  const isListed = monitors.some(({ index }) => index === settings.monitor);
  const failure = error && (
    <span className="error-text">
      {tr("Monitory se nepodařilo načíst", "Couldn't list the monitors")}: {error}
    </span>
  );
  return (
    <SettingRow title="Monitor" hint={failure}>
      <SelectBox
        aria-label="Monitor"
        value={settings.monitor}
        onChange={({ target }) => onChange({ monitor: Number(target.value) })}
      >
        {(isListed ? monitors : [...monitors, { index: settings.monitor }]).map((monitor) => (
          <option key={monitor.index} value={monitor.index}>
            {monitorLabel(monitor)}
          </option>
        ))}
      </SelectBox>
    </SettingRow>
  );
}

export function RecordingSection(form: SettingsForm) {
  const { settings, status, onChange } = form;
  const [dragged, setDragged] = useState<Partial<ClipsSettings>>({});
  const dragging = (name: keyof ClipsSettings) => (value: number | null) =>
    setDragged(value === null ? {} : { [name]: value });
  const memory = `≈ ${memoryMb({ ...settings, ...dragged })} MB RAM`;

  return (
    <Section title={tr("Nahrávání", "Recording")}>
      <ClipSwitch
        form={form}
        name="enabled"
        title={tr("Nahrávat při hraní Minecraftu", "Record while playing Minecraft")}
        hint={tr(
          "Replay buffer se zapne se hrou z launcheru a vypne po jejím zavření.",
          "The replay buffer starts with a game from the launcher and stops when it closes.",
        )}
      />
      <SettingRow
        title={tr("Klávesa pro uložení klipu", "Save clip hotkey")}
        hint={status?.hotkeyError ?? hotkeyHint()}
      >
        <HotkeyButton hotkey={settings.hotkey} onChange={(hotkey) => onChange({ hotkey })} />
      </SettingRow>
      <ClipSlider
        form={form}
        name="bufferSecs"
        title={tr("Délka klipu", "Clip length")}
        hint={`${tr("Kolik sekund zpátky se uloží", "How many seconds back get saved")} · ${memory}`}
        min={15}
        max={300}
        step={5}
        format={(seconds) => (seconds < 60 ? `${seconds} s` : `${fmtClock(seconds)} min`)}
        onDrag={dragging("bufferSecs")}
      />
      <SettingRow title={tr("Kvalita", "Quality")} hint={qualityHint()}>
        <Segmented
          value={settings.quality}
          options={[
            { value: "small", label: tr("Menší", "Smaller") },
            { value: "balanced", label: tr("Vyvážená", "Balanced") },
            { value: "high", label: tr("Nejvyšší", "Highest") },
          ]}
          onChange={(quality) => onChange({ quality })}
        />
      </SettingRow>
      <SettingRow title={tr("Snímky za sekundu", "Frame rate")}>
        <Segmented value={settings.fps} options={FRAME_RATES} onChange={(fps) => onChange({ fps })} />
      </SettingRow>
      <MonitorRow {...form} />
      <ClipSwitch form={form} name="drawMouse" title={tr("Nahrávat kurzor myši", "Record mouse cursor")} />
      <ClipSlider
        form={form}
        name="postSecs"
        title={tr("Dotočit po stisku", "Keep recording after the press")}
        hint={tr(
          "Kolik sekund se nahraje ještě po zmáčknutí klávesy.",
          "Seconds still recorded after you press the key.",
        )}
        min={0}
        max={5}
        step={0.5}
        format={(seconds) => `${fmtDecimal(seconds, 1)} s`}
        onDrag={dragging("postSecs")}
      />
    </Section>
  );
}
