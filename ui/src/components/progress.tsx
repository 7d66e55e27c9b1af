import { cx, fmtProgressCounts, percentOf, useProgress } from "../runtime";

export function ProgressBar({ done, total }: { done: number; total: number }) {
  const indeterminate = total <= 1 && done === 0;
  const percent = percentOf(done, total);
  return (
    <div
      className={cx("progress", indeterminate && "indet")}
      role="progressbar"
      aria-valuenow={indeterminate ? undefined : Math.round(percent)}
    >
      <div style={indeterminate ? undefined : { width: `${percent}%` }} />
    </div>
  );
}

/** The label, counts and bar of a task; nothing while the task is not under way. */
export function TaskProgress({ task }: { task: string }) {
  const step = useProgress(task);
  if (!step) return null;
  return (
    <div className="task-progress">
      <div className="inline spread">
        <span className="ellipsis">{step.label}…</span>
        <span className="muted nowrap">{fmtProgressCounts(step.done, step.total)}</span>
      </div>
      <ProgressBar done={step.done} total={step.total} />
    </div>
  );
}
