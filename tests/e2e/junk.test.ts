import { mkdirSync } from "node:fs";
import { join } from "node:path";
import { setTimeout as sleep } from "node:timers/promises";
import { fabricMod } from "../stand-ins/mods";
import { expect, type Home, type Json, type Launcher, test } from "./harness";
import { PATIENCE_MS } from "./harness/wait";
import { Community } from "./social/community";

const nested = (depth: number): unknown => (depth === 0 ? [] : [nested(depth - 1)]);

// No absolute paths: some commands write wherever the player points them.
const TEXTS = [
  ...["", " ", ".", "..", "../bystander", "../../bystander", "../../../bystander", "..\\bystander"],
  ...["a\0b", "a\r\nb: c", "%s {} %2F?#'\"", "-a b", "\u202Eİ ß😀", "half \ud83d", "ž ".repeat(20_000)],
];
const NUMBERS = [0, -1, 0.5, 2 ** 31, 2 ** 32 - 1, 2 ** 63 - 1024, 2 ** 63, -(2 ** 63), 1e308, -1e308];
const SHAPES = [undefined, null, true, "a b", 1, [], [null], {}, { id: {} }, nested(100), nested(1000)];

/** Every shape, and hostile values of the sound one's own kind; in a list or record, one at a time. */
function junkFor(sound: unknown, shapes: unknown[] = SHAPES): unknown[] {
  if (typeof sound === "string") return [...shapes, ...TEXTS];
  if (typeof sound === "number") return [...shapes, ...NUMBERS];
  if (Array.isArray(sound)) return [...shapes, ...junkFor(sound[0], [null]).map((junk) => [junk])];
  const fields = Object.entries(sound ?? {});
  return [
    ...shapes,
    ...fields.flatMap(([key, value]) =>
      junkFor(value, [{}]).map((junk) => ({ ...(sound as object), [key]: junk })),
    ),
  ];
}

/** Junk for an address must not reach a name server. */
const NO_NAME_LOOKUPS = { RES_OPTIONS: "attempts:0" };
const WORLD = "instances/bystander/minecraft/saves/World/level.dat";
const INSTANCE = { id: "survival", name: "Survival", mcVersion: "1.21.4", loader: "fabric", ramMb: 512 };

function furnish(home: Home): void {
  home.writeAll({
    "instances/survival/instance.json": INSTANCE,
    "instances/survival/minecraft/mods/a.jar": fabricMod("a"),
    "instances/survival/minecraft/saves/survival/level.dat": "world",
    [WORLD]: "untouched",
  });
}

/** What to try for a key, the most telling first, so that junk in another key gets past the first check. */
async function candidates(launcher: Launcher, home: Home): Promise<(key: string) => unknown[]> {
  const clips = await launcher.invoke("clips_get_settings");
  const path = home.write(join(clips.clipsDir, "clip.mp4"), "not a video");
  const byKey: Record<string, unknown[]> = {
    address: ["127.0.0.1:1"],
    file: ["a.jar"],
    kind: ["mod"],
    messages: [[{ role: "user", content: "shaders" }]],
    path: [path],
    source: ["modrinth"],
    instance: ["survival", INSTANCE],
    req: [{ path, start: 0, end: 1, audio: "mix", precise: true, replace: false, text: "a", speed: 1 }],
    s: [clips],
    server: ["127.0.0.1:1", { id: "a", name: "A", address: "127.0.0.1:1", instance: "survival" }],
    settings: [await launcher.invoke("get_settings")],
    updates: [[{ file: "a.jar", kind: "mod", source: "modrinth", projectId: "a", newVersionId: "b" }]],
  };
  return (key) => [...(byKey[key] ?? []), "survival", 1, true, ["survival"], []];
}

/** The error text; "none" after a success. */
function errorOf(launcher: Launcher, command: string, args: unknown): Promise<string> {
  const answer = launcher.invoke(command, args).then(
    () => "none",
    (error: Error) => error.message,
  );
  return Promise.race([answer, sleep(PATIENCE_MS, "never answered", { ref: false })]);
}

/** Finds arguments of the right types by asking: a refusal names the key that is wrong. */
async function soundArguments(launcher: Launcher, home: Home, command: string): Promise<Json> {
  const candidatesFor = await candidates(launcher, home);
  const untried = new Map(launcher.commands[command]?.map((key) => [key, candidatesFor(key)]));
  for (;;) {
    const args = Object.fromEntries([...untried].map(([key, values]) => [key, values[0]]));
    const wrong = (await errorOf(launcher, command, args)).match(/^invalid args `(\w+)`/)?.[1];
    if (!wrong) return args;
    expect(untried.get(wrong)?.shift(), `a sound \`${wrong}\` for ${command}`).toBeDefined();
  }
}

/** No text, no answer, the end of the launcher, or a library's complaint about a mistake of ours. */
const FAULT =
  /^$|never answered|launcher has ended|json\.exception|std::|basic_string|::at\b|::_M_|bad.optional/;

async function sendJunk(launcher: Launcher, home: Home, command: string): Promise<void> {
  furnish(home);
  const sound = await soundArguments(launcher, home, command);
  furnish(home);
  const calls = junkFor(sound, [null, "a b", [1]]).concat(
    Object.keys(sound).flatMap((key) => SHAPES.map((junk) => ({ ...sound, [key]: junk }))),
  );
  await Promise.all(
    calls.map(async (args) => {
      const call = `${command} ${JSON.stringify(args).slice(0, 500)}`;
      expect.soft(await errorOf(launcher, command, args), call).not.toMatch(FAULT);
    }),
  );
}

test("every command answers junk, and harms no bystander", { timeout: 20 * PATIENCE_MS }, async ({
  machine,
}) => {
  // Relative paths, even those that climb, must end up in a throw-away folder.
  const workingFolder = join(machine.home.root, "a/b/c/d/e/f");
  mkdirSync(workingFolder, { recursive: true });
  process.chdir(workingFolder);

  const community = new Community(machine);
  const { commands } = (await community.start("First")).launcher;
  const names = Object.keys(commands).filter((name) => name !== "host:process.restart");
  expect(names).toContain("launch_instance");

  for (const [index, command] of names.entries()) {
    const {
      launcher,
      machine: { home },
    } = await community.join(`Player${index}`, { env: NO_NAME_LOOKUPS });
    await sendJunk(launcher, home, command);
    const { dataDir } = await launcher.invoke("get_settings");
    const world = home.exists(WORLD) ? WORLD : join(workingFolder, dataDir, WORLD);
    expect.soft(home.text(world), command).toBe("untouched");
    expect.soft(await launcher.quit(), command).toBe(0);
  }
});
