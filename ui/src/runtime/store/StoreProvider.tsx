import { type ReactNode, useEffect } from "react";
import { api, listen, readInstallation } from "../../host";
import { GIB } from "../format";
import { fmtDecimal, tr } from "../i18n";
import { concealIn } from "../streamer";
import { onGameExit, onGameStart } from "./games";
import { reloadAccounts, reloadInstances } from "./lists";
import { loadSettings } from "./settings";
import { store } from "./state";
import { onDownloads, onProgress } from "./tasks";
import { toast, toastError } from "./toasts";
import { checkUpdate } from "./updates";

const START_SCREEN_MS = 1200;
const UPDATE_CHECK_MS = 3 * 60 * 60 * 1000;

function onCompatFixed({ fixed }: { fixed: string[] }) {
  toast(`${tr("Opraveny nekompatibilní mody", "Fixed incompatible mods")}:\n${fixed.join("\n")}`, "success");
}

function onLowDisk(freeBytes: number) {
  const left = fmtDecimal(freeBytes / GIB, 1);
  const text = tr(
    `Na disku dochází místo (zbývá ${left} GB). Přesuň data v Nastavení → Přesunout data.`,
    `Your disk is running out of space (${left} GB left). Move your data in Settings → Move data.`,
  );
  toast(text, "error");
}

async function loadState() {
  // Failures of these reach the log as unhandled rejections.
  api.systemInfo().then((system) => store.set({ system }));
  readInstallation().then((installation) => store.set({ installation }));
  api.running().then((running) => store.set({ running }));
  api.downloadList().then((downloads) => store.set({ downloads }));

  await Promise.all([
    loadSettings().catch(toastError),
    reloadAccounts(),
    reloadInstances(),
    new Promise((resolve) => setTimeout(resolve, START_SCREEN_MS)),
  ]);
  store.set({ ready: true });
}

function startStore() {
  const listeners = [
    listen("progress", onProgress),
    listen("downloads", onDownloads),
    listen("game-start", onGameStart),
    listen("game-exit", onGameExit),
    listen("compat-fixed", onCompatFixed),
    listen("low-disk", onLowDisk),
    listen("instances-changed", reloadInstances),
    listen("toast", ({ text, kind, private: hidden = [] }) => toast(concealIn(text, ...hidden), kind)),
  ];
  loadState();
  checkUpdate();
  const updateTimer = setInterval(checkUpdate, UPDATE_CHECK_MS);
  return () => {
    clearInterval(updateTimer);
    for (const stopListening of listeners) stopListening();
  };
}

/** Fills the store and keeps it in step with the back end for as long as it is shown. */
export function StoreProvider({ children }: { children: ReactNode }) {
  useEffect(startStore, []);
  return children;
}
