import { fmtDate, fmtDecimal, tr } from "./i18n";

const KIB = 1024;
export const MIB = KIB ** 2;
export const GIB = KIB ** 3;

export const LOADER_LABEL: Record<string, string> = {
  vanilla: "Vanilla",
  fabric: "Fabric",
  quilt: "Quilt",
  forge: "Forge",
  neoforge: "NeoForge",
};

/** "Fabric 1.21.4" */
export const fmtGame = (loader: string, mcVersion: string) =>
  `${LOADER_LABEL[loader] ?? loader} ${mcVersion}`;

export function errText(error: unknown): string {
  if (typeof error === "string") return error;
  if (error instanceof Error) return error.message;
  return JSON.stringify(error) ?? String(error);
}

export function fmtDuration(seconds: number): string {
  if (seconds < 60) return `${Math.floor(seconds)} s`;
  const minutes = Math.floor(seconds / 60);
  return minutes < 60 ? `${minutes} min` : `${Math.floor(minutes / 60)} h ${minutes % 60} min`;
}

/** "1:05" */
export function fmtClock(seconds: number): string {
  const whole = Math.round(seconds);
  return `${Math.floor(whole / 60)}:${String(whole % 60).padStart(2, "0")}`;
}

export function fmtAgo(unixSeconds: number | null | undefined): string {
  if (!unixSeconds) return tr("nikdy", "never");
  const minutes = Math.floor((Date.now() / 1000 - unixSeconds) / 60);
  const hours = Math.floor(minutes / 60);
  const days = Math.floor(hours / 24);
  if (minutes < 1) return tr("právě teď", "just now");
  if (hours < 1) return tr(`před ${minutes} min`, `${minutes} min ago`);
  if (days < 1) return tr(`před ${hours} h`, `${hours} h ago`);
  if (days === 1) return tr("včera", "yesterday");
  if (days < 30) return tr(`před ${days} dny`, `${days} days ago`);
  return fmtDate(unixSeconds * 1000);
}

/** `fmtAgo` for a date as a service writes it. */
export const fmtSince = (date: string) => fmtAgo(Date.parse(date) / 1000);

export function fmtSize(bytes: number): string {
  if (bytes < KIB) return `${Math.round(bytes)} B`;
  if (bytes < MIB) return `${(bytes / KIB).toFixed(0)} KB`;
  if (bytes < GIB) return `${fmtDecimal(bytes / MIB, 1)} MB`;
  return `${fmtDecimal(bytes / GIB, 2)} GB`;
}

/** An amount of memory given in MiB, as "4 GB" or "4.5 GB" ("4,5 GB" in Czech). */
export const fmtMemory = (mebibytes: number, decimals = 0) => `${fmtDecimal(mebibytes / 1024, decimals)} GB`;

export function fmtNum(n: number): string {
  if (n >= 1_000_000) return `${fmtDecimal(n / 1_000_000, 1)}M`;
  if (n >= 1000) return `${fmtDecimal(n / 1000, n < 10_000 ? 1 : 0)}k`;
  return String(n);
}

/** A task does not say what it counts: a total this large is bytes, a total of one is no count at all. */
export function fmtProgressCounts(done: number, total: number): string {
  if (total <= 1) return "";
  if (total <= 100_000) return `${done} / ${total}`;
  return `${(done / MIB).toFixed(0)} / ${(total / MIB).toFixed(0)} MB`;
}

export const percentOf = (done: number, total: number) =>
  total > 0 ? Math.min(100, (done / total) * 100) : 0;

/** The number on a small badge. */
export const fmtBadge = (count: number) => (count > 9 ? "9+" : String(count));

/** Lower case without accents, for searching. */
export const foldText = (text: string) =>
  text
    .toLowerCase()
    .normalize("NFD")
    .replace(/[\u0300-\u036f]/g, "");
