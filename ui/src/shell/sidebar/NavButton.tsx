import type { ComponentProps, ReactNode } from "react";
import { keepInView } from "../../components";
import { cx, layoutRect } from "../../runtime";

interface NavButtonProps extends ComponentProps<"button"> {
  icon: ReactNode;
  label: string;
  /** What the narrow sidebar shows on hover, when it is more than the label. */
  tip?: string;
  active?: boolean;
}

/** The tooltip is fixed, or the scrolling bar would cut it off; so it has to be told its height. */
function placeTip({ currentTarget: button }: { currentTarget: HTMLElement }) {
  const { top, height } = layoutRect(button);
  button.parentElement?.style.setProperty("--tip-top", `${top + height / 2}px`);
}

/** A row of the wide sidebar, an icon with a tooltip in the narrow one. Children go to its end. */
export function NavButton({ icon, label, tip, active, className, children, ...rest }: NavButtonProps) {
  return (
    <div ref={active ? keepInView : undefined} className="nav-item">
      <button
        type="button"
        className={cx("navbtn", active && "active", className)}
        aria-label={label}
        aria-current={active ? "page" : undefined}
        onPointerEnter={placeTip}
        onFocus={placeTip}
        {...rest}
      >
        {icon}
        <span className="nav-label">{label}</span>
        {children}
      </button>
      <span className="nav-tip" aria-hidden>
        {tip ?? label}
      </span>
    </div>
  );
}

export function NavGroup({ heading, children }: { heading?: string; children: ReactNode }) {
  return (
    <>
      {heading && (
        <div className="nav-heading">
          <span>{heading}</span>
        </div>
      )}
      {children}
    </>
  );
}
