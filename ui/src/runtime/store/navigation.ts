import type { NavPage } from "../prefs";
import { clamp } from "../values";
import { store } from "./state";

export type PageId = NavPage | "instance" | "settings" | "accounts";

export interface NavEntry {
  page: PageId;
  /** An instance id. */
  id?: string;
  /** A tab or section of the page. */
  tab?: string;
  /** A search text. */
  q?: string;
}

const HISTORY_LENGTH = 30;

function show(history: NavEntry[], cursor = history.length - 1) {
  store.set({ history, cursor, nav: history[cursor] });
}

function step(by: number) {
  const { history, cursor } = store.get();
  show(history, clamp(cursor + by, 0, history.length - 1));
}

/** Each call is a choice of its own, with an entry of its own: a page can tell a second choice of the same place. */
export function go(entry: NavEntry) {
  const { history, cursor } = store.get();
  show([...history.slice(0, cursor + 1), { ...entry }].slice(-HISTORY_LENGTH));
}

const samePlace = (one: NavEntry, other: NavEntry) =>
  one.page === other.page && one.id === other.id && one.tab === other.tab && one.q === other.q;

/**
 * Takes a deleted instance's pages out of the history, so that Back and Forward no longer lead to them. Two
 * entries of one place that then meet become one, so that no press of Back seems to do nothing.
 */
export function forgetInstance(id: string) {
  const { history, cursor } = store.get();
  const shown = history[cursor];
  const kept: NavEntry[] = [];
  for (const entry of history) {
    if (entry !== shown && entry.id === id) continue;
    const last = kept.at(-1);
    if (last && samePlace(last, entry)) {
      if (entry === shown) kept[kept.length - 1] = entry;
    } else {
      kept.push(entry);
    }
  }
  show(kept, kept.indexOf(shown));
}

export const back = () => step(-1);
export const forward = () => step(1);

export const startHistoryAt = (page: PageId) => show([{ page }]);
