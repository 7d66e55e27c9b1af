import { linkSync, mkdirSync, readFileSync } from "node:fs";
import { join } from "node:path";
import { setTimeout as sleep } from "node:timers/promises";
import type { Launcher } from "../tests/e2e/harness/launcher";
import type { Machine } from "../tests/e2e/harness/machine";
import { type Json, memoryMib, type Program } from "../tests/e2e/harness/program";
import { ffmpeg, makeClip, startSoundServer } from "../tests/e2e/harness/recording";
import { bench, compare, report, time } from "./harness";

const BUFFER_SECS = 30;
const LISTED_CLIPS = 1000;
const MIX = "[0:a:1]aformat=channel_layouts=stereo[m];[0:a:0][m]amix=inputs=2:normalize=0[mix]";
const REMUX = `-filter_complex ${MIX} -map 0:v -map [mix] -map 0:a -c copy -c:a:0 aac -b:a:0 192k -movflags +faststart`;

/** The processor time that a program has used itself, in seconds. */
function cpuSeconds(program: Program): number {
  const fields = readFileSync(`/proc/${program.child.pid}/stat`, "utf8").split(") ")[1]?.split(" ") ?? [];
  return (Number(fields[11]) + Number(fields[12])) / 100;
}

async function measureRecording(launcher: Launcher) {
  const { program } = launcher;
  const idleMib = memoryMib(program);
  await launcher.invoke("clips_set_recording", { on: true });
  await launcher.event("clips-status", ({ state }) => state === "recording");
  const [cpuBefore, seconds] = [cpuSeconds(program), BUFFER_SECS * 1.5];
  await sleep(seconds * 1000);
  report("the launcher's share of a core", ((cpuSeconds(program) - cpuBefore) / seconds) * 100, "%", 5);

  const ringMib = (await launcher.invoke("clips_status")).bufferBytes / 2 ** 20;
  const growth = (memoryMib(program) - idleMib) / ringMib;
  report(`memory above idle, to the ring's ${ringMib.toFixed(0)} MiB`, growth, "times", 1.3);
}

/** The next such event of the main window, as soon as it arrives: `launcher.event` looks only now and then. */
async function nextEvent(launcher: Launcher, name: string): Promise<Json> {
  let look = (_window: string, _messages: Json[]) => {};
  const arrived = new Promise<Json>((resolve) => {
    look = (window, messages) => {
      const found = messages.find((message) => message.event === name);
      if (window === "main" && found) resolve(found.payload);
    };
    launcher.traffic.on("batch", look);
  });
  try {
    // The other way stays for its patience, and for a launcher that has ended.
    return await Promise.race([arrived, launcher.event(name)]);
  } finally {
    launcher.traffic.off("batch", look);
  }
}

async function measureSaving({ home }: Machine, launcher: Launcher) {
  const save = async () => {
    launcher.forgetEvents();
    const saved = nextEvent(launcher, "clips-saved");
    await launcher.invoke("clips_save");
    return saved;
  };
  const stream = home.path("stream.ts");
  await ffmpeg("-i", (await save()).path, ..."-map 0:v -map 0:a:1 -map 0:a:2 -c copy".split(" "), stream);
  // Lets the thumbnail of the save before be finished, and its debounce run out.
  const prepare = () => sleep(2000);
  await compare(
    "saving a clip",
    { name: "launcher", run: save, prepare },
    { name: "ffmpeg", run: () => ffmpeg("-i", stream, ...REMUX.split(" "), home.path("alone.mp4")), prepare },
    { atMost: 1.2, rounds: 5 },
  );
}

async function measureListing(machine: Machine) {
  const { home } = machine;
  const clipsDir = home.path("many clips");
  home.write("clips.json", { clipsDir });
  const first = await makeClip(join(clipsDir, "0.mp4"), { seconds: 1 });
  const launcher = await machine.start();
  await launcher.invoke("clips_list");
  await launcher.event("clips-thumb");
  // Links have the size and time of the first clip, and so its thumbnail.
  for (let count = 1; count < LISTED_CLIPS; count++) linkSync(first, join(clipsDir, `${count}.mp4`));

  for (const program of ["ffmpeg", "ffprobe"]) home.install(program, `touch '${home.path("started")}'/$$`);
  mkdirSync(home.path("started"));
  report(`listing ${LISTED_CLIPS} clips`, await time(() => launcher.invoke("clips_list")), "ms");
  await sleep(1000);
  report("processes started for that", home.list("started").length, "processes", 0);
}

await bench("Clips", async (machine) => {
  machine.home.write("clips.json", { bufferSecs: BUFFER_SECS, postSecs: 0, fps: 30 });
  const { env } = await machine.desktop({ width: 1280, height: 720 });
  await startSoundServer(machine);
  const game = await makeClip(machine.home.path("game.mp4"), {
    picture: "testsrc2=s=640x360:r=30,noise=alls=30:allf=t",
  });
  machine.spawn("mpv", ["--no-config", "--fs", "--loop", "--vo=x11", "--ao=pulse", game], env);
  const launcher = await machine.start({ env });

  await measureRecording(launcher);
  await measureSaving(machine, launcher);
  await launcher.quit();
  await measureListing(machine);
});
