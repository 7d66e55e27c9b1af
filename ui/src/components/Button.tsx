import type { ComponentProps } from "react";
import { cx } from "../runtime";
import { Icon, type IconName } from "./Icon";

export const Spinner = () => <span className="spinner" aria-hidden />;

export interface ButtonProps extends ComponentProps<"button"> {
  variant?: "primary" | "ghost" | "danger";
  small?: boolean;
  icon?: IconName;
  iconSize?: number;
  /** Shows a spinner in place of the icon and disables the button. */
  busy?: boolean;
}

export function Button({
  variant,
  small,
  icon,
  iconSize,
  busy,
  disabled,
  className,
  children,
  ...rest
}: ButtonProps) {
  return (
    <button
      type="button"
      className={cx("btn", variant, small && "sm", className)}
      disabled={disabled || busy}
      {...rest}
    >
      {busy ? <Spinner /> : icon && <Icon name={icon} size={iconSize ?? (small ? 14 : 16)} />}
      {children}
    </button>
  );
}

/** A button without text; `label` is its accessible name and its tooltip. */
export function IconButton({ label, className, ...rest }: ButtonProps & { icon: IconName; label: string }) {
  return <Button className={cx("icon", className)} aria-label={label} title={label} {...rest} />;
}

/** A button that reads as a quiet line of text. */
export function LinkButton({ className, ...rest }: ComponentProps<"button">) {
  return <button type="button" className={cx("link", className)} {...rest} />;
}

interface ChipProps extends ComponentProps<"button"> {
  on?: boolean;
  small?: boolean;
  icon?: IconName;
}

export function Chip({ on, small, icon, className, children, ...rest }: ChipProps) {
  return (
    <button
      type="button"
      className={cx("chip", on && "on", small && "sm", className)}
      aria-pressed={on}
      {...rest}
    >
      {icon && <Icon name={icon} size={14} />}
      {children}
    </button>
  );
}
