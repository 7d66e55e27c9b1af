import { rmSync } from "node:fs";
import { basename } from "node:path";
import type { StandIns } from "../stand-ins";
import { expect, type Machine, test, waitFor } from "./harness";
import { addPlayable, type Playable } from "./playable";

// Both loaders publish builds for 1.20.1 numbered 47.1.x, and NeoForge's installers for them write Forge's
// version ids.

/** What each loader's version file puts on the classpath: its own loader, and the client under its own id. */
const OWN_JARS = {
  forge: ["fmlloader-1.20.1-47.1.28.jar", "1.20.1-forge-47.1.28.jar"],
  neoforge: [
    "loader-47.1.28.jar",
    "earlydisplay-47.1.28.jar",
    "core-47.1.28.jar",
    "neoforge-1.20.1-47.1.28.jar",
  ],
};

/** A Forge and a NeoForge instance of the one number that both loaders publish for 1.20.1. */
function sameNumber(machine: Machine): Record<keyof typeof OWN_JARS, Playable> {
  const keys = { mcVersion: "1.20.1", loaderVersion: "47.1.28" };
  return {
    forge: addPlayable(machine, { id: "f", loader: "forge", ...keys }),
    neoforge: addPlayable(machine, { id: "n", loader: "neoforge", ...keys }),
  };
}

/** How often a loader's repository was asked for the installer of that number. */
function installerRequests(standIns: StandIns, loader: keyof typeof OWN_JARS): number {
  const [host, path] =
    loader === "forge"
      ? ["maven.minecraftforge.net", "/net/minecraftforge"]
      : ["maven.neoforged.net", "/releases/net/neoforged"];
  return standIns
    .host(host)
    .requestsTo(`${path}/forge/1.20.1-47.1.28/forge-1.20.1-47.1.28-installer.jar.sha1`).length;
}

test.for([
  ["forge", "neoforge", "forge"],
  ["neoforge", "forge", "neoforge"],
] as (keyof typeof OWN_JARS)[][])(
  "Forge and NeoForge 1.20.1-47.1.28, played as %s, %s, %s, each start their own loader",
  async (order, { machine, standIns, launcher }) => {
    const games = sameNumber(machine);
    const started: string[][] = [];
    for (const loader of order) {
      const { classpath } = await games[loader].play(launcher);
      const jars = (folder: string) =>
        classpath.filter((jar) => jar.includes(`/${folder}/`)).map((jar) => basename(jar));
      started.push([...jars("fancymodloader"), ...jars("fmlloader"), basename(classpath.at(-1) ?? "")]);
      await games[loader].end(launcher);
    }
    expect(started).toEqual(order.map((loader) => OWN_JARS[loader]));
    // The third start finds its build still installed: each installer ran once.
    expect([installerRequests(standIns, "forge"), installerRequests(standIns, "neoforge")]).toEqual([1, 1]);
  },
);

test("a NeoForge install that fails leaves Forge's build of the same number as it was", async ({
  machine,
  home,
  standIns,
  launcher,
}) => {
  const { forge, neoforge } = sameNumber(machine);
  await forge.play(launcher);
  await forge.end(launcher);
  const fails = home.write("meta/installer.fails", "");
  expect(await launcher.failure("launch_instance", { id: neoforge.id })).toMatch(
    /^Installing neoforge failed:/,
  );
  rmSync(fails);

  const { classpath } = await forge.play(launcher);
  expect(classpath.map((jar) => basename(jar))).toEqual(expect.arrayContaining(OWN_JARS.forge));
  expect(installerRequests(standIns, "forge")).toBe(1);
});

test("a NeoForge install that is killed leaves Forge's build of the same number playing", async ({
  machine,
  home,
  standIns,
}) => {
  const { forge, neoforge } = sameNumber(machine);
  const first = await machine.start();
  await forge.play(first);
  await forge.end(first);
  const hang = home.write("meta/installer.hangs", "");
  const playing = first.failure("launch_instance", { id: neoforge.id }).catch(() => "killed");
  const shared = "meta/versions/1.20.1-forge-47.1.28/1.20.1-forge-47.1.28.json";
  await waitFor("NeoForge's version file under the shared id", () =>
    home.exists(shared) ? home.text(shared).includes("fancymodloader") : false,
  );
  await first.kill();
  expect(await playing).toBe("killed");
  rmSync(hang);

  const launcher = await machine.start();
  const started: string[][] = [];
  for (const game of [forge, neoforge, forge]) {
    const { classpath } = await game.play(launcher);
    started.push(classpath.map((jar) => basename(jar)).filter((jar) => /^(fmlloader|loader)-/.test(jar)));
    await game.end(launcher);
  }
  expect(started).toEqual([
    ["fmlloader-1.20.1-47.1.28.jar"],
    ["loader-47.1.28.jar"],
    ["fmlloader-1.20.1-47.1.28.jar"],
  ]);
  // Forge's build was never installed again.
  expect(installerRequests(standIns, "forge")).toBe(1);
});
