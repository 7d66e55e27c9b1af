import { useState } from "react";
import { type ClipInfo, clips, type TrimReq } from "../../../host";
import { errText, fmtSize, toast, tr, useHostEvent } from "../../../runtime";
import type { Player } from "./usePlayer";

type ExportOptions = Pick<TrimReq, "audio" | "precise" | "replace" | "speed" | "text">;

const PLAIN_CUT: ExportOptions = { audio: "mix", precise: false, replace: false, speed: 1, text: "" };
/** An edge this near to the clip's own has not been moved. */
const SLACK = 0.05;

export type Export = ReturnType<typeof useExport>;

/** The choices of an export, and its run. */
export function useExport(
  clip: ClipInfo,
  player: Player,
  onExported: (result: ClipInfo, replaced: boolean) => void,
) {
  const [options, setOptions] = useState(PLAIN_CUT);
  /** In per cent; null while no export runs. */
  const [progress, setProgress] = useState<number | null>(null);
  useHostEvent("clips-trim-progress", ({ path, pct }) => {
    if (path === clip.path) setProgress((running) => (running === null ? null : pct));
  });

  const hasEffects = options.speed !== 1 || options.text.trim() !== "";

  function changesNothing() {
    const isWhole = player.range.start <= SLACK && player.range.end >= player.duration - SLACK;
    const keepsAllTracks = options.audio === "mix" && clip.audioTracks < 3;
    return isWhole && keepsAllTracks && !options.precise && !hasEffects;
  }

  async function run() {
    if (changesNothing()) {
      const hint = tr(
        "Označ úsek na časové ose, nebo přidej efekt (rychlost / text)",
        "Select a range on the timeline, or add an effect (speed / text)",
      );
      return toast(hint, "error");
    }
    const { replace } = options;
    setProgress(0);
    player.pause();
    if (replace) player.detach();
    try {
      const result = await clips.trim({
        path: clip.path,
        ...player.range,
        ...options,
        text: options.text.trim(),
      });
      const saved = `${tr("Střih uložen", "Trim saved")} · ${fmtSize(result.size)}`;
      toast(replace ? tr("Klip oříznut", "Clip trimmed") : saved, "success");
      // The result has its effects already, and may no longer have the tracks to choose from.
      setOptions({ ...PLAIN_CUT, precise: options.precise, replace });
      onExported(result, replace);
    } catch (error) {
      toast(`${tr("Střih selhal", "Trim failed")}: ${errText(error)}`, "error");
      if (replace) player.attach();
    } finally {
      setProgress(null);
    }
  }

  const choose = (change: Partial<ExportOptions>) => setOptions({ ...options, ...change });
  return { options, choose, hasEffects, progress, run };
}
