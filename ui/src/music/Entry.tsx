import type { ReactNode } from "react";
import { cx } from "../runtime";
import "./entry.css";

interface EntryProps {
  tile: ReactNode;
  title: ReactNode;
  detail: ReactNode;
  current?: boolean;
  className?: string;
  onClick?: () => void;
  /** Stands at the right end. */
  children?: ReactNode;
}

/** A row of the panel's lists. */
export function Entry({ tile, title, detail, current, className, onClick, children }: EntryProps) {
  const Main = onClick ? "button" : "div";
  return (
    <li className={cx("music-entry", className)} aria-current={current}>
      <Main type={onClick && "button"} className="music-entry-main" onClick={onClick}>
        <span className="thumb">{tile}</span>
        <span className="grow music-lines">
          <b className="ellipsis">{title}</b>
          <span className="ellipsis">{detail}</span>
        </span>
      </Main>
      {children}
    </li>
  );
}
