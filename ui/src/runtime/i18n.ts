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
