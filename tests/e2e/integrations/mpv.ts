import { execFile } from "node:child_process";
import { dirname, join } from "node:path";
import { promisify } from "node:util";
import { png } from "../../stand-ins/fixtures";
import type { Machine } from "../harness";

const MPRIS_PLUGIN = "/etc/mpv/scripts/mpris.so";

/** A real mpv on the machine's session bus, playing silent songs of ten minutes that have a cover. */
export async function startMpv(machine: Machine, titles: string[], options: string[] = []) {
  await machine.sessionBus();
  const folder = dirname(machine.home.write(join(machine.home.root, "music/cover.jpg"), png(64, 64)));
  const files = titles.map((title) => join(folder, `${title}.flac`));
  for (const [index, file] of files.entries()) {
    const silence = ["-f", "lavfi", "-i", "anullsrc=r=8000:cl=mono", "-t", "600"];
    const tags = [`title=${titles[index]}`, "artist=Lush Moss", "album=Caves"].flatMap((tag) => [
      "-metadata",
      tag,
    ]);
    await promisify(execFile)("ffmpeg", [...silence, ...tags, file]);
  }
  return machine.spawn("mpv", [
    "--no-config",
    `--script=${MPRIS_PLUGIN}`,
    "--ao=null",
    "--vo=null",
    "--no-video",
    ...options,
    ...files,
  ]);
}
