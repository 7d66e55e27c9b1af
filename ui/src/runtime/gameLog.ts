import { useRef } from "react";
import { useHostEvent } from "./hooks";

export interface LogLine {
  /** Unique in this window, so that a line keeps its element while older ones leave. */
  key: number;
  text: string;
}

const MOST_LINES = 3000;
const LINES_AFTER_TRIM = 2500;
const GATHER_MS = 60;

let lastKey = 0;

/** The log with these lines at its end. A full log loses 500 lines at once, which keeps trimming rare. */
export function withLogLines(log: readonly LogLine[], texts: readonly string[]): LogLine[] {
  const lines = [...log];
  for (const text of texts) {
    if (lines.length > MOST_LINES) lines.splice(0, lines.length - LINES_AFTER_TRIM);
    lines.push({ key: ++lastKey, text });
  }
  return lines;
}

/**
 * Hands over the games' new lines a few times a second, so that a flood does not cost a redraw for each.
 * Answers a function that forgets an instance's waiting lines, for when its whole log is replaced.
 */
export function useNewLogLines(take: (instance: string, texts: string[]) => void) {
  const waiting = useRef(new Map<string, string[]>()).current;

  useHostEvent("game-log", ({ instance, line }) => {
    if (waiting.has(instance)) {
      waiting.get(instance)?.push(line);
      return;
    }
    waiting.set(instance, [line]);
    setTimeout(() => {
      const texts = waiting.get(instance);
      waiting.delete(instance);
      if (texts) take(instance, texts);
    }, GATHER_MS);
  });

  return (instance: string) => void waiting.delete(instance);
}
