import { api } from "../../host";
import { errText } from "../format";
import { store } from "./state";

export type ToastKind = "info" | "success" | "error";

export interface Toast {
  id: number;
  text: string;
  kind: ToastKind;
  /** The name of a pixel icon. */
  icon?: string;
}

export interface Notification extends Toast {
  at: number;
  read: boolean;
}

const KEPT_NOTIFICATIONS = 30;
const SHOWN_MS: Record<ToastKind, number> = { info: 4000, success: 4000, error: 9000 };

let lastId = 0;

export function toast(text: string, kind: ToastKind = "info", icon?: string) {
  const shown = { id: ++lastId, text, kind, icon };
  store.set(({ toasts, notifications }) => ({
    toasts: [...toasts, shown],
    notifications: [{ ...shown, at: Date.now(), read: false }, ...notifications].slice(0, KEPT_NOTIFICATIONS),
  }));
  if (kind === "error") api.log("error", text);
  setTimeout(
    () => store.set(({ toasts }) => ({ toasts: toasts.filter((other) => other !== shown) })),
    SHOWN_MS[kind] ?? SHOWN_MS.info,
  );
}

/** Fits a promise's `catch`. */
export const toastError = (error: unknown) => toast(errText(error), "error");

export function markNotificationsRead() {
  const { notifications } = store.get();
  if (notifications.every(({ read }) => read)) return;
  store.set({ notifications: notifications.map((notification) => ({ ...notification, read: true })) });
}
