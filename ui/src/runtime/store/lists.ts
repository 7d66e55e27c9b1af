import { api } from "../../host";
import { errText } from "../format";
import { latestOnly } from "../latest";
import { type StoreState, store } from "./state";
import { toastError } from "./toasts";

/** A reload never rejects, and whoever awaits it sees the newest list, even when it was overtaken. */
function reloader(read: () => Promise<Partial<StoreState>>, errorField: "accountsError" | "instancesError") {
  const begin = latestOnly();
  let newest: Promise<void>;

  async function reload(isNewest: () => boolean): Promise<void> {
    try {
      const lists = await read();
      if (isNewest()) return store.set({ ...lists, [errorField]: null });
    } catch (error) {
      if (isNewest()) {
        store.set({ [errorField]: errText(error) });
        return toastError(error);
      }
    }
    return newest;
  }

  return () => {
    newest = reload(begin());
    return newest;
  };
}

export const reloadAccounts = reloader(async () => {
  const accounts = await api.listAccounts();
  return { accounts, activeAccount: accounts.find(({ active }) => active) ?? null };
}, "accountsError");

export const reloadInstances = reloader(
  async () => ({ instances: await api.listInstances() }),
  "instancesError",
);
