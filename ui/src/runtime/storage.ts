type StorageKey = `qm.${string}`;

/** Browser storage holds only small conveniences, so a failure reads as absent. */
export function readStored(key: StorageKey): string | null {
  try {
    return localStorage.getItem(key);
  } catch {
    return null;
  }
}

/** Null removes the value. */
export function writeStored(key: StorageKey, value: string | null) {
  try {
    if (value === null) localStorage.removeItem(key);
    else localStorage.setItem(key, value);
  } catch {
    // Forgetting a convenience is better than failing the action that set it.
  }
}
