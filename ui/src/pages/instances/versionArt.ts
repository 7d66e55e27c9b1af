import { useEffect } from "react";
import { api, type VersionArt } from "../../host";
import { createStore } from "../../runtime";

const cache = createStore<{ art: Record<string, VersionArt> }>({ art: {} });
let asked = false;

/** The art of a game version. It is asked for once in the window's life, and a failure means none. */
export function useVersionArt(version: string): VersionArt | null {
  useEffect(() => {
    if (asked) return;
    asked = true;
    api.versionArt().then(
      (art) => cache.set({ art }),
      () => {},
    );
  }, []);
  return cache.useSelected(({ art }) => (Object.hasOwn(art, version) && art[version]) || null);
}
