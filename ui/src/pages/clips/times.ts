import { fmtDecimal } from "../../runtime";

/** "0:05.3", with the language's decimal sign: "0:05,3" in Czech. */
export function fmtPlayhead(seconds: number): string {
  const tenths = Number.isFinite(seconds) ? Math.max(0, Math.round(seconds * 10)) : 0;
  return `${Math.floor(tenths / 600)}:${fmtDecimal((tenths % 600) / 10, 1).padStart(4, "0")}`;
}
