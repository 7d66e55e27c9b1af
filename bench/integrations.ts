import { waitFor } from "../tests/e2e/harness/wait";
import { addPlayable } from "../tests/e2e/playable";
import { bench, compare, report } from "./harness";

// Discord, OBS and Tessarin are all asked for, and none of them runs: each must cost Play next to nothing.
const ABSENT = {
  discordRpc: true,
  obsEnabled: true,
  obsAutoRecord: true,
  obsScene: "Game",
  obsUrl: "ws://127.0.0.1:1",
};
const OFF = { discordRpc: false, obsEnabled: false };

await bench("Integrations", async (machine) => {
  const game = addPlayable(machine);
  machine.home.write("tessarin.token", "from an earlier run");
  const launcher = await machine.start({
    installation: { discordAppId: "1234" },
    settings: { logWindowOnLaunch: false },
  });
  const launch = () => launcher.invoke("launch_instance", { id: game.id });
  await launch();

  const playWith = (settings: object, untilPlaying: boolean) => ({
    prepare: async () => {
      await launcher.invoke("kill_game", { id: game.id });
      await waitFor("the game to end", async () => (await launcher.invoke("running_games")).length === 0);
      const saved = await launcher.invoke("get_settings");
      await launcher.invoke("save_settings", { settings: { ...saved, ...settings } });
      launcher.forgetEvents();
    },
    run: async () => {
      await launch();
      if (untilPlaying) await launcher.event("game-log", ({ line }) => /Sound engine started/.test(line));
    },
  });
  for (const [what, untilPlaying, atMost] of [
    ["up to the game's first sound", true, 1.05],
    ["up to its answer", false, undefined],
  ] as const) {
    await compare(
      `Play with Discord, OBS and Tessarin set up but not running, ${what}`,
      { name: "set up", ...playWith(ABSENT, untilPlaying) },
      { name: "switched off", ...playWith(OFF, untilPlaying) },
      { atMost, rounds: 9 },
    );
  }
  // The recording that was asked for and did not start is the one thing worth a line.
  const lines = machine.home
    .text("launcher.log")
    .split("\n")
    .filter((line) => !line.includes("OBS: StartRecord at the game's start failed"));
  report(
    "log lines of them meanwhile, beside OBS's warning",
    lines.filter((line) => /\bOBS\b|discord|tessarin|media/i.test(line)).length,
    "",
    0,
  );
});
