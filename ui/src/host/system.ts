import { invoke } from "./door";

/** The addresses of this installation; one that is not configured is empty. */
export interface Installation {
  apiUrl: string;
  mirrorUrl: string;
  websiteUrl: string;
  faceServiceUrl: string;
  musicAppUrl: string;
  gameServer: string;
  gameServerFallback: string;
  secondGameServer: string;
}

export interface FileDrag {
  paths: string[];
  position: { x: number; y: number };
}

export interface FileDialog {
  title?: string;
  filters?: { name: string; extensions: string[] }[];
  defaultPath?: string;
}

export const currentWindow = {
  minimize: () => invoke("host:window.minimize"),
  toggleMaximize: () => invoke("host:window.toggle_maximize"),
  close: () => invoke("host:window.close"),
};

/** The system's own dialogs. A cancelled picker answers null. */
export const dialog = {
  openFile: (options: FileDialog) => invoke<string | null>("host:dialog.open", options),
  openFolder: (options: FileDialog = {}) =>
    invoke<string | null>("host:dialog.open", { ...options, directory: true }),
  save: (options: FileDialog) => invoke<string | null>("host:dialog.save", options),
  confirm: (message: string) => invoke<boolean>("host:dialog.confirm", { message }),
};

export const opener = {
  openUrl: (url: string) => invoke("host:opener.open_url", { url }),
  openPath: (path: string) => invoke("host:opener.open_path", { path }),
  reveal: (path: string) => invoke("host:opener.reveal", { path }),
};

export const updater = {
  check: () => invoke<{ version: string; notes: string | null } | null>("host:updater.check"),
  /** Reports through the event "host:update-progress". */
  install: () => invoke("host:updater.install"),
};

export const readInstallation = () => invoke<Installation>("host:app.installation");
export const joinPath = (...paths: string[]) => invoke<string>("host:path.join", { paths });
export const restartProcess = () => invoke("host:process.restart");

/** Opens a file or folder with the system, or shows it in its folder when it cannot be opened. */
export const openOrReveal = (path: string) => opener.openPath(path).catch(() => opener.reveal(path));
