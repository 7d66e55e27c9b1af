import type {
  AccountInfo,
  DownloadEntry,
  GameExit,
  Installation,
  Instance,
  ProgressPayload,
  Settings,
  SystemInfo,
} from "../../host";
import { createStore } from "../createStore";
import { normalizeUiPrefs, type UiPrefs } from "../prefs";
import type { NavEntry } from "./navigation";
import type { Notification, Toast } from "./toasts";
import type { Update } from "./updates";

/** What all pages share. Only the functions of this folder change it. */
export interface StoreState {
  ready: boolean;
  settings: Settings | null;
  /** `settings.ui`, normalised. */
  prefs: UiPrefs;
  system: SystemInfo | null;
  installation: Installation | null;

  accounts: AccountInfo[];
  activeAccount: AccountInfo | null;
  /** Set while the last read failed, so that an empty list is not taken for "none". */
  accountsError: string | null;
  instances: Instance[];
  instancesError: string | null;

  running: string[];
  launching: { id: string; started: boolean } | null;
  crash: GameExit | null;
  progress: Record<string, ProgressPayload>;
  downloads: DownloadEntry[];

  history: NavEntry[];
  cursor: number;
  nav: NavEntry;

  toasts: Toast[];
  notifications: Notification[];

  update: Update | null;
  updateProgress: { done: number; total: number } | null;
}

const HOME: NavEntry = { page: "home" };

export const store = createStore<StoreState>({
  ready: false,
  settings: null,
  prefs: normalizeUiPrefs(null),
  system: null,
  installation: null,
  accounts: [],
  activeAccount: null,
  accountsError: null,
  instances: [],
  instancesError: null,
  running: [],
  launching: null,
  crash: null,
  progress: {},
  downloads: [],
  history: [HOME],
  cursor: 0,
  nav: HOME,
  toasts: [],
  notifications: [],
  update: null,
  updateProgress: null,
});

/** `useStore((state) => state.instances)`: redraws only when the selected value changes. */
export const useStore = store.useSelected;

/** The state at this moment, for handlers and other code that does not draw. */
export const storeState = store.get;

export const useInstance = (id: string | undefined) =>
  useStore((state) => state.instances.find((instance) => instance.id === id));

export const useIsRunning = (id: string | undefined) =>
  useStore((state) => id !== undefined && state.running.includes(id));

/** Whether a task is under way, without redrawing at each of its steps. */
export const useHasProgress = (task: string | undefined) =>
  useStore((state) => task !== undefined && Object.hasOwn(state.progress, task));

export const useProgress = (task: string) =>
  useStore((state) => (Object.hasOwn(state.progress, task) ? state.progress[task] : undefined));
