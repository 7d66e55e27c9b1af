import { useEffect, useState } from "react";
import { MARK_PATH } from "../art/mark";
import { cx, tr, useStore } from "../runtime";
import "./start-screen.css";

const FADE_OUT_MS = 450;

export function StartScreen() {
  const ready = useStore((state) => state.ready);
  // Drawn before the settings are read: their language arrives later.
  useStore((state) => state.settings?.language);
  const [gone, setGone] = useState(false);

  useEffect(() => {
    if (ready) setTimeout(() => setGone(true), FADE_OUT_MS);
  }, [ready]);

  if (gone) return null;
  return (
    <div
      className={cx("start-screen", ready && "leaving")}
      role="status"
      aria-busy={!ready}
      aria-label={tr("Načítám Quelmar Client", "Loading Quelmar Client")}
      data-drag-region
    >
      <div className="start-logo">
        <svg viewBox="0 0 1024 1024" aria-hidden="true">
          <path d={MARK_PATH} pathLength={1800} />
        </svg>
      </div>
      <div className="start-title">
        Quelmar <b>Client</b>
      </div>
      <div className="progress indet">
        <div />
      </div>
    </div>
  );
}
