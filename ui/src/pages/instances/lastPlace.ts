import { useEffect } from "react";
import { api, type LastPlace, listen } from "../../host";
import { createStore, withoutKey } from "../../runtime";

/** By instance id; null while it loads and when there is none. */
const cache = createStore<{ places: Record<string, LastPlace | null> }>({ places: {} });

function remember(id: string, place: LastPlace | null) {
  cache.set(({ places }) => ({ places: { ...places, [id]: place } }));
}

/** Whoever shows this instance's place asks for it again. */
export function refreshLastPlace(id: string) {
  cache.set(({ places }) => ({ places: withoutKey(places, id) }));
}

listen("game-exit", (exit) => refreshLastPlace(exit.instance));

/** Where the player last was in an instance. It only decorates, so a failure counts as nowhere. */
export function useLastPlace(id: string | undefined): LastPlace | null {
  const place = cache.useSelected(({ places }) => (id && Object.hasOwn(places, id) ? places[id] : undefined));
  const isKnown = place !== undefined;
  useEffect(() => {
    if (!id || isKnown || Object.hasOwn(cache.get().places, id)) return;
    remember(id, null);
    api.lastPlace(id).then(
      (found) => found && remember(id, found),
      () => {},
    );
  }, [id, isKnown]);
  return place ?? null;
}

/** What `play` takes to go back to a place. */
export const destinationOf = ({ kind, name }: LastPlace) => (kind === "server" ? name : `world:${name}`);
