import { randomBytes } from "node:crypto";
import { rmSync } from "node:fs";
import type { Machine } from "../tests/e2e/harness/machine";
import { Modrinth, mrpack, packFile } from "../tests/stand-ins/modrinth";
import { fabricMod } from "../tests/stand-ins/mods";
import { bench, compare, curlInParallel, median, report } from "./harness";

const CLASSES_IN_A_JAR = 150;

async function installPack(machine: Machine) {
  const { home } = machine;
  const modrinth = Modrinth.on(machine.standIns);
  for (const service of [modrinth.api, modrinth.cdn]) service.fault({ delayMs: 20 });
  const listed = Array.from({ length: 300 }, (_, index) =>
    packFile(modrinth.publish(`mod-${index}`, { content: randomBytes(400_000) })),
  );
  const path = home.write("../pack.mrpack", mrpack("Pack", listed));
  const files = listed.map(({ downloads: [url = ""], path }) => ({
    url,
    path: home.path("instances/pack", path),
  }));
  const prepare = () => rmSync(home.path("instances/pack"), { recursive: true, force: true });

  const launcher = await machine.start();
  await compare(
    "a pack of 300 mods, 120 MB in all",
    { name: "checked and recorded", prepare, run: () => launcher.invoke("import_pack", { path }) },
    { name: "curl unchecked", prepare, run: () => curlInParallel(machine, files, 16) },
    { atMost: 1.2 },
  );
  prepare();
  await launcher.quit();
}

/** Runs in the page: types into the focused field and answers how long each key took to reach the screen. */
const TYPE_AND_TIME = `(async () => {
  const times = [];
  for (const command of [..."mod 12"].map((key) => ["insertText", false, key]).concat(Array(6).fill(["delete"]))) {
    await new Promise((resolve) => setTimeout(resolve, 80));
    const start = performance.now();
    document.execCommand(...command);
    await new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve)));
    times.push(performance.now() - start);
  }
  return times;
})()`;

async function listJars(machine: Machine) {
  const { home } = machine;
  const mods = home.path("instances/many/minecraft/mods");
  const classes = Object.fromEntries(
    Array.from({ length: CLASSES_IN_A_JAR }, (_, index) => [`org/example/mod/Class${index}.class`, "code"]),
  );
  home.write("instances/many/instance.json", { name: "Many", mcVersion: "1.21.4", loader: "fabric" });
  for (let index = 0; index < 500; index++) {
    home.write(`${mods}/${index}.jar`, fabricMod(`m${index}`, "1.0", { name: `Mod ${index}` }, classes));
  }

  const launcher = await machine.start();
  const unzipEach = 'for jar in "$0"/*; do unzip -p "$jar" fabric.mod.json; done';
  await compare(
    "listing 500 jars that are not recorded",
    { name: "list", run: () => launcher.invoke("list_content", { instance: "many" }) },
    { name: "unzip -p", run: () => machine.spawn("sh", ["-c", unzipEach, mods]).finished() },
    { atMost: 0.2 },
  );

  const page = await launcher.open();
  await page.getByRole("navigation").getByRole("button", { name: "Instances" }).click();
  await page.locator(".page").getByText("Many", { exact: true }).click();
  await page.getByText("Mod 0", { exact: true }).waitFor();
  await page.locator(".page").getByPlaceholder("Search").click();
  const times = await page.evaluate<number[]>(TYPE_AND_TIME);
  report("a key in that list's filter reaches the screen, typically", median(times), "ms", 50);
  report("and at worst", Math.max(...times), "ms");
}

await bench("Content and modpacks", async (machine) => {
  await installPack(machine);
  await listJars(machine);
});
