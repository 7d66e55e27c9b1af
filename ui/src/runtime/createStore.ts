import { useSyncExternalStore } from "react";

/** State that lives outside the component tree, of which a component follows only the part it selects. */
export function createStore<State extends object>(initial: State) {
  let state = initial;
  const listeners = new Set<() => void>();

  function subscribe(listener: () => void) {
    listeners.add(listener);
    return () => void listeners.delete(listener);
  }

  return {
    get: () => state,

    set(change: Partial<State> | ((current: State) => Partial<State>)) {
      state = { ...state, ...(typeof change === "function" ? change(state) : change) };
      for (const listener of listeners) listener();
    },

    /** `select` must answer a stored value or a primitive: a fresh list or object would redraw for ever. */
    useSelected: <Selected>(select: (current: State) => Selected): Selected =>
      useSyncExternalStore(subscribe, () => select(state)),
  };
}
