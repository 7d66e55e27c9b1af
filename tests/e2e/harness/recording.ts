import { execFile } from "node:child_process";
import { mkdirSync, readdirSync, readFileSync } from "node:fs";
import { dirname, join } from "node:path";
import { promisify } from "node:util";
import type { Machine } from "./machine";
import type { Json } from "./program";
import { waitFor } from "./wait";

const run = promisify(execFile);
const words = (text: string) => text.split(" ");

/** Where a new user's clips go. */
export const clipsDir = ({ home }: Machine) => join(home.root, "Quelmar Clips");

/** Starts the user's sound server with "Speakers" and a "Microphone", and gives its `pactl`. */
export async function startSoundServer(machine: Machine) {
  const named = (name: string) => `properties=device.description=${name}`;
  const modules = [
    "module-native-protocol-unix",
    `module-null-sink sink_name=speakers norewinds=1 sink_${named("Speakers")}`,
    `module-null-sink sink_name=room norewinds=1 sink_${named("Room")}`,
    `module-remap-source source_name=mic master=room.monitor source_${named("Microphone")}`,
  ];
  machine.spawn("pulseaudio", ["-n", "--exit-idle-time=-1", ...modules.map((module) => `--load=${module}`)]);
  const pactl = (command: string) => machine.spawn("pactl", words(command)).finished();
  await waitFor("the sound server", async () => (await pactl("set-default-source mic")).code === 0);
  await pactl("set-default-sink speakers");
  return pactl;
}

/** Runs the real ffmpeg, and gives what it has logged. */
export async function ffmpeg(...args: string[]): Promise<string> {
  return (await run("ffmpeg", ["-nostdin", "-nostats", "-y", ...args])).stderr;
}

/** Writes a small clip with a key frame each second. `picture` is a source of ffmpeg's. */
export async function makeClip(
  path: string,
  { seconds = 8, audioTracks = 1, picture = "testsrc2=s=320x180:r=15", sound = "sine" } = {},
): Promise<string> {
  mkdirSync(dirname(path), { recursive: true });
  const tracks = words(`-map 0:v${" -map 1:a".repeat(audioTracks)}`);
  const encoding = words(`-t ${seconds} -preset ultrafast -pix_fmt yuv420p -g 15 -movflags +faststart`);
  await ffmpeg("-f", "lavfi", "-i", picture, "-f", "lavfi", "-i", sound, ...tracks, ...encoding, path);
  return path;
}

/** What ffprobe finds in a file. */
export async function probe(path: string): Promise<{ seconds: number; streams: string[] }> {
  const { stdout } = await run("ffprobe", [...words("-v error -of json -show_format -show_streams"), path]);
  const { format, streams } = JSON.parse(stdout);
  return { seconds: Number(format.duration), streams: streams.map((stream: Json) => stream.codec_name) };
}

/** The moments at which a clip's picture stops being black, and at which its sound sets in. */
export async function flashesAndBeeps(path: string) {
  const log = await ffmpeg(
    "-i",
    path,
    ...words("-vf blackdetect=d=0.2 -af silencedetect=d=0.2:n=0.1 -f null -"),
  );
  const moments = (label: RegExp) => [...log.matchAll(label)].map((match) => Number(match[1]));
  return { flashes: moments(/black_end:([\d.]+)/g), beeps: moments(/silence_end: ([\d.]+)/g) };
}

/** The ids of the running processes that capture this machine's screen. */
export function captureProcesses({ home }: Machine): number[] {
  const holds = (id: string, file: string, entry: string) =>
    readFileSync(`/proc/${id}/${file}`, "utf8").split("\0").includes(entry);
  return readdirSync("/proc").flatMap((id) => {
    try {
      return holds(id, "cmdline", "x11grab") && holds(id, "environ", `HOME=${home.root}`) ? [Number(id)] : [];
    } catch {
      return [];
    }
  });
}
