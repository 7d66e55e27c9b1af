import type { DownloadEntry, ProgressPayload } from "../../host";
import { withoutKey } from "../values";
import { reloadInstances } from "./lists";
import { store } from "./state";

export const isActiveDownload = ({ status }: DownloadEntry) => status === "running" || status === "paused";

export function endProgress(task: string) {
  store.set(({ progress }) => ({ progress: withoutKey(progress, task) }));
}

export function onProgress(step: ProgressPayload) {
  if (step.total === 0 && step.done === 1) endProgress(step.task);
  else store.set(({ progress }) => ({ progress: { ...progress, [step.task]: step } }));
}

export function onDownloads(downloads: DownloadEntry[]) {
  const wasBusy = store.get().downloads.some(isActiveDownload);
  store.set({ downloads });
  // A finished modpack is a new instance.
  if (wasBusy && !downloads.some(isActiveDownload)) reloadInstances();
}
