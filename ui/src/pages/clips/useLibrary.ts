import { useEffect, useEffectEvent, useState } from "react";
import { type ClipInfo, clips } from "../../host";
import { errText, fmtSize, toast, toastError, tr, useHostEvent, useLatestOnly } from "../../runtime";

export type Library = ReturnType<typeof useLibrary>;

/** The clips of the clips folder. After the first listing they follow the recorder's events and the edits. */
export function useLibrary() {
  const [list, setList] = useState<ClipInfo[]>();
  const [error, setError] = useState<string | null>(null);
  const [freshPath, setFreshPath] = useState<string>();
  // Apart from the list, because a thumbnail can be announced before the clip that it belongs to.
  const [newThumbs, setNewThumbs] = useState<Record<string, string>>({});
  const beginListing = useLatestOnly();

  async function reload() {
    const isLatest = beginListing();
    try {
      const listed = await clips.list();
      if (!isLatest()) return;
      setList(listed);
      setError(null);
    } catch (failure) {
      if (isLatest()) setError(errText(failure));
    }
  }
  const load = useEffectEvent(reload);
  useEffect(() => void load(), []);

  const others = (all: ClipInfo[] | undefined, clip: ClipInfo) =>
    (all ?? []).filter(({ path }) => path !== clip.path);
  const add = (clip: ClipInfo) => setList((all) => [clip, ...others(all, clip)]);
  const replace = (old: ClipInfo, clip: ClipInfo) =>
    setList((all) => all?.map((each) => (each.path === old.path ? clip : each)));

  /** Answers whether the clip is gone. */
  async function remove(clip: ClipInfo): Promise<boolean> {
    try {
      await clips.remove(clip.path);
    } catch (failure) {
      toastError(failure);
      return false;
    }
    setList((all) => others(all, clip));
    toast(tr("Klip přesunut do koše", "Clip moved to the recycle bin"));
    return true;
  }

  useHostEvent("clips-saved", (clip) => {
    add(clip);
    setFreshPath(clip.path);
    toast(`${tr("Klip uložen", "Clip saved")} · ${fmtSize(clip.size)}`, "success");
  });
  useHostEvent("clips-thumb", ({ path, thumb }) => setNewThumbs((known) => ({ ...known, [path]: thumb })));
  useHostEvent("clips-toast", ({ kind, text }) => toast(text, kind === "error" ? "error" : "info"));

  const thumbOf = (clip: ClipInfo) => newThumbs[clip.path] ?? clip.thumb;
  return { list, error, freshPath, thumbOf, reload, add, replace, remove };
}
