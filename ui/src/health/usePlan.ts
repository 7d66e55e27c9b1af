import { useEffect, useEffectEvent, useState } from "react";
import { playSound, toast, toastError, toggled, tr, useAction } from "../runtime";

export interface PlanEntry {
  id: string;
  group: string;
  title: string;
  detail: string;
  /** Ticked at first, unless false. */
  checked?: boolean;
}

/** The back end's side of a tool that proposes changes, applies the chosen ones and can undo them. */
export interface PlanTool<Plan, Entry extends PlanEntry, Result> {
  plan: (instance: string) => Promise<Plan>;
  apply: (instance: string, ids: string[]) => Promise<Result>;
  /** Answers, where the tool names them, the files that it had to leave in the mods folder. */
  undo: (instance: string) => Promise<string[] | null>;
  entriesOf: (plan: Plan) => Entry[];
  isSuccess: (result: Result) => boolean;
}

export interface PlanDialogProps {
  instance: string;
  onClose: () => void;
  /** Called whenever the instance's files may have changed. */
  onDone: () => void;
}

/** Loading → plan → report, and after an undo back to loading. */
export function usePlan<Plan extends { undoAvailable: boolean }, Entry extends PlanEntry, Result>(
  tool: PlanTool<Plan, Entry, Result>,
  { instance, onClose, onDone }: PlanDialogProps,
) {
  const [plan, setPlan] = useState<Plan | null>(null);
  const [unticked, setUnticked] = useState<string[]>([]);
  const [result, setResult] = useState<Result | null>(null);
  const [working, run] = useAction();
  const entries = plan ? tool.entriesOf(plan) : [];
  const chosen = entries.map(({ id }) => id).filter((id) => !unticked.includes(id));

  const giveUp = useEffectEvent((error: unknown) => {
    toastError(error);
    onClose();
  });

  useEffect(() => {
    if (plan) return;
    let current = true;
    const show = (loaded: Plan) => {
      setPlan(loaded);
      setUnticked(tool.entriesOf(loaded).flatMap(({ id, checked }) => (checked === false ? id : [])));
    };
    tool.plan(instance).then(
      (loaded) => current && show(loaded),
      (error) => current && giveUp(error),
    );
    return () => {
      current = false;
    };
  }, [tool, instance, plan]);

  async function apply() {
    try {
      const outcome = await tool.apply(instance, chosen);
      setResult(outcome);
      playSound(tool.isSuccess(outcome) ? "done" : "error");
    } catch (error) {
      // A run that failed half way has changed something too, and can be undone.
      tool.plan(instance).then(
        ({ undoAvailable }) => setPlan((shown) => shown && { ...shown, undoAvailable }),
        () => {},
      );
      throw error;
    } finally {
      onDone();
    }
  }

  async function undo(confirmation: string) {
    const left = (await tool.undo(instance)) ?? [];
    if (left.length > 0) {
      // Beside the versions put back, the game would load both: the player has to take them out.
      const files = left.join(", ");
      toast(
        tr(
          `${confirmation}, ale tyhle mody nešly dát do koše a zůstaly ve složce mods vedle vrácených verzí: ${files}. Vyndej je odtamtud.`,
          `${confirmation}, but these mods couldn't go to the trash and are still in the mods folder beside the versions put back: ${files}. Take them out of there.`,
        ),
        "error",
      );
    } else {
      toast(confirmation, "success");
    }
    setResult(null);
    setPlan(null);
    onDone();
  }

  return {
    plan,
    entries,
    chosen,
    result,
    working,
    toggle: (id: string) => setUnticked(toggled(unticked, id)),
    apply: () => run(apply),
    undo: (confirmation: string) => run(() => undo(confirmation)),
  };
}
