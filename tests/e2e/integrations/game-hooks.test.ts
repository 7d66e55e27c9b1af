import { utimesSync } from "node:fs";
import { Discord } from "../../stand-ins/discord";
import { Obs } from "../../stand-ins/obs";
import { describe, expect, test, waitFor, windowTest } from "../harness";
import { addPlayable } from "../playable";

const installation = { discordAppId: "1234", websiteUrl: "https://quelmar.test" };
const recordingWith = (obsUrl: string) => ({ obsEnabled: true, obsAutoRecord: true, obsUrl });

test("OBS switches the scene and records for as long as the game runs", async ({ machine }) => {
  const obs = await Obs.start(" pass ");
  const game = addPlayable(machine);
  const settings = { ...recordingWith(` ${obs.url} `), obsPassword: " pass ", obsScene: " Gameplay " };
  const launcher = await machine.start({ settings });

  await game.play(launcher);
  expect(obs.requests.splice(0)).toEqual([
    ["SetCurrentProgramScene", { sceneName: "Gameplay" }],
    ["StartRecord", {}],
  ]);
  await game.end(launcher);
  expect(obs.requests).toEqual([["StopRecord", {}]]);
  expect(launcher.events("toast")).toEqual([]);
});

describe("what OBS did not do at a game's start is told, and the game runs all the same", () => {
  const cases = [
    {
      what: "a recording already running",
      obs: { recording: true },
      settings: { obsScene: "Gameplay" },
      told: ["OBS: couldn't start recording: a recording is already running"],
    },
    {
      what: "an unknown scene, in Czech",
      obs: {},
      settings: { obsScene: "Nope", language: "cs" },
      told: ["OBS: scéna se nepřepnula: No source was found by the name of `Nope`."],
    },
    {
      what: "both",
      obs: { recording: true },
      settings: { obsScene: "Nope" },
      told: [
        "OBS: couldn't switch the scene: No source was found by the name of `Nope`.",
        "OBS: couldn't start recording: a recording is already running",
      ],
    },
  ];
  test.for(cases)("$what", async ({ obs: state, settings, told }, { machine, home }) => {
    const obs = Object.assign(await Obs.start(), state);
    const game = addPlayable(machine);
    const launcher = await machine.start({ settings: { ...recordingWith(obs.url), ...settings } });

    await game.play(launcher);
    await expect.poll(() => launcher.events("toast")).toEqual(told.map((text) => ({ text, kind: "error" })));
    expect(await launcher.invoke("running_games")).toEqual([game.id]);
    const warnings = home
      .text("launcher.log")
      .split("\n")
      .filter((line) => /WARN.*OBS: /.test(line));
    expect(warnings).toHaveLength(told.length);
  });

  test.for([
    ["en", "OBS: couldn't start recording: OBS isn't running, or its WebSocket server is off"],
    ["cs", "OBS: nahrávání se nespustilo: OBS neběží, nebo nemá zapnutý WebSocket server"],
  ])("OBS not running, %s", async ([language, text], { machine }) => {
    const game = addPlayable(machine);
    const launcher = await machine.start({ settings: { ...recordingWith("ws://127.0.0.1:1"), language } });

    await game.play(launcher);
    expect(await launcher.event("toast")).toEqual({ text, kind: "error" });
    expect(await launcher.invoke("running_games")).toEqual([game.id]);
    // Nothing to stop at the exit, and nothing more to say.
    await game.end(launcher);
    expect(launcher.events("toast")).toHaveLength(1);
  });
});

test("the game counts as running until the steps at its exit are done", async ({ machine }) => {
  const obs = await Obs.start();
  const game = addPlayable(machine);
  const launcher = await machine.start({ settings: recordingWith(obs.url) });
  const { pid } = await game.play(launcher);
  obs.mute = true;
  const exit = game.end(launcher);
  await waitFor("the game to end", () => {
    try {
      return !process.kill(pid, 0);
    } catch {
      return true;
    }
  });
  // The stop of the recording waits for OBS meanwhile.
  expect(await launcher.failure("launch_instance", { id: game.id })).toBe("This instance is already running");
  await exit;
  expect(await launcher.invoke("running_games")).toEqual([]);
});

test("Discord on a later socket gets the activity and its clearing", async ({ machine, home }) => {
  const discord = await Discord.start(home, 3);
  const game = addPlayable(machine, { recordingMode: true });
  const launcher = await machine.start({ installation });

  await game.play(launcher, "play.example.test");
  await game.end(launcher);
  const pid = launcher.program.child.pid;
  const activity = {
    details: "Recording · Survival",
    state: "Minecraft 1.21.4 · on a server",
    timestamps: { start: expect.closeTo(Date.now() / 1000, -3) },
    assets: { large_image: "https://quelmar.test/icon.png", large_text: "Quelmar Client" },
  };
  expect(discord.frames.splice(0)).toMatchObject([
    { op: 0, payload: { client_id: "1234", v: 1 } },
    { op: 1, payload: { cmd: "SET_ACTIVITY", args: { pid, activity } } },
    { op: 1, payload: { cmd: "SET_ACTIVITY", args: { pid, activity: null } } },
  ]);
  await waitFor("the socket to close", () => discord.connections === 0);

  const settings = { ...(await launcher.invoke("get_settings")), streamerMode: true, discordAppId: " 77 " };
  await launcher.invoke("save_settings", { settings });
  await game.play(launcher, "play.example.test");
  expect(discord.frames).toMatchObject([
    { payload: { client_id: "77" } },
    { payload: { args: { activity: { state: "Minecraft 1.21.4 · Vanilla" } } } },
  ]);
});

test("without an application id Discord hears nothing", async ({ machine, home, launcher }) => {
  const discord = await Discord.start(home);
  await addPlayable(machine, { script: [] }).playToEnd(launcher);
  expect(discord.frames).toEqual([]);
});

test("a mute OBS and a mute Discord do not hang Play", async ({ machine, home }) => {
  const [obs, discord] = await Promise.all([Obs.start(), Discord.start(home)]);
  obs.mute = discord.mute = true;
  const game = addPlayable(machine);
  const launcher = await machine.start({ installation, settings: recordingWith(obs.url) });

  const [error] = await Promise.all([launcher.failure("obs_test"), game.play(launcher)]);
  expect(error).toBe("OBS didn't respond");
  expect(discord.frames).toHaveLength(1);
  expect((await launcher.invoke("clips_status")).gameRunning).toBe(true);
});

test("with none of the programs present, the log says nothing of them but of the recording asked for", async ({
  machine,
  home,
}) => {
  const game = addPlayable(machine, { script: [] });
  home.write("tessarin.token", "from an earlier run");
  const launcher = await machine.start({ installation, settings: recordingWith("ws://127.0.0.1:1") });
  // The page asks for the music all along, and the link to Tessarin tries again and again.
  const page = await launcher.open();
  await page.getByText("Nothing playing").waitFor();

  await game.playToEnd(launcher);
  await game.playToEnd(launcher);
  expect(await launcher.invoke("media_state")).toBeNull();
  expect(await launcher.invoke("tessarin_status")).toMatchObject({ registered: true, available: false });
  // Each start's warning, and the page's note of the toast that told it: nothing else of them.
  const lines = home.text("launcher.log").split("\n");
  const warnings = lines.filter((line) => /WARN.*OBS: StartRecord at the game's start failed: /.test(line));
  expect(warnings).toHaveLength(2);
  const told = /OBS: StartRecord at the game's start failed: |OBS: couldn't start recording: /;
  expect(lines.filter((line) => !told.test(line)).join("\n")).not.toMatch(
    /\bOBS\b|discord|tessarin|media|refused/i,
  );
});

describe("in the real window", () => {
  const runs = [
    { language: "en", width: 1920, height: 1080, streamerMode: false },
    { language: "cs", width: 1920, height: 1080, streamerMode: false },
    { language: "en", width: 1366, height: 768, streamerMode: true },
    { language: "cs", width: 1366, height: 768, streamerMode: true },
  ];
  windowTest.for(runs)(
    "the player learns of the recording and the backups that failed, $language at $width, streamer mode $streamerMode",
    async ({ language, width, height, streamerMode }, { machine, home }) => {
      const obs = Object.assign(await Obs.start(), { recording: true });
      const game = addPlayable(machine);
      for (const [age, world] of ["Hrad", "Farma"].entries()) {
        home.write(game.path(`saves/${world}/level.dat`), world);
        utimesSync(game.path(`saves/${world}/level.dat`), 1e9 - age, 1e9 - age);
      }
      home.write("backups/survival", "not a folder");
      await machine.desktop({ width, height });
      const settings = {
        ...recordingWith(obs.url),
        language,
        streamerMode,
        backupOnExit: true,
        onLaunch: "keep",
        logWindowOnLaunch: false,
      };
      const window = await machine.startWindow({ settings });
      await window.waitFor(
        "return document.querySelector('.shell') && !document.querySelector('.start-screen')",
      );
      await window.invoke("host:window.toggle_maximize");
      await window.waitFor(`return innerHeight === ${height}`);
      const inLanguage = (cs: string, en: string) => (language === "cs" ? cs : en);
      const shot = `game-hooks-${language}-${width}`;
      const toastText = () =>
        window.evaluate<string[]>(
          "return [...document.querySelectorAll('.toast.error')].map((it) => it.textContent)",
        );

      await window.click(`.sidebar [aria-label='${inLanguage("Instance", "Instances")}']`);
      await window.click("//button[normalize-space()='Survival']");
      await window.click(".instance-banner .play");
      const recording = inLanguage(
        "OBS: nahrávání se nespustilo: nahrávání už běží",
        "OBS: couldn't start recording: a recording is already running",
      );
      await window.waitForText(recording);
      // The toast is read once the card of the start has gone.
      await window.waitFor("return !document.querySelector('.launch-backdrop')");
      await window.screenshot(`${shot}-start`);
      expect(await window.invoke("running_games")).toEqual([game.id]);

      home.write(game.path("stand-in.exit"), "0");
      const names = streamerMode ? "••••••, ••••••" : "Hrad, Farma";
      const backups = inLanguage(
        `Survival: některé světy se nepodařilo zálohovat (2): ${names}. Podrobnosti jsou v logu.`,
        `Survival: some worlds couldn't be backed up (2): ${names}. The log has the details.`,
      );
      await window.waitForText(backups);
      await window.screenshot(`${shot}-exit`);
      expect(await toastText()).toEqual([recording, backups]);
      if (streamerMode)
        expect(await window.evaluate("return document.body.textContent")).not.toMatch(/Hrad|Farma/);
    },
  );
});
