import { execFileSync } from "node:child_process";
import type { Home } from "../harness/home";

/** Puts two seconds of picture and sound into the clip library of a launcher that has not started yet. */
export function addClip(home: Home, name: string): string {
  home.merge("clips.json", { clipsDir: home.path("clips") });
  const path = home.write(`clips/${name}.mp4`, "");
  const sources = ["testsrc2=s=160x90:r=5:d=2", "sine=d=2"].flatMap((source) => [
    "-f",
    "lavfi",
    "-i",
    source,
  ]);
  execFileSync("ffmpeg", ["-v", "error", "-y", ...sources, path]);
  return path;
}
