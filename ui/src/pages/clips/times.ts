/** "1:05" */
export function fmtClipLength(seconds: number): string {
  const whole = Math.round(seconds);
  return `${Math.floor(whole / 60)}:${String(whole % 60).padStart(2, "0")}`;
}

/** "0:05.3" */
export function fmtPlayhead(seconds: number): string {
  const tenths = Number.isFinite(seconds) ? Math.max(0, Math.round(seconds * 10)) : 0;
  return `${fmtClipLength(Math.floor(tenths / 10))}.${tenths % 10}`;
}
