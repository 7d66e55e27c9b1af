import { useLayoutEffect, useRef, useState } from "react";
import { Button, ErrorNotice, IconButton, SearchField, Switch } from "../../components";
import { api, type Instance } from "../../host";
import { toast, toastError, tr, useAsync, useHostEvent, useIsRunning } from "../../runtime";
import { openFolder } from "./openFolder";

const MOST_LINES = 3000;
const LINES_AFTER_TRIM = 2500;

interface Line {
  key: number;
  text: string;
  level?: string;
}

let lastKey = 0;

function toLine(text: string): Line {
  const level = /error|exception|fatal/i.test(text) ? "error" : /warn/i.test(text) ? "warn" : undefined;
  return { key: ++lastKey, text, level };
}

function useGameLog(id: string) {
  const [lines, setLines] = useState<Line[]>([]);
  const { error, reload } = useAsync(async () => setLines((await api.logs(id)).map(toLine)), [id]);
  useHostEvent("game-log", ({ instance, line }) => {
    if (instance !== id) return;
    const added = toLine(line);
    setLines((kept) => [...(kept.length > MOST_LINES ? kept.slice(-LINES_AFTER_TRIM) : kept), added]);
  });
  return { lines, error, reload };
}

export function LogTab({ instance: { id } }: { instance: Instance }) {
  const { lines, error, reload } = useGameLog(id);
  const running = useIsRunning(id);
  const [filter, setFilter] = useState("");
  const [follow, setFollow] = useState(true);
  const box = useRef<HTMLDivElement>(null);
  useLayoutEffect(() => {
    if (follow) box.current?.scrollTo({ top: box.current.scrollHeight });
  });

  const copy = () =>
    navigator.clipboard
      .writeText(lines.map(({ text }) => text).join("\n"))
      .then(() => toast(tr("Zkopírováno", "Copied"), "success"), toastError);

  const shown = lines.filter(({ text }) => text.toLowerCase().includes(filter.toLowerCase()));
  const placeholder = running
    ? tr("Čekám na výstup hry…", "Waiting for game output…")
    : tr("Log se zobrazí po spuštění hry.", "The log shows up once the game starts.");

  return (
    <div className="stack">
      <div className="inline wrap instance-tools">
        <SearchField placeholder={tr("Filtrovat log…", "Filter log…")} value={filter} onChange={setFilter} />
        <span className="check">
          <Switch label={tr("Sledovat", "Follow")} on={follow} onChange={setFollow} />
          {tr("Sledovat", "Follow")}
        </span>
        <Button
          icon="external"
          title={tr("Živý log v samostatném okně", "Live log in a separate window")}
          onClick={() => api.openLogsWindow().catch(toastError)}
        >
          {tr("Otevřít v okně", "Pop out")}
        </Button>
        <Button icon="copy" onClick={copy}>
          {tr("Kopírovat log", "Copy log")}
        </Button>
        <IconButton
          icon="folder"
          label={tr("Otevřít složku", "Open folder")}
          onClick={() => openFolder(id, "logs")}
        />
      </div>
      <ErrorNotice error={error} onRetry={reload} />
      <div ref={box} className="logbox instance-log selectable">
        {shown.map(({ key, text, level }) => (
          <div key={key} className={level}>
            {text}
          </div>
        ))}
        {shown.length === 0 && <span className="muted">{placeholder}</span>}
      </div>
    </div>
  );
}
