/** The one door between the pages and the back end, put into every page by the window host. */
export interface QuelmarHost {
  /** Rejects with the command's error text. */
  invoke(name: string, args?: object): Promise<unknown>;
  /** Answers a function that stops listening. */
  listen(event: string, handler: (payload: never) => void): () => void;
  fileUrl(path: string): string;
}

declare global {
  interface Window {
    quelmarHost: QuelmarHost;
  }
}

export function invoke<Result = void>(name: string, args: object = {}): Promise<Result> {
  return window.quelmarHost.invoke(name, args) as Promise<Result>;
}

/** An address from which the page can load a local picture or video. */
export function fileUrl(path: string): string {
  return window.quelmarHost.fileUrl(path);
}
