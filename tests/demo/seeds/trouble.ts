import { addModded } from "../../e2e/troubled-mods";
import { fabricMod } from "../../stand-ins/mods";
import type { Seed } from "../seed";

const LOG = `[main/INFO]: Loading 5 mods:
\t- minimap 2.1
[main/ERROR]: Mixin apply for mod fancy-water failed water.mixins.json:ChunkMixin from mod fancy-water -> fast.Chunk
Caused by: InvalidInjectionException: Critical injection failure`;

/** An instance whose game always crashes, with something for the repair and the optimizer to do. */
const seed: Seed = (machine) => {
  const { publish, install, write } = addModded(machine, {
    id: "rozbity-modpack",
    name: "Rozbitý modpack",
    script: [{ sleep: 1500 }, { print: LOG }, { write: "crash-reports/crash.txt", text: LOG }, { exit: 1 }],
  });
  const files = { "fast/Chunk.class": "" };
  publish("fast-chunks", "0.5", { files });
  install("fancy-water", "1.7", { depends: { "cloth-config2": "*" } });
  install("fast-chunks", "0.6", { files });
  publish("cloth-config", "17.0");
  write({
    "mods/minimap-1.9.jar": fabricMod("minimap", "1.9"),
    "mods/minimap-2.1.jar": fabricMod("minimap", "2.1"),
    "logs/latest.log": LOG,
    "options.txt": "renderDistance:32\nmaxFps:60\nenableVsync:true\ngraphicsMode:2\n",
  });
};
export default seed;
