import { useEffect, useState } from "react";
import { Button } from "../../../components";
import { cx, tr } from "../../../runtime";

const MODIFIER_KEYS = ["Control", "Shift", "Alt", "AltGraph", "Meta", "OS", "Super"];

let takeKey: ((event: KeyboardEvent) => void) | undefined;
// Listeners run in the order in which they were added, and this one must come before the shell's shortcuts.
window.addEventListener("keydown", (event) => takeKey?.(event), true);

/** "Ctrl+Shift+F9" */
function combinationOf({ ctrlKey, altKey, shiftKey, code }: KeyboardEvent): string {
  const key = code.replace(/^(Key|Digit)/, "");
  return [ctrlKey && "Ctrl", altKey && "Alt", shiftKey && "Shift", key].filter(Boolean).join("+");
}

export function HotkeyButton({ hotkey, onChange }: { hotkey: string; onChange: (hotkey: string) => void }) {
  const [listening, setListening] = useState(false);

  useEffect(() => {
    if (!listening) return;
    takeKey = (event) => {
      event.preventDefault();
      event.stopImmediatePropagation();
      if (MODIFIER_KEYS.includes(event.key)) return;
      setListening(false);
      if (event.key !== "Escape") onChange(combinationOf(event));
    };
    return () => {
      takeKey = undefined;
    };
  }, [listening, onChange]);

  return (
    <Button className={cx("clips-hotkey", listening && "listening")} onClick={() => setListening(true)}>
      {listening ? tr("Stiskni klávesu…", "Press a key…") : <kbd>{hotkey}</kbd>}
    </Button>
  );
}
