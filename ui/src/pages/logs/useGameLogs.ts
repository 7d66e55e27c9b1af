import { useEffect, useEffectEvent, useRef, useState } from "react";
import { api } from "../../host";
import { type LogLine, useHostEvent, withLogLines } from "../../runtime";

export interface LogTab {
  running: boolean;
  lines: LogLine[];
}

/** Lines are gathered for this long, so that a flood costs a few redraws and not one for each line. */
const GATHER_MS = 60;

/** The output of every game that has run since the window opened, by instance id in order of appearance. */
export function useGameLogs() {
  const [tabs, setTabs] = useState<ReadonlyMap<string, LogTab>>(new Map());
  const [picked, select] = useState<string>();
  const gathered = useRef(new Map<string, string[]>()).current;
  const timer = useRef<number>(undefined);

  function change(id: string, changed: (tab: LogTab) => Partial<LogTab>) {
    setTabs((all) => {
      const tab = all.get(id) ?? { running: false, lines: [] };
      return new Map(all).set(id, { ...tab, ...changed(tab) });
    });
  }

  function replaceLines(id: string, texts: string[]) {
    gathered.delete(id);
    change(id, () => ({ lines: withLogLines([], texts) }));
  }

  function showGathered() {
    for (const [id, texts] of gathered) change(id, ({ lines }) => ({ lines: withLogLines(lines, texts) }));
    gathered.clear();
    timer.current = undefined;
  }

  useHostEvent("game-log", ({ instance, line }) => {
    if (!gathered.has(instance)) gathered.set(instance, []);
    gathered.get(instance)?.push(line);
    timer.current ??= window.setTimeout(showGathered, GATHER_MS);
  });
  useHostEvent("game-start", (id) => {
    replaceLines(id, []);
    change(id, () => ({ running: true }));
    select(id);
  });
  useHostEvent("game-exit", ({ instance }) => change(instance, () => ({ running: false })));

  const loadRunning = useEffectEvent(async () => {
    for (const id of await api.running()) {
      change(id, () => ({ running: true }));
      api.logs(id).then((texts) => replaceLines(id, texts));
    }
  });
  useEffect(() => void loadRunning(), []);

  return { tabs, selected: picked ?? tabs.keys().next().value, select };
}
