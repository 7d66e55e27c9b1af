import { readdirSync, readFileSync } from "node:fs";
import { basename, dirname, join } from "node:path";
import { expect, type Json, type Launcher, type Machine, test, waitFor, windowTest } from "./harness";
import {
  captureProcesses,
  clipsDir,
  flashesAndBeeps,
  makeClip,
  probe,
  startSoundServer,
} from "./harness/recording";

import { addPlayable } from "./playable";

const SMALL_SCREEN = { width: 640, height: 360 };
const OVERLAY = "Quelmar Clips overlay";

/** Gives the machine a small screen and light clip settings, and answers the launcher's options. */
async function prepare(machine: Machine, settings: object = {}) {
  machine.home.write("clips.json", { fps: 30, bufferSecs: 10, postSecs: 0, ...settings });
  return { env: (await machine.desktop(SMALL_SCREEN)).env };
}

async function startRecording(machine: Machine, settings: object = {}): Promise<Launcher> {
  const launcher = await machine.start(await prepare(machine, settings));
  await launcher.invoke("clips_set_recording", { on: true });
  return launcher;
}

/** Waits for the recorder to announce a state, and forgets what it has announced up to then. */
async function next(launcher: Launcher, state: string): Promise<Json> {
  const status = await launcher.event("clips-status", (status) => status.state === state);
  launcher.forgetEvents();
  return status;
}

const recorderLog = async (launcher: Launcher) => (await launcher.invoke<string[]>("clips_log")).join("\n");

function threadNames({ program }: Launcher): string[] {
  const tasks = `/proc/${program.child.pid}/task`;
  return readdirSync(tasks).map((task) => readFileSync(join(tasks, task, "comm"), "utf8").trim());
}

function signalCapture(machine: Machine, signal: NodeJS.Signals) {
  const captures = captureProcesses(machine);
  expect(captures).toHaveLength(1);
  for (const id of captures) process.kill(id, signal);
}

windowTest(
  "the real hotkey saves the last seconds with sound and picture in step",
  async ({ machine, home }) => {
    const options = await prepare(machine, { hotkey: "Alt+F4", postSecs: 0.5 });
    const desktop = await machine.desktop();
    await startSoundServer(machine);
    const flash = "lt(mod(t,1.7),0.5)";
    const game = await makeClip(home.path("game.mp4"), {
      seconds: 51,
      picture: `color=black:s=64x36:r=30,negate=enable='${flash}'`,
      sound: `aevalsrc='sin(3000*t)*${flash}/2'`,
    });
    const window = await machine.startWindow(options);
    // The window manager has taken the first key.
    expect((await window.invoke("clips_status")).hotkeyError).toContain("another program holds the key");
    const settings = await window.invoke("clips_get_settings");
    await window.invoke("clips_set_settings", { s: { ...settings, hotkey: "Ctrl+F9" } });
    const player = [
      "--no-config",
      "--really-quiet",
      "--fs",
      "--loop",
      "--vo=x11",
      "--ao=pulse",
      "--title=Space Game 2",
      game,
    ];
    machine.spawn("mpv", player, desktop.env);
    const gameWindow = await desktop.window("Space Game 2");
    await desktop.xdotool("windowactivate", "--sync", gameWindow);

    await window.invoke("clips_set_recording", { on: true });
    await waitFor("a full buffer", async () => (await window.invoke("clips_status")).bufferSecs > 13.5);
    await desktop.xdotool("key", "ctrl+F9");

    expect(await desktop.geometry(await desktop.window(OVERLAY))).toEqual({
      x: 242,
      y: 18,
      width: 380,
      height: 110,
    });
    const clip = await waitFor("the clip", async () => (await window.invoke("clips_list"))[0]);
    expect(await desktop.xdotool("getactivewindow")).toBe(gameWindow);
    await waitFor("the overlay to go", async () => !(await desktop.findWindow(OVERLAY)));
    await window.invoke("clips_set_recording", { on: false });

    expect(dirname(clip.path)).toBe(join(clipsDir(machine), "Space Game"));
    expect(basename(clip.path)).toMatch(/^Space Game \d{4}-\d\d-\d\d \d\d-\d\d-\d\d\.mp4$/);
    const { seconds, streams } = await probe(clip.path);
    expect(streams).toEqual(["h264", "aac", "aac", "aac"]);
    expect(seconds).toBeGreaterThan(9.5);
    expect(seconds).toBeLessThan(13.5);
    const { flashes, beeps } = await flashesAndBeeps(clip.path);
    const gaps = flashes.map((flash) => Math.min(...beeps.map((beep) => Math.abs(beep - flash)))).sort();
    expect(gaps.length).toBeGreaterThan(4);
    expect(gaps[Math.floor(gaps.length / 2)]).toBeLessThan(0.15);
  },
);

test("the self-test leaves a playable clip, even without a sound server", async ({ machine, home }) => {
  const { env } = await prepare(machine);
  const launcher = await machine.start({ env: { ...env, QM_CLIPS_TEST: "" } });
  expect(await launcher.program.exited).toBe(0);

  const log = home.text("launcher.log");
  expect(log).toContain('clips selftest: status "recording"');
  expect(log).toMatch(/selftest log: .* game audio unavailable: sound server: Connection refused/);
  expect(log).toContain("clips selftest: done, status paused");
  const folder = join(clipsDir(machine), "Clips selftest");
  const { seconds, streams } = await probe(join(folder, ...home.list(folder)));
  expect(streams).toEqual(["h264"]);
  expect(seconds).toBeGreaterThan(5);
});

test("a capture that dies or hangs is started again, and none outlives the launcher", async ({ machine }) => {
  const launcher = await startRecording(machine);
  await next(launcher, "recording");
  expect(launcher.tray.tooltip).toBe("Quelmar Client – Clips recording");
  expect(threadNames(launcher)).toEqual(expect.arrayContaining(["recorder", "ts-reader", "ffmpeg-log"]));

  const killed = Date.now();
  signalCapture(machine, "SIGKILL");
  expect((await next(launcher, "error")).error).toContain("ffmpeg exited (exit code: 137)");
  await next(launcher, "recording");
  expect(Date.now() - killed).toBeGreaterThan(2000);

  signalCapture(machine, "SIGSTOP");
  expect((await next(launcher, "error")).error).toBe("recording stalled (no data)");
  const stalled = Date.now();
  await next(launcher, "recording");
  expect(Date.now() - stalled).toBeGreaterThan(3500);

  signalCapture(machine, "SIGSTOP");
  await launcher.kill();
  await expect.poll(() => captureProcesses(machine)).toEqual([]);
});

test("the capture follows the default audio device and notices a lost one", async ({ machine }) => {
  const pactl = await startSoundServer(machine);
  const launcher = await startRecording(machine, { micDevice: "Unplugged" });
  expect(await launcher.invoke("clips_devices")).toEqual({
    outputs: ["Speakers", "Room"],
    inputs: ["Microphone"],
    defaultOutput: "Speakers",
    defaultInput: "Microphone",
  });
  await next(launcher, "recording");

  await pactl("set-default-sink room");
  await next(launcher, "recording");
  expect(await recorderLog(launcher)).toMatch(/audio: PC \+ mic\n.* default audio device changed/s);

  await pactl("unload-module module-remap-source");
  await launcher.event("clips-status", ({ error }) => error === "an audio device was disconnected");
  await next(launcher, "recording");
  expect(await recorderLog(launcher)).toContain("microphone unavailable: audio device not found");
});

test("a capture that cannot start says why, and starts once its settings allow", async ({ machine }) => {
  const launcher = await startRecording(machine, { monitor: 3 });
  await launcher.event("clips-status", ({ error }) => error?.startsWith("monitor 4 is not connected"));
  expect(await launcher.invoke("clips_monitors")).toMatchObject([
    { index: 0, primary: true, ...SMALL_SCREEN },
  ]);
  await launcher.invoke("clips_set_settings", { s: { fps: 30 } });
  await next(launcher, "recording");

  await launcher.invoke("clips_set_settings", { s: { enabled: false } });
  await next(launcher, "paused");
  expect(await launcher.invoke("clips_status")).toMatchObject({ bufferBytes: 0 });
  expect(captureProcesses(machine)).toEqual([]);
});

test("recording follows the games, and goes on behind a closed window", async ({ machine }) => {
  const first = addPlayable(machine, { id: "first", name: "First", script: ["stay"] });
  const second = addPlayable(machine, { id: "second", name: "../PvP?", script: ["stay"] });
  const launcher = await machine.start({ ...(await prepare(machine)), settings: { onLaunch: "keep" } });
  await first.play(launcher);
  await second.play(launcher);
  await first.end(launcher, 0);
  launcher.close();
  await expect.poll(() => launcher.windows.main?.visible).toBe(false);

  await waitFor("some footage", async () => (await launcher.invoke("clips_status")).bufferSecs > 0);
  launcher.forgetEvents();
  await machine.run(["--save-clip"]);
  expect(dirname((await launcher.event("clips-saved")).path)).toBe(join(clipsDir(machine), "PvP"));

  await second.end(launcher, 0);
  await next(launcher, "paused");
  expect(captureProcesses(machine)).toEqual([]);
  launcher.close();
  expect(await launcher.program.exited).toBe(0);
});

test("a game runs although ffmpeg is missing", async ({ machine, home }) => {
  home.write("clips.json", { ffmpegPath: "/nowhere/ffmpeg" });
  const game = addPlayable(machine, { script: ["stay"] });
  const launcher = await machine.start();
  await game.play(launcher);
  expect((await next(launcher, "error")).error).toBe("ffmpeg not found – set its path in Settings");
  expect(await launcher.invoke("clips_status")).toMatchObject({ ffmpeg: null, gameRunning: true });
  expect(await game.end(launcher, 0)).toMatchObject({ code: 0 });
});

test("without a sound server the game runs and the picture is recorded alone", async ({ machine }) => {
  const game = addPlayable(machine, { script: ["stay"] });
  const launcher = await machine.start(await prepare(machine));
  await game.play(launcher);
  await next(launcher, "recording");
  expect(await recorderLog(launcher)).toMatch(
    /game audio unavailable: sound server: .*\n.*microphone unavailable: sound server: .*\n.*audio: $/m,
  );
  expect(await launcher.invoke("clips_status")).toMatchObject({ error: null, gameRunning: true });
  expect(await game.end(launcher, 0)).toMatchObject({ code: 0 });
});

test("only the user can open the audio pipes", async ({ machine, home }) => {
  await startSoundServer(machine);
  home.install("ffmpeg", 'for pipe; do [ -p "$pipe" ] && stat -c "Error: mode %a" "$pipe" >&2; done; exit 1');
  const { error } = await next(await startRecording(machine), "error");
  expect(error).toBe("ffmpeg exited (exit code: 1): Error: mode 600 | Error: mode 600");
});

test("under Wayland the status says that capture needs X11", async ({ machine }) => {
  const launcher = await machine.start({ env: { DISPLAY: ":0", WAYLAND_DISPLAY: "wayland-0" } });
  await launcher.invoke("clips_set_recording", { on: true });
  expect((await next(launcher, "error")).error).toContain("needs X11");
});

test("a second start is refused in the overlay while nothing is recorded", async ({ machine, launcher }) => {
  const overlay = await launcher.open("overlay");
  await machine.run(["--save-clip"]);
  await overlay.getByText("Recording is off — it starts with the game").waitFor({ state: "attached" });
  expect(await launcher.event("clips-toast")).toMatchObject({ kind: "error" });
  expect(launcher.windows.main?.focusCount).toBe(0);
  await overlay.locator("#card.hidden").waitFor({ state: "attached" });
  await expect.poll(() => launcher.windows.overlay?.visible).toBe(false);
});

test("a save that fails is reported, and one under way survives quitting", async ({ machine, home }) => {
  const blocked = home.write("not a folder", "");
  const launcher = await startRecording(machine, { clipsDir: blocked, gameFolders: false, postSecs: 1.5 });
  await waitFor("some footage", async () => (await launcher.invoke("clips_status")).bufferSecs > 0);
  await Promise.all([launcher.invoke("clips_save"), launcher.invoke("clips_save")]);
  expect((await launcher.event("clips-toast")).text).toContain(
    "Saving the clip failed: cannot create folder",
  );
  expect(launcher.events("clips-saving")).toHaveLength(1);

  const settings = await launcher.invoke("clips_get_settings");
  await launcher.invoke("clips_set_settings", { s: { ...settings, clipsDir: home.path("clips") } });
  launcher.chooseInTray("Save clip (F8)");
  launcher.chooseInTray("Quit");
  expect(await launcher.program.exited).toBe(0);
  expect(home.list("clips")).toContainEqual(expect.stringMatching(/^Desktop .*\.mp4$/));
});
