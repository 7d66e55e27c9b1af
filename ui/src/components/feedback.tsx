import type { ReactNode } from "react";
import { cx, tr, useStore } from "../runtime";
import { Button } from "./Button";
import { Icon, type IconName } from "./Icon";
import { PixelIcon } from "./PixelIcon";

interface CalloutProps {
  tone?: "red" | "warn";
  icon?: IconName;
  action?: ReactNode;
  children: ReactNode;
}

export function Callout({ tone, icon = tone ? "alert" : "info", action, children }: CalloutProps) {
  return (
    <div className={cx("callout", tone)} role={tone === "red" ? "alert" : undefined}>
      <Icon name={icon} size={18} />
      <div className="grow">{children}</div>
      {action}
    </div>
  );
}

/** The red notice of a failed read; nothing while there is no error. */
export function ErrorNotice({ error, onRetry }: { error: string | null; onRetry?: () => void }) {
  if (error === null) return null;
  const retry = onRetry && (
    <Button small icon="refresh" onClick={() => onRetry()}>
      {tr("Zkusit znovu", "Try again")}
    </Button>
  );
  return (
    <Callout tone="red" action={retry}>
      <span className="selectable">{error}</span>
    </Callout>
  );
}

interface EmptyStateProps {
  icon: IconName;
  title: string;
  text?: ReactNode;
  /** What the player can do about it. */
  children?: ReactNode;
}

export function EmptyState({ icon, title, text, children }: EmptyStateProps) {
  return (
    <div className="empty">
      <Icon name={icon} size={46} stroke={1.5} />
      <b>{title}</b>
      {text && <p>{text}</p>}
      {children && <div className="empty-actions">{children}</div>}
    </div>
  );
}

export function SkeletonList({ rows = 4 }: { rows?: number }) {
  return (
    <div className="list" aria-busy>
      {[...Array(rows).keys()].map((row) => (
        <div key={row} className="row">
          <div className="skeleton skeleton-thumb" />
          <div className="grow stack tight">
            <div className="skeleton" style={{ height: 12, width: `${40 + ((row * 17) % 35)}%` }} />
            <div className="skeleton" style={{ height: 10, width: `${25 + ((row * 11) % 30)}%` }} />
          </div>
        </div>
      ))}
    </div>
  );
}

export function ToastStack() {
  const toasts = useStore((state) => state.toasts);
  return (
    <div className="toasts" aria-live="polite">
      {toasts.map(({ id, text, kind, icon }) => (
        <div key={id} className={cx("toast", kind, icon && "has-icon")}>
          {icon && <PixelIcon name={icon} size={22} />}
          <span>{text}</span>
        </div>
      ))}
    </div>
  );
}
