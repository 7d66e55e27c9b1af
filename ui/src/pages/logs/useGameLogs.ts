import { useEffect, useEffectEvent, useState } from "react";
import { api } from "../../host";
import { type LogLine, useHostEvent, useNewLogLines, withLogLines } from "../../runtime";

const quiet = () => {};

export interface LogTab {
  running: boolean;
  lines: LogLine[];
}

/** The output of every game that has run since the window opened, by instance id in order of appearance. */
export function useGameLogs() {
  const [tabs, setTabs] = useState<ReadonlyMap<string, LogTab>>(new Map());
  const [picked, select] = useState<string>();

  function change(id: string, changed: (tab: LogTab) => Partial<LogTab>) {
    setTabs((all) => {
      const tab = all.get(id) ?? { running: false, lines: [] };
      return new Map(all).set(id, { ...tab, ...changed(tab) });
    });
  }

  const forgetWaiting = useNewLogLines((id, texts) =>
    change(id, ({ lines }) => ({ lines: withLogLines(lines, texts) })),
  );

  function replaceLines(id: string, texts: string[]) {
    forgetWaiting(id);
    change(id, () => ({ lines: withLogLines([], texts) }));
  }

  useHostEvent("game-start", (id) => {
    replaceLines(id, []);
    change(id, () => ({ running: true }));
    select(id);
  });
  useHostEvent("game-exit", ({ instance }) => change(instance, () => ({ running: false })));

  // This window says nothing of a failure: its tabs simply stay empty.
  const loadRunning = useEffectEvent(async () => {
    for (const id of await api.running().catch(() => [])) {
      change(id, () => ({ running: true }));
      api.logs(id).then((texts) => replaceLines(id, texts), quiet);
    }
  });
  useEffect(() => void loadRunning(), []);

  return { tabs, selected: picked ?? tabs.keys().next().value, select };
}
