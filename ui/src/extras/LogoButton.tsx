import { useEffect, useRef, useState } from "react";
import { confettiAt, LogoMark, spawnParticle } from "../components";
import { audioContext, cx, layoutRect, readStored, toast, tr, writeStored } from "../runtime";
import { markSecretFound } from "./secrets";
import { playBoom, playSad, tone } from "./synth";
import "./logo.css";

const CLICKS = 10;
const SHAKE_FROM = 7;
const PATIENCE_MS = 1600;
const RING_LENGTH = 170;

const isSoundStored = () => readStored("qm.egg.sound") === "1";

function celebrateAt(logo: Element) {
  const { left, top, width, height } = layoutRect(logo);
  spawnParticle("fx-shock", 700, { left: `${left + width / 2}px`, top: `${top + height / 2}px` });
  confettiAt(logo, 40);
}

/** A web view may hold audio back until the first press. Answers what calls the wait off. */
function whenAudible(play: () => void) {
  const waiting = new AbortController();
  const playOnce = () => {
    if (!waiting.signal.aborted) play();
    waiting.abort();
  };
  window.addEventListener("pointerdown", playOnce, { capture: true, signal: waiting.signal });
  audioContext()
    ?.resume()
    .then(playOnce, () => {});
  return () => waiting.abort();
}

/** The brand's logo, which takes ten quick clicks to switch the secret start-up sound on or off. */
export function LogoButton() {
  const [clicks, setClicks] = useState(0);
  const [soundOn, setSoundOn] = useState(isSoundStored);
  // A new object restarts the animation even when it is the same one again.
  const [motion, setMotion] = useState<{ name: "squish" | "boom" | "sad" }>();
  const face = useRef<HTMLSpanElement>(null);

  useEffect(() => {
    if (!motion || !face.current) return;
    face.current.classList.remove("squish", "boom", "sad");
    face.current.getAnimations(); // Applies the removal before the class comes back.
    face.current.classList.add(motion.name);
  }, [motion]);

  useEffect(() => {
    if (clicks === 0) return;
    const timer = setTimeout(() => setClicks(0), PATIENCE_MS);
    return () => clearTimeout(timer);
  }, [clicks]);

  useEffect(() => {
    if (!isSoundStored()) return;
    return whenAudible(() => {
      setMotion({ name: "boom" });
      playBoom();
    });
  }, []);

  function toggleSound(logo: Element) {
    setSoundOn(!soundOn);
    writeStored("qm.egg.sound", soundOn ? "0" : "1");
    setMotion({ name: soundOn ? "sad" : "boom" });
    if (soundOn) {
      playSad();
      toast(tr("Tajný zvuk vypnutý", "Secret sound off"), "info", "lock");
      return;
    }
    playBoom();
    celebrateAt(logo);
    toast(
      tr("Tajný zvuk zapnutý – zazní při každém startu", "Secret sound on – it plays at every start"),
      "info",
      "note",
    );
    markSecretFound("logo");
  }

  function count(logo: Element) {
    const next = (clicks + 1) % CLICKS;
    setClicks(next);
    if (next === 0) return toggleSound(logo);
    setMotion({ name: "squish" });
    tone("sine", 420 + 70 * next, 0.08, 0.08);
  }

  return (
    <button
      type="button"
      className={cx(
        "logo-button",
        clicks > 0 && "counting",
        clicks >= SHAKE_FROM && "shake",
        soundOn && "egg-on",
      )}
      aria-label="Quelmar Client"
      onClick={(event) => count(event.currentTarget)}
    >
      <svg className="logo-ring" viewBox="0 0 60 60" aria-hidden>
        <circle
          cx={30}
          cy={30}
          r={27}
          strokeDasharray={RING_LENGTH}
          strokeDashoffset={RING_LENGTH * (1 - clicks / CLICKS)}
        />
      </svg>
      <span ref={face} className="logo-face">
        <LogoMark size={44} className="brand-logo" />
      </span>
      {clicks > 0 && (
        <span key={clicks} className="logo-count">
          {CLICKS - clicks}
        </span>
      )}
    </button>
  );
}
