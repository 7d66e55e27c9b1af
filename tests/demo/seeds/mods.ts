import { CURSEFORGE_KEY, CurseForge } from "../../stand-ins/curseforge";
import { Modrinth, mrpack, packFile } from "../../stand-ins/modrinth";
import type { Seed } from "../seed";

const MODS = [
  ["fabric-api", "Fabric API", "library", "The hooks that most Fabric mods are built on."],
  ["sodium", "Sodium", "optimization", "A modern renderer: many more frames, far fewer stutters."],
  ["iris", "Iris Shaders", "decoration", "Loads shader packs, and gets along with Sodium."],
  ["lithium", "Lithium", "optimization", "Speeds up game logic without changing how it behaves."],
  ["zoomify", "Zoomify", "utility", "A smooth zoom with plenty of settings."],
  ["jade", "Jade", "utility", "Tells you what you are looking at."],
  ["distanthorizons", "Distant Horizons", "decoration", "See for miles, in simplified terrain."],
  ["flashback", "Flashback", "utility", "Records your game so that you can film it afterwards."],
  ["freecam", "Freecam", "utility", "Lets the camera leave your body."],
] as const;

const bodyOf = (title: string, summary: string) =>
  `## ${title}\n\n${summary}\n\n- Works in **single player** and on servers\n- Set up in \`config/\`\n\n` +
  "Questions? Read the [wiki](https://example.org/wiki).";

function fillCatalogue(modrinth: Modrinth) {
  const versions = MODS.flatMap(([slug, title, category, description], index) => {
    const about = {
      title,
      description,
      body: bodyOf(title, description),
      categories: [category],
      pictures: 4,
    };
    const release = { loaders: ["fabric"], requires: slug === "iris" ? ["sodium"] : [] };
    return modrinth.add(slug, { ...about, downloads: Math.round(9e7 / 3 ** index), versions: [release] });
  });
  modrinth.add("complementary-reimagined", {
    title: "Complementary Reimagined",
    type: "shader",
    pictures: 3,
  });
  modrinth.add("soft-blocks", { title: "Soft Blocks", type: "resourcepack", categories: ["32x"] });

  // One large, slow file, so that there is a download to watch.
  const music = modrinth.publish("soundtrack", { content: Buffer.alloc(30 << 20) });
  modrinth.cdn.fault({ path: "/data/soundtrack/*file", bytesPerSecond: 2 << 20 });
  const content = mrpack(
    "Smooth Sailing",
    [...versions, music].map((version) => packFile(version)),
  );
  const pack = { content, loaders: ["fabric"], gameVersions: ["1.21.4"] };
  modrinth.add("smooth-sailing", { title: "Smooth Sailing", type: "modpack", versions: [pack] });
}

const seed: Seed = async (machine) => {
  const modrinth = Modrinth.on(machine.standIns);
  fillCatalogue(modrinth);
  new CurseForge(machine.standIns)
    .add(1, "Item Browser", { description: "<p>Shows every <b>recipe</b>.</p>", downloads: 3e8 })
    .publish(1, 10)
    .add(2, "Shy Furniture", { summary: "Can only be downloaded in a browser." })
    .publish(2, 20, { manual: true });

  const launcher = await machine.start({ installation: { curseforgeKey: CURSEFORGE_KEY } });
  for (const project of ["fabric-api", "iris", "lithium", "jade", "zoomify"]) {
    await launcher.invoke("install_content", {
      instance: "udoli-smp",
      source: "modrinth",
      project,
      kind: "mod",
    });
  }
  await launcher.quit();
  modrinth.publish("lithium", { number: "1.1.0" });
};
export default seed;
