import { useCallback, useEffect, useState } from "react";
import { api, type ContentEntry, type ContentUpdate } from "../../../host";
import { toast, toastError, tr, useAction, useAsync, useHasProgress, useHostEvent } from "../../../runtime";

/** What `load` reads of the instance, read again whenever one of its tasks has ended. */
export function useReadAfterWork<Data>(instance: string, load: () => Promise<Data>) {
  const reading = useAsync(load, [instance]);
  const isWorking = useHasProgress(instance);
  const { reload } = reading;
  useEffect(() => (isWorking ? reload : undefined), [isWorking, reload]);
  return { ...reading, isWorking };
}

/** The instance's content, read again whenever one of its tasks has ended. */
export const useContentList = (instance: string) =>
  useReadAfterWork(instance, () => api.listContent(instance));

/** Takes the files that are dropped on the window, and answers whether some are being held over it. */
export function useFileDrop(instance: string, reload: () => void): boolean {
  const [dragging, setDragging] = useState(false);
  useHostEvent("host:drag-enter", () => setDragging(true));
  useHostEvent("host:drag-over", () => setDragging(true));
  useHostEvent("host:drag-leave", () => setDragging(false));
  useHostEvent("host:drag-drop", ({ paths }) => {
    setDragging(false);
    api
      .addLocalFiles(instance, paths)
      .then((count) => toast(`${tr("Přidáno souborů", "Files added")}: ${count}`, "success"), toastError)
      // A failure leaves the files that were copied before it.
      .then(reload);
  });
  return dragging;
}

/** The name of a file, whether it is switched on or off. */
export const baseName = (file: string) => file.replace(/(\.disabled)+$/, "");

/** The same for an entry, switched on or off, and for its update. */
const placeOf = ({ kind, file }: ContentEntry | ContentUpdate) => `${kind}/${baseName(file)}`;

function announce(count: number, problems: string[]) {
  if (problems.length > 0) {
    toast([`${tr("Některé se nepovedly", "Some failed")}:`, ...problems].join("\n"), "error");
  } else {
    toast(tr(`Aktualizováno: ${count} (záloha vytvořena)`, `Updated: ${count} (backup created)`), "success");
  }
}

export type Updates = ReturnType<typeof useUpdates>;

export function useUpdates(instance: string, entries: ContentEntry[], reload: () => void) {
  const [found, setFound] = useState<ContentUpdate[]>([]);
  const [unchecked, setUnchecked] = useState<string[]>([]);
  const [checking, runCheck] = useAction();
  const [applying, setApplying] = useState(false);

  const check = () =>
    runCheck(async () => {
      const { updates, unchecked } = await api.checkUpdates(instance);
      setFound(updates);
      setUnchecked(unchecked);
      if (updates.length === 0 && unchecked.length === 0)
        toast(tr("Všechno je aktuální", "Everything is up to date"), "success");
    });

  // The rows are only spared a redraw while this stays the same function.
  const apply = useCallback(
    async (chosen: ContentUpdate[]) => {
      setApplying(true);
      try {
        announce(chosen.length, await api.applyUpdates(instance, chosen));
        setFound((updates) => updates.filter((update) => !chosen.includes(update)));
        reload();
      } catch (error) {
        toastError(error);
      }
      setApplying(false);
    },
    [instance, reload],
  );

  // Updating a file that was deleted since the check would bring it back.
  const present = new Set(entries.map(placeOf));
  const available = found.filter((update) => present.has(placeOf(update)));
  const byPlace = new Map(available.map((update) => [placeOf(update), update]));
  const of = (entry: ContentEntry) => byPlace.get(placeOf(entry));
  return { available, unchecked, of, checking, check, applying, apply };
}
