import type { ComponentProps, ReactNode } from "react";
import { cx } from "../runtime";
import { Switch } from "./choices";

/** The scrolling area of a page. */
export function Page({ className, ...rest }: ComponentProps<"div">) {
  return <div className={cx("page", className)} {...rest} />;
}

interface PageHeaderProps {
  title: ReactNode;
  subtitle?: ReactNode;
  className?: string;
  /** The controls at the right end. */
  children?: ReactNode;
}

export function PageHeader({ title, subtitle, className, children }: PageHeaderProps) {
  return (
    <header className={cx("page-head", className)}>
      <div className="page-heading">
        <h1>{title}</h1>
        {subtitle && <p>{subtitle}</p>}
      </div>
      {children}
    </header>
  );
}

interface SettingRowProps {
  title: ReactNode;
  hint?: ReactNode;
  /** Puts the controls under the texts instead of beside them. */
  stacked?: boolean;
  children?: ReactNode;
}

export function SettingRow({ title, hint, stacked, children }: SettingRowProps) {
  return (
    <div className={cx("setting", stacked && "stacked")}>
      <div className="setting-text">
        <b>{title}</b>
        {hint && <div className="setting-hint">{hint}</div>}
      </div>
      {children && <div className="setting-controls">{children}</div>}
    </div>
  );
}

export function SwitchRow({
  title,
  hint,
  ...control
}: { title: string; hint?: ReactNode } & ComponentProps<typeof Switch>) {
  return (
    <SettingRow title={title} hint={hint}>
      <Switch label={title} {...control} />
    </SettingRow>
  );
}
