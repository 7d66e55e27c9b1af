import { useRef } from "react";
import { useWindowEvent } from "../runtime";
import { ripple } from "./ripple";
import { creeper, dinnerbone, herobrine, jeb } from "./typed";
import "./effects.css";

const KONAMI = "arrowup arrowup arrowdown arrowdown arrowleft arrowright arrowleft arrowright b a".split(" ");
const WORDS = Object.entries({ jeb_: jeb, dinnerbone, herobrine });
const REMEMBERED_LETTERS = 12;

const isTextField = (target: EventTarget | null) =>
  target instanceof HTMLElement && (target.matches("input, textarea") || target.isContentEditable);

/** Listens for the secret key sequences, and gives buttons their press ripple. */
export function useEasterEggs() {
  const position = useRef(0);
  const letters = useRef("");

  function followKonami(key: string) {
    if (key === KONAMI[position.current]) position.current++;
    else position.current = key === KONAMI[0] ? 1 : 0;
    if (position.current < KONAMI.length) return;
    position.current = 0;
    creeper();
  }

  function followWords(letter: string) {
    letters.current = (letters.current + letter).slice(-REMEMBERED_LETTERS);
    WORDS.find(([word]) => letters.current.endsWith(word))?.[1]();
  }

  useWindowEvent("keydown", (event) => {
    if (isTextField(event.target)) return;
    const key = event.key.toLowerCase();
    followKonami(key);
    if (key.length === 1) followWords(key);
  });
  useWindowEvent("pointerdown", ripple);
}
