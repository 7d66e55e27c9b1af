import { useEffect, useState } from "react";
import { type ClipsSettings, type ClipsStatus, clips } from "../../host";
import { toastError, useAsync, useHostEvent, useInterval, useLatestOnly } from "../../runtime";

const STATUS_INTERVAL_MS = 1500;

export interface Recorder {
  /** Undefined while unread. */
  status: ClipsStatus | undefined;
  settings: ClipsSettings | undefined;
  /** What the texts name, also while the settings are unread. */
  hotkey: string;
  bufferSecs: number;
  changeSettings: (change: Partial<ClipsSettings>) => Promise<void>;
  setRecording: (on: boolean) => void;
}

/** The recorder's status, kept fresh, and its settings. */
export function useRecorder(): Recorder {
  const { data: status, reload: reloadStatus } = useAsync(clips.status, []);
  useInterval(reloadStatus, STATUS_INTERVAL_MS);
  useHostEvent("clips-status", reloadStatus);

  const [settings, setSettings] = useState<ClipsSettings>();
  useEffect(() => void clips.settings().then(setSettings, () => undefined), []);
  const beginSave = useLatestOnly();

  async function changeSettings(change: Partial<ClipsSettings>) {
    if (!settings) return;
    const isLatest = beginSave();
    const wanted = { ...settings, ...change };
    setSettings(wanted);
    const stored = await clips.saveSettings(wanted).catch((error) => {
      toastError(error);
      // A refused hotkey is stored all the same, so only the back end knows what holds now.
      return clips.settings().catch(() => settings);
    });
    if (isLatest()) setSettings(stored);
    reloadStatus();
  }

  return {
    status,
    settings,
    hotkey: settings?.hotkey ?? "F8",
    bufferSecs: settings?.bufferSecs ?? 60,
    changeSettings,
    setRecording: (on) => clips.setRecording(on).then(reloadStatus, toastError),
  };
}
