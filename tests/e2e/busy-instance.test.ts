import { mrpack, packFile } from "../stand-ins/modrinth";
import { inGame, install, modsOf, recordOf, test, whileDownloadHeld } from "./content-fixtures";
import { expect, type Launcher } from "./harness";
import { addModded } from "./troubled-mods";

type Commands = Record<string, object>;

/** What each command answers, all of them refused; in English, then in Czech. */
async function refusals(launcher: Launcher, commands: Commands) {
  const settings = await launcher.invoke("get_settings");
  const answers: Record<string, string[]> = Object.fromEntries(Object.keys(commands).map((it) => [it, []]));
  for (const language of ["en", "cs"]) {
    await launcher.invoke("save_settings", { settings: { ...settings, language } });
    for (const [command, args] of Object.entries(commands))
      answers[command]?.push(await launcher.failure(command, args));
  }
  await launcher.invoke("save_settings", { settings });
  return answers;
}

test("a delete and a data move are refused during a held mod download or pack import, which then lands whole", async ({
  app,
  modrinth,
  home,
}) => {
  const sodium = modrinth.add("sodium")[0];
  const pack = home.write(
    "../P.mrpack",
    mrpack("P", [packFile(sodium)], { "overrides/options.txt": "pack" }),
  );
  const moved = home.path("../moved");
  const cases = [
    {
      work: "a mod download",
      id: "a",
      name: "Survival",
      start: () => install(app, "sodium"),
      runs: "a content install",
    },
    {
      work: "a pack import",
      id: "p",
      name: "P",
      start: () => app.invoke("import_pack", { path: pack }),
      runs: "a modpack install",
    },
  ];

  for (const { work, id, name, start, runs } of cases) {
    await whileDownloadHeld(modrinth.cdn, start, async () => {
      expect(await app.failure("delete_instance", { id }), work).toBe(
        `This instance can't be deleted yet: ${runs} is still running. You can delete it once that's done.`,
      );
      expect(await app.failure("move_data_dir", { dest: moved }), work).toBe(
        `The data can't be moved yet: ${runs} is still running in the instance "${name}". You can move it once that's done.`,
      );
    });
    expect(modsOf(home, id), work).toEqual(["sodium-1.0.0.jar"]);
    expect(Object.keys(recordOf(home, id)), work).toEqual(["mods/sodium-1.0.0.jar"]);
    expect(home.exists(`instances/${id}/instance.json`), work).toBe(true);
    expect(home.exists(moved), work).toBe(false);
  }
  expect(home.text(inGame("options.txt", "p"))).toBe("pack");

  // Once the work is done, nothing holds the instance up.
  await app.invoke("delete_instance", { id: "a" });
  expect(home.exists("instances/a")).toBe(false);
  expect((await app.invoke("list_instances")).map(({ id }: { id: string }) => id)).toEqual(["p"]);
});

test("each refusal names what holds the instance, in both languages", async ({ machine, home }) => {
  // The data move, asked for on the Settings page, names the instance as the list shows it.
  const { game, modrinth, call } = addModded(machine, { name: "Můj svět" });
  modrinth.add("sodium");
  modrinth.add("zoom");
  modrinth.add("owo-lib");
  const launcher = await machine.start();
  const id = { id: game.id };
  const moved = { dest: home.path("../moved") };
  const closeTheGame = ["Close the game first.", "Nejdřív zavři hru."];
  const deleteWaitsFor = (en: string, cs: string) => [
    `This instance can't be deleted yet: ${en} is still running. You can delete it once that's done.`,
    `Instanci zatím nejde smazat: ještě běží ${cs}. Smazat ji půjde, až doběhne.`,
  ];
  const moveWaitsFor = (en: string, cs: string) => [
    `The data can't be moved yet: ${en} is still running in the instance "Můj svět". You can move it once that's done.`,
    `Data zatím nejde přesunout: v instanci „Můj svět“ ještě běží ${cs}. Přesunout je půjde, až doběhne.`,
  ];
  const optimizing = ["The optimizer is running on this instance.", "Na instanci právě běží optimalizace."];

  /** Holds the instance with `start`, its download held back, and asks the commands meanwhile. */
  async function whileHeld(start: () => Promise<unknown>, commands: Commands) {
    return (await whileDownloadHeld(modrinth.cdn, start, () => refusals(launcher, commands))).meanwhile;
  }

  await game.play(launcher);
  expect(
    await refusals(launcher, {
      launch_instance: id,
      delete_instance: id,
      duplicate_instance: id,
      move_data_dir: moved,
    }),
  ).toEqual({
    launch_instance: ["This instance is already running", "Tahle instance už běží"],
    delete_instance: closeTheGame,
    duplicate_instance: closeTheGame,
    move_data_dir: [
      `The data can't be moved yet: close the game in the instance "Můj svět" first.`,
      "Data zatím nejde přesunout: nejdřív zavři hru v instanci „Můj svět“.",
    ],
  });
  await game.end(launcher);

  expect(
    await whileHeld(() => call(launcher, "optimize_apply", { ids: ["mods"] }), {
      launch_instance: id,
      delete_instance: id,
      duplicate_instance: id,
      move_data_dir: moved,
    }),
  ).toEqual({
    launch_instance: optimizing,
    delete_instance: optimizing,
    duplicate_instance: optimizing,
    move_data_dir: [
      `The data can't be moved yet: the optimizer is running on the instance "Můj svět".`,
      "Data zatím nejde přesunout: na instanci „Můj svět“ právě běží optimalizace.",
    ],
  });

  const installing = () =>
    launcher.invoke("install_content", {
      instance: game.id,
      source: "modrinth",
      project: "zoom",
      kind: "mod",
    });
  expect(await whileHeld(installing, { delete_instance: id, move_data_dir: moved })).toEqual({
    delete_instance: deleteWaitsFor("a content install", "instalace obsahu"),
    move_data_dir: moveWaitsFor("a content install", "instalace obsahu"),
  });

  const repairing = () => call(launcher, "repair_apply", { ids: ["install:owo-lib"] });
  expect(await whileHeld(repairing, { delete_instance: id, move_data_dir: moved })).toEqual({
    delete_instance: deleteWaitsFor("a mod repair", "oprava modů"),
    move_data_dir: moveWaitsFor("a mod repair", "oprava modů"),
  });

  // None of it was logged as a fault.
  expect(home.text("launcher.log")).not.toMatch(
    /ERROR.*(already running|close the game|still running|optimizer)/i,
  );
  const copy = await launcher.invoke("duplicate_instance", id);
  expect(home.exists(`instances/${copy.id}/minecraft/mods/zoom-1.0.0.jar`)).toBe(true);
});
