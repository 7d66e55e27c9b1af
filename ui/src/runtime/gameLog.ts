export interface LogLine {
  /** Unique in this window, so that a line keeps its element while older ones leave. */
  key: number;
  text: string;
}

const MOST_LINES = 3000;
const LINES_AFTER_TRIM = 2500;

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

export function logLineTone(text: string): "error" | "warn" | undefined {
  if (/error|exception|fatal|crash/i.test(text)) return "error";
  return /\bwarn/i.test(text) ? "warn" : undefined;
}
