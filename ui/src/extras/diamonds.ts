import { pixelIconSvg, spawnParticle } from "../components";
import { randomBetween, toast, tr } from "../runtime";
import { markSecretFound } from "./secrets";
import { tone } from "./synth";

const WORDS = ["diamond", "diamonds", "diamant", "diamanty"];

function dropDiamond() {
  const diamond = spawnParticle("fx-diamond", 4800, {
    left: `${randomBetween(0, 100)}%`,
    "animation-duration": `${randomBetween(1.6, 3.4)}s`,
    "animation-delay": `${randomBetween(0, 1.2)}s`,
    "--rot": `${randomBetween(-360, 360)}deg`,
  });
  diamond.innerHTML = pixelIconSvg("diamond", Math.round(randomBetween(16, 38)));
}

function ring() {
  tone("sine", [randomBetween(1400, 2300), randomBetween(1800, 2700)], 0.15, 0.05, randomBetween(0, 1.8));
}

/** Whether the search text, already folded to lower case, started the rain. */
export function diamondRain(text: string): boolean {
  if (!WORDS.includes(text)) return false;
  for (let index = 0; index < 60; index++) {
    dropDiamond();
    if (index % 6 === 0) ring();
  }
  toast(tr("Našel jsi diamanty!", "You found diamonds!"), "success", "diamond");
  markSecretFound("diamonds");
  return true;
}
