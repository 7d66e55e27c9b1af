import { utimesSync } from "node:fs";
import { join } from "node:path";
import { clipsDir, makeClip } from "../../e2e/harness/recording";
import type { Seed } from "../seed";

const CLIPS = [
  { name: "Survival/Lava lake", picture: "mandelbrot=s=320x180:r=15:maxiter=200", hoursAgo: 1 },
  { name: "Survival/Creeper at the door", picture: "life=s=320x180:r=15:life_color=lime", hoursAgo: 30 },
  { name: "PvP/Last heart clutch", picture: "testsrc2=s=320x180:r=15", hoursAgo: 100 },
];

const seed: Seed = (machine) =>
  Promise.all(
    CLIPS.map(async ({ name, picture, hoursAgo }) => {
      const path = await makeClip(join(clipsDir(machine), `${name}.mp4`), { picture, audioTracks: 3 });
      const saved = Date.now() / 1000 - hoursAgo * 3600;
      utimesSync(path, saved, saved);
    }),
  );

export default seed;
