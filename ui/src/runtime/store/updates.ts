import { api, listen, type ManualUpdate, restartProcess, updater } from "../../host";
import { isLinux } from "../environment";
import { errText } from "../format";
import { tr } from "../i18n";
import { store } from "./state";
import { toast } from "./toasts";

export interface Update {
  version: string;
  body: string;
  /** Set where the launcher cannot replace itself and the player downloads the package. */
  manual?: Pick<ManualUpdate, "url" | "kind">;
}

async function findUpdate(): Promise<Update | null> {
  if (isLinux()) {
    const found = await api.checkUpdateManual();
    return (
      found && {
        version: found.version,
        body: found.notes ?? "",
        manual: { url: found.url, kind: found.kind },
      }
    );
  }
  const found = await updater.check();
  return found && { version: found.version, body: found.notes ?? "" };
}

/** Only a check that the player asked for (`manual`) says that it found nothing or failed. */
export async function checkUpdate(manual = false) {
  try {
    const update = await findUpdate();
    api.log("info", update ? `update check: new version ${update.version}` : "update check: up to date");
    store.set({ update });
    if (manual && !update) toast(tr("Máš nejnovější verzi", "You're on the latest version"), "success");
  } catch (error) {
    api.log("warn", `update check failed: ${errText(error)}`);
    if (manual)
      toast(`${tr("Kontrola aktualizací selhala", "Update check failed")}: ${errText(error)}`, "error");
  }
}

export async function installUpdate() {
  const { update } = store.get();
  if (!update || update.manual) return;
  store.set({ updateProgress: { done: 0, total: 0 } });
  const stopListening = listen("host:update-progress", (updateProgress) => store.set({ updateProgress }));
  try {
    await updater.install();
    await restartProcess();
  } catch (error) {
    store.set({ updateProgress: null });
    toast(`${tr("Aktualizace selhala", "Update failed")}: ${errText(error)}`, "error");
  } finally {
    stopListening();
  }
}
