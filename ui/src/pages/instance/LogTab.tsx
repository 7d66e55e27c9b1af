import { useState } from "react";
import { Button, ErrorNotice, IconButton, LogBox, SearchField, Switch } from "../../components";
import { api, type Instance } from "../../host";
import {
  type LogLine,
  toast,
  toastError,
  tr,
  useAsync,
  useHostEvent,
  useIsRunning,
  useNewLogLines,
  withLogLines,
} from "../../runtime";
import { openFolder } from "./openFolder";

function toneOf(text: string) {
  if (/error|exception|fatal/i.test(text)) return "err";
  return /warn/i.test(text) ? "warn" : undefined;
}

function useGameLog(id: string) {
  const [lines, setLines] = useState<LogLine[]>([]);
  const forgetWaiting = useNewLogLines((instance, texts) => {
    if (instance === id) setLines((kept) => withLogLines(kept, texts));
  });
  function replaceLines(texts: string[]) {
    forgetWaiting(id);
    setLines(withLogLines([], texts));
  }
  const { error, reload } = useAsync(async () => replaceLines(await api.logs(id)), [id]);
  useHostEvent("game-start", (instance) => instance === id && replaceLines([]));
  return { lines, error, reload };
}

export function LogTab({ instance: { id } }: { instance: Instance }) {
  const { lines, error, reload } = useGameLog(id);
  const running = useIsRunning(id);
  const [filter, setFilter] = useState("");
  const [follow, setFollow] = useState(true);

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
      <LogBox
        className="instance-log"
        lines={shown}
        toneOf={toneOf}
        follow={follow}
        placeholder={placeholder}
      />
    </div>
  );
}
