/** A text in both languages, for tables that are built before the language is known: `tr(...label)`. */
export type Bilingual = readonly [czech: string, english: string];

let language = "cs";

export function setLang(lang: string) {
  language = lang;
}

export const isEn = () => language === "en";

/** Call it while drawing, never at module level: the language can change at any time. */
export const tr = (czech: string, english: string) => (isEn() ? english : czech);

export const locale = () => tr("cs-CZ", "en-GB");

const NAV_LABELS = new Map([
  ["Domů", "Home"],
  ["Instance", "Instances"],
  ["Mody", "Mods"],
  ["Natáčení", "Recording"],
  ["Klipy", "Clips"],
  ["Servery", "Servers"],
  ["Přátelé", "Friends"],
  ["Nastavení", "Settings"],
]);

/** Translates a Czech navigation label; any other label stays as it is. */
export const t = (label: string) => tr(label, NAV_LABELS.get(label) ?? label);

/** The Czech forms of a counted text: one (1), few (2 to 4), other (0, 5 and more, and decimals). */
export type CzechForms = readonly [one: string, few: string, other: string];
/** The English forms of a counted text: one (1) and other. */
export type EnglishForms = readonly [one: string, other: string];

const pluralRules = new Map<string, Intl.PluralRules>();
const numberFormats = new Map<string, Intl.NumberFormat>();
const dateFormats = new Map<string, Intl.DateTimeFormat>();

/** One formatter for each language and setting, made when it is first needed. */
function cached<T>(formats: Map<string, T>, key: string, make: () => T): T {
  let format = formats.get(key);
  if (!format) {
    format = make();
    formats.set(key, format);
  }
  return format;
}

/** A number with this many decimals, as the page's language writes it: "3,0" in Czech, "3.0" in English. */
export function fmtDecimal(value: number, decimals: number): string {
  const lang = locale();
  const format = cached(
    numberFormats,
    `${lang}/${decimals}`,
    () =>
      new Intl.NumberFormat(lang, {
        minimumFractionDigits: decimals,
        maximumFractionDigits: decimals,
        useGrouping: false,
      }),
  );
  return format.format(value);
}

/** A whole number with the language's grouping: "1 200" in Czech, "1,200" in English. */
export function fmtCount(value: number): string {
  const lang = locale();
  return cached(numberFormats, lang, () => new Intl.NumberFormat(lang)).format(value);
}

const DATE_STYLES = {
  /** "30. 12. 2026" */
  date: {},
  /** "30. 12. 2026 9:28:39" */
  moment: {
    year: "numeric",
    month: "numeric",
    day: "numeric",
    hour: "numeric",
    minute: "numeric",
    second: "numeric",
  },
  /** "30. 12. 2026 9:28" */
  message: { dateStyle: "medium", timeStyle: "short" },
} satisfies Record<string, Intl.DateTimeFormatOptions>;

/** A moment, given in milliseconds, as the language writes it. */
export function fmtDate(milliseconds: number, style: keyof typeof DATE_STYLES = "date"): string {
  const lang = locale();
  const format = cached(
    dateFormats,
    `${lang}/${style}`,
    () => new Intl.DateTimeFormat(lang, DATE_STYLES[style]),
  );
  return format.format(milliseconds);
}

/**
 * A counted text in the form that its number takes, with "{n}" filled in:
 * `trCount(n, ["{n} instance", "{n} instance", "{n} instancí"], ["{n} instance", "{n} instances"])`.
 * A whole number is written as it is, a fraction with the language's decimal sign.
 */
export function trCount(count: number, czech: CzechForms, english: EnglishForms): string {
  const lang = locale();
  const rules = cached(pluralRules, lang, () => new Intl.PluralRules(lang));
  const category = rules.select(count);
  const form = isEn()
    ? english[category === "one" ? 0 : 1]
    : czech[category === "one" ? 0 : category === "few" ? 1 : 2];
  const number = Number.isInteger(count) ? String(count) : fmtDecimal(count, fractionDigits(count));
  return form.replaceAll("{n}", number);
}

const fractionDigits = (value: number) => Math.min(3, String(value).split(".")[1]?.length ?? 0);
