import { api, type Settings } from "../../host";
import { errText } from "../format";
import { isEn, setLang, tr } from "../i18n";
import { applyThemeColors, applyUiPrefs } from "../look";
import { isNavPage, normalizeUiPrefs, type UiPrefs } from "../prefs";
import { configureSounds } from "../sounds";
import { startHistoryAt } from "./navigation";
import { store } from "./state";
import { toast } from "./toasts";

/** Whether the back end can store this as a window's width or height. */
export const isWindowSize = (value: number) => Number.isInteger(value) && value >= 0 && value < 2 ** 32;

function adopt(settings: Settings) {
  const prefs = normalizeUiPrefs(settings.ui);
  setLang(settings.language);
  document.documentElement.lang = isEn() ? "en" : "cs";
  applyThemeColors(settings.accentColor, settings.bgStyle);
  applyUiPrefs(prefs);
  configureSounds(prefs.sounds, prefs.soundVolume, prefs.clickSounds);
  store.set({ settings, prefs });
}

export async function loadSettings() {
  adopt(await api.getSettings());
  const { startPage } = store.get().prefs;
  if (isNavPage(startPage)) startHistoryAt(startPage);
}

/**
 * Applies the change at once and writes it behind. Answers whether it was written; a failure is shown.
 * `checked` waits for the write instead: a value that the back end may refuse must not show, nor go along
 * with the next save.
 */
export async function saveSettings(patch: Partial<Settings>, { checked = false } = {}): Promise<boolean> {
  const current = store.get().settings;
  if (!current) return false;
  const settings = { ...current, ...patch };
  // The whole record is written every time, so one refused value would fail every later save.
  if (!isWindowSize(settings.width)) settings.width = current.width;
  if (!isWindowSize(settings.height)) settings.height = current.height;
  if (!checked) adopt(settings);
  try {
    await api.saveSettings(settings);
    if (checked) adopt({ ...(store.get().settings ?? current), ...patch });
    return true;
  } catch (error) {
    const summary = tr("Nastavení se nepodařilo uložit", "Couldn't save the settings");
    toast(`${summary}: ${errText(error)}`, "error");
    return false;
  }
}

export const saveUiPrefs = (patch: Partial<UiPrefs>, options?: { checked?: boolean }) =>
  saveSettings({ ui: { ...store.get().prefs, ...patch } }, options);
