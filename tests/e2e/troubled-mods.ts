import type { Files } from "../stand-ins/fixtures";
import { Modrinth, type VersionOptions } from "../stand-ins/modrinth";
import { fabricMod } from "../stand-ins/mods";
import type { Launcher } from "./harness/launcher";
import type { Machine } from "./harness/machine";
import { addPlayable, type PlayableOptions } from "./playable";

interface Release extends VersionOptions {
  depends?: object;
  breaks?: object;
  files?: Files;
}

export const MIXIN_FAILURE =
  "Mixin apply for mod iris failed iris.mixins.json:ChunkMixin from mod iris -> net.sodium.Chunk$Part: no target";

/** A playable Fabric instance, with ways to get its mods into trouble. */
export function addModded(machine: Machine, options: PlayableOptions = {}) {
  const { home } = machine;
  const modrinth = Modrinth.on(machine.standIns);
  const game = addPlayable(machine, { loader: "fabric", ...options });
  const mods = game.path("mods");
  const record = game.path(".quelmar/content.json");
  home.write(`${mods}/fabric-api.jar`, fabricMod("fabric-api"));

  /** Puts a version on Modrinth, later than all before it. */
  function publish(slug: string, number: string, { depends, breaks, files, ...version }: Release = {}) {
    return modrinth.publish(slug, {
      number,
      content: fabricMod(slug, number, { depends, breaks }, files),
      ...version,
    });
  }

  /** The same, and the instance has it as if the launcher had installed it. */
  function install(slug: string, number: string, release: Release = {}) {
    const { id, project_id, files } = publish(slug, number, release);
    const { depends, breaks } = release;
    home.write(`${mods}/${files[0].filename}`, fabricMod(slug, number, { depends, breaks }, release.files));
    const entry = { source: "modrinth", projectId: project_id, versionId: id, title: slug, kind: "mod" };
    home.merge(record, {
      [`mods/${files[0].filename}`]: { ...entry, iconUrl: "", versionNumber: number, pinned: false },
    });
  }

  return {
    game,
    modrinth,
    publish,
    install,
    write: (files: Files) => home.writeAll(files, game.gameDir),
    call: (launcher: Launcher, command: string, args = {}) =>
      launcher.invoke(command, { instance: game.id, ...args }),
    /** The files in the mods folder, without the loader's API. */
    jars: () => home.list(mods).filter((name) => name !== "fabric-api.jar"),
    record: () => home.json(record),
    /** All that an undo must bring back. */
    state: () => ({
      mods: home.list(mods).map((name) => [name, home.bytes(`${mods}/${name}`)]),
      record: home.exists(record) ? home.json(record) : {},
      options: home.exists(game.path("options.txt")) && home.bytes(game.path("options.txt")),
      ramMb: game.record().ramMb,
    }),

    /** Mod a 2.0 needs a newer b than there is; a 1.0 would do. */
    addConflict() {
      publish("a", "1.0");
      install("b", "1.5");
      install("a", "2.0", { depends: { b: ">=2.0" } });
    },

    /** Sodium is too new for Iris, which only `MIXIN_FAILURE` shows. */
    addMixinClash() {
      const files = { "net/sodium/Chunk.class": "" };
      publish("sodium", "0.5", { files });
      install("iris", "1.7");
      install("sodium", "0.6", { files });
    },
  };
}
