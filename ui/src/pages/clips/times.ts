import { fmtClock } from "../../runtime";

/** "0:05.3" */
export function fmtPlayhead(seconds: number): string {
  const tenths = Number.isFinite(seconds) ? Math.max(0, Math.round(seconds * 10)) : 0;
  return `${fmtClock(Math.floor(tenths / 10))}.${tenths % 10}`;
}
