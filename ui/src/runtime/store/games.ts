import { api, type GameExit } from "../../host";
import { errText } from "../format";
import { tr } from "../i18n";
import { playSound } from "../sounds";
import { concealIn } from "../streamer";
import { reloadInstances } from "./lists";
import { store } from "./state";
import { endProgress, onProgress } from "./tasks";
import { toast } from "./toasts";

const STARTED_CARD_MS = 1600;

export const dismissLaunch = () => store.set({ launching: null });
export const clearCrash = () => store.set({ crash: null });

function dismissLaunchOf(id: string) {
  if (store.get().launching?.id === id) dismissLaunch();
}

/** The one way to start a game. `server` is an address, or "world:" and a world's name. */
export async function play(id: string, server?: string) {
  store.set({ launching: { id, started: false } });
  playSound("launch");
  onProgress({ task: id, label: tr("Spouštím", "Starting"), done: 0, total: 1 });
  try {
    await api.launch(id, server);
  } catch (error) {
    dismissLaunchOf(id);
    endProgress(id);
    toast(concealIn(errText(error), server?.replace(/^world:/, "")), "error");
  }
}

/** A server joins with its own instance, or with the first one when that instance is gone. */
export function joinServer({ instance, address }: { instance: string; address: string }) {
  const { instances } = store.get();
  const chosen = instances.find(({ id }) => id === instance) ?? instances[0];
  if (chosen) play(chosen.id, address);
  else toast(tr("Nejdřív si vytvoř instanci", "Create an instance first"), "error");
}

export function onGameStart(id: string) {
  store.set(({ running }) => ({ running: [...new Set([...running, id])] }));
  if (store.get().launching?.id !== id) return;
  store.set({ launching: { id, started: true } });
  setTimeout(() => dismissLaunchOf(id), STARTED_CARD_MS);
}

export function onGameExit(exit: GameExit) {
  store.set(({ running }) => ({ running: running.filter((id) => id !== exit.instance) }));
  reloadInstances();
  if (!exit.crash) return;
  playSound("error");
  store.set({ crash: exit });
}
