import { useMemo, useState } from "react";
import { IconButton, LogBox, SearchField, WindowButtons } from "../../components";
import { api, openOrReveal } from "../../host";
import { cx, type LogLine, setLang, tr, useAsync, useHostEvent } from "../../runtime";
import { type LogTab, useGameLogs } from "./useGameLogs";
import "./logs.css";

const NO_LINES: LogLine[] = [];
/** This window shows no errors: a button that fails does nothing. */
const quiet = () => {};

function toneOf(text: string) {
  if (/error|exception|fatal|crash/i.test(text)) return "err";
  return /\bwarn/i.test(text) ? "warn" : undefined;
}

interface TabStripProps {
  tabs: ReadonlyMap<string, LogTab>;
  selected: string | undefined;
  onSelect: (id: string) => void;
}

function TabStrip({ tabs, selected, onSelect }: TabStripProps) {
  // Asked again for each new tab, whose instance may be younger than this window.
  const { data: instances } = useAsync(api.listInstances, [tabs.size]);
  return (
    <div className="logs-tabs" role="tablist">
      {tabs.size === 0 && (
        <span className="muted small">
          {tr("Log se objeví, až spustíš hru.", "Logs show up once a game starts.")}
        </span>
      )}
      {[...tabs].map(([id, { running }]) => (
        <button
          key={id}
          type="button"
          role="tab"
          aria-selected={id === selected}
          onClick={() => onSelect(id)}
        >
          <span className={cx("dot", running && "live")} />
          {instances?.find((instance) => instance.id === id)?.name ?? id}
        </button>
      ))}
    </div>
  );
}

/** The launcher window can switch the language at any time, and this window follows it at once. */
function useLanguageOfLauncher() {
  const [, setShown] = useState<string>();
  useHostEvent("language-changed", (language) => {
    setLang(language);
    setShown(language);
  });
}

/** The live output of the games, in a window of its own. */
export function LogsWindow() {
  useLanguageOfLauncher();
  const { tabs, selected, select } = useGameLogs();
  const [filter, setFilter] = useState("");
  const [follow, setFollow] = useState(true);
  const tab = selected === undefined ? undefined : tabs.get(selected);
  const lines = tab?.lines ?? NO_LINES;
  const shown = useMemo(() => {
    const wanted = filter.toLowerCase();
    return wanted ? lines.filter(({ text }) => text.toLowerCase().includes(wanted)) : lines;
  }, [lines, filter]);

  return (
    <div className="logs">
      <header className="logs-titlebar" data-drag-region>
        <span className="logs-brand">
          <span className="logs-mark" />
          <b>Quelmar</b>
          <span className="muted">· {tr("Logy", "Logs")}</span>
        </span>
        <span className="grow" />
        <WindowButtons canMaximize={false} />
      </header>
      <TabStrip tabs={tabs} selected={selected} onSelect={select} />
      <div className="logs-tools">
        <SearchField
          className="grow"
          placeholder={tr("Filtrovat…", "Filter…")}
          value={filter}
          onChange={setFilter}
        />
        <label className="check" title={tr("Rolovat za novými řádky", "Scroll with new lines")}>
          <input type="checkbox" checked={follow} onChange={({ target }) => setFollow(target.checked)} />
          {tr("Sledovat", "Follow")}
        </label>
        <IconButton
          icon="copy"
          iconSize={15}
          label={tr("Kopírovat", "Copy")}
          disabled={lines.length === 0}
          onClick={() => navigator.clipboard.writeText(lines.map(({ text }) => text).join("\n")).catch(quiet)}
        />
        <IconButton
          icon="folder"
          iconSize={15}
          label={tr("Složka s logy", "Logs folder")}
          disabled={selected === undefined}
          onClick={() => selected && api.instancePath(selected, "logs").then(openOrReveal).catch(quiet)}
        />
      </div>
      <LogBox
        lines={shown}
        toneOf={toneOf}
        follow={follow}
        placeholder={
          tab?.running
            ? tr("Čekám na výstup hry…", "Waiting for game output…")
            : tr("Zatím nic.", "Nothing yet.")
        }
      />
    </div>
  );
}
