import { useState } from "react";
import { Button, Callout, ErrorNotice, MemorySlider, SettingRow, TextInput } from "../../components";
import { api, type Settings } from "../../host";
import { fmtMemory, isWindowSize, saveSettings, tr, trCount, useAsync, useStore } from "../../runtime";
import { SettingSelect, SettingSwitch } from "./rows";

const FEW_THREADS = 8;

const fmtThreads = (threads: number) =>
  trCount(threads, ["{n} vlákno", "{n} vlákna", "{n} vláken"], ["{n} thread", "{n} threads"]);

const useRecommendedRam = () => useStore((state) => state.system?.recommendedRamMb ?? 4096);

function Tile({ label, value = "…", detail }: { label: string; value?: string; detail?: string }) {
  return (
    <div className="stat">
      <div className="stat-label">{label}</div>
      <b className="stat-value">{value}</b>
      <div className="stat-label">{detail}</div>
    </div>
  );
}

function ComputerCard({ ramMb }: { ramMb: number }) {
  const { data: hardware, error, reload } = useAsync(api.hardwareInfo, []);
  const recommended = useRecommendedRam();
  const threads = hardware?.threads;
  return (
    <div className="card pad stack">
      <div className="inline wrap spread">
        <b>{tr("Tvůj počítač", "Your PC")}</b>
        {ramMb !== recommended && (
          <Button small variant="primary" onClick={() => saveSettings({ ramMb: recommended, gc: "auto" })}>
            {tr("Použít doporučené", "Use recommended")} ({fmtMemory(recommended)} RAM)
          </Button>
        )}
      </div>
      <div className="settings-tiles">
        <Tile
          label={tr("Procesor", "CPU")}
          value={hardware?.cpu}
          detail={hardware && fmtThreads(hardware.threads)}
        />
        <Tile label={tr("Grafika", "GPU")} value={hardware && (hardware.gpus.join(", ") || "—")} />
        <Tile
          label="RAM"
          value={hardware && fmtMemory(hardware.totalRamMb)}
          detail={`${tr("hře doporučeno", "recommended for the game")} ${fmtMemory(recommended)}`}
        />
      </div>
      <ErrorNotice error={error} onRetry={reload} />
      {threads !== undefined && threads <= FEW_THREADS && (
        <Callout>
          {tr(
            `Máš ${fmtThreads(threads)} procesoru. Nejvíc FPS ti vezme Distant Horizons — na hraní zapni u instance Lehký režim a v OBS nahrávej přes NVENC (grafika), ne x264 (procesor).`,
            `Your CPU has ${fmtThreads(threads)}. Distant Horizons costs the most FPS — turn on Light mode on the instance for normal play, and record in OBS with NVENC (GPU), not x264 (CPU).`,
          )}
        </Callout>
      )}
    </div>
  );
}

function MemoryRow({ ramMb }: { ramMb: number }) {
  const totalRamMb = useStore((state) => state.system?.totalRamMb);
  const total = fmtMemory(totalRamMb ?? 0);
  const recommended = fmtMemory(useRecommendedRam(), 1);
  const label = tr("Výchozí paměť (RAM)", "Default memory (RAM)");
  return (
    <SettingRow
      title={`${label}: ${fmtMemory(ramMb, 1)}`}
      hint={tr(
        `PC má ${total}, doporučeno ${recommended}. Moc RAM = delší záseky při úklidu paměti.`,
        `Your PC has ${total}, recommended ${recommended}. Too much RAM = longer stutters during memory cleanup.`,
      )}
    >
      <MemorySlider label={label} ramMb={ramMb} onChange={(ramMb) => saveSettings({ ramMb })} />
    </SettingRow>
  );
}

interface SizeFieldProps {
  name: "width" | "height";
  label: string;
  value: number;
  /** What an empty field or 0 saves. */
  fallback: number;
}

/** Keeps the typed text while it has the focus, so that clearing it does not bring the fallback in. */
function SizeField({ name, label, value, fallback }: SizeFieldProps) {
  const [typed, setTyped] = useState<string | null>(null);

  function onChange(text: string) {
    setTyped(text);
    const size = Number(text);
    if (isWindowSize(size)) saveSettings({ [name]: size || fallback });
  }

  return (
    <TextInput
      className="settings-size"
      inputMode="numeric"
      aria-label={label}
      aria-invalid={!isWindowSize(Number(typed))}
      value={typed ?? value}
      onChange={onChange}
      onBlur={() => setTyped(null)}
    />
  );
}

export function Performance({ settings }: { settings: Settings }) {
  const jvmTitle = tr("Extra JVM argumenty (všechny instance)", "Extra JVM arguments (all instances)");
  return (
    <>
      <ComputerCard ramMb={settings.ramMb} />
      <div className="card setting-rows">
        <SettingSelect
          name="gc"
          width={220}
          title="Garbage collector"
          hint={tr(
            "ZGC skoro úplně odstraní záseky při úklidu paměti (doporučuje ho i Distant Horizons). Funguje na Minecraftu 1.20.5+.",
            "ZGC almost completely removes stutters from memory cleanup (Distant Horizons recommends it too). Works on Minecraft 1.20.5+.",
          )}
          labels={{
            auto: tr("Automaticky (doporučeno)", "Automatic (recommended)"),
            zgc: tr("ZGC (plynulost)", "ZGC (smoothness)"),
            g1: tr("G1 (klasický)", "G1 (classic)"),
          }}
        />
        <MemoryRow ramMb={settings.ramMb} />
        <SettingSwitch
          name="highPriority"
          title={tr("Vyšší priorita hry", "Higher game priority")}
          hint={tr(
            "Systém dá Minecraftu přednost před ostatními programy (stabilnější FPS při nahrávání).",
            "The system gives Minecraft priority over other programs (steadier FPS while recording).",
          )}
        />
        <SettingRow title={tr("Výchozí rozlišení okna", "Default window resolution")}>
          <SizeField name="width" label={tr("Šířka", "Width")} value={settings.width} fallback={1280} />
          <span className="muted">×</span>
          <SizeField name="height" label={tr("Výška", "Height")} value={settings.height} fallback={720} />
        </SettingRow>
        <SettingRow
          stacked
          title={jvmTitle}
          hint={tr(
            "Launcher už používá optimalizované flagy. Měň jen když víš, co děláš.",
            "The launcher already uses optimized flags. Only change this if you know what you're doing.",
          )}
        >
          <TextInput
            className="mono"
            aria-label={jvmTitle}
            value={settings.jvmArgs}
            onChange={(jvmArgs) => saveSettings({ jvmArgs })}
          />
        </SettingRow>
      </div>
    </>
  );
}
