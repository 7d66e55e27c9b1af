import { png, type Rgba, zip } from "../../stand-ins/fixtures";
import { gameServer } from "../../stand-ins/game-server";
import { landscape } from "../../stand-ins/launcher-content";
import type { Seed } from "../seed";

const HOUR = 3600;

/** Blocky hills under a sky of one colour. */
function hillsIcon([red = 90, green = 150, blue = 240]: number[] = []): Buffer {
  return png(64, 64, (x, y): Rgba => {
    const [column, row] = [Math.floor(x / 4), Math.floor(y / 4)];
    const depth = row - Math.round(9 + 2 * Math.sin(column / 3) + Math.sin(column));
    const shade = ((column * 7 + row * 13) % 5) * 5;
    if (depth < 0) return [red + row * 6, green + row * 5, blue, 255];
    return depth === 0 ? [80 + shade, 160 + shade, 60, 255] : [115 + shade, 80 + shade, 50, 255];
  });
}

const seed: Seed = async ({ home }) => {
  const now = Math.floor(Date.now() / 1000);
  const add = (id: string, record: object) =>
    home.write(`instances/${id}/instance.json`, {
      id,
      mcVersion: "1.21.4",
      created: now - 900 * HOUR,
      ...record,
    });

  add("udoli-smp", {
    name: "Údolí SMP",
    icon: "mc:emerald@#14b8a6",
    loader: "fabric",
    lastPlayed: now - 3 * HOUR,
    playtimeSecs: 41.5 * HOUR,
    // The mods that seeds/mods.ts installs.
    modProfile: "Hraní",
    modProfiles: {
      Hraní: ["fabric-api", "iris", "jade", "lithium", "sodium", "zoomify"].map((mod) => `${mod}-1.0.0.jar`),
      Natáčení: ["fabric-api", "iris", "sodium"].map((mod) => `${mod}-1.0.0.jar`),
    },
  });
  add("trailer", {
    name: "Trailer",
    mcVersion: "26.2",
    icon: "film",
    group: "Videa",
    loader: "quilt",
    recordingMode: true,
  });
  add("arena", {
    name: "Aréna",
    mcVersion: "1.21.11",
    icon: "sword@#e11d38",
    loader: "vanilla",
    lastPlayed: now - 50 * HOUR,
  });

  const level = { "level.dat": "level", "region/r.0.0.mca": Buffer.alloc(3 << 20) };
  for (const [world, sky] of Object.entries({ Domov: [90, 150, 240], Poušť: [160, 90, 110] })) {
    home.writeAll({ ...level, "icon.png": hillsIcon(sky) }, `instances/udoli-smp/minecraft/saves/${world}`);
  }
  home.writeAll({
    "instances/udoli-smp/minecraft/screenshots/2025-03-01_18.05.09.png": landscape("Údolí", 6),
    "instances/arena/minecraft/logs/latest.log": "[main/INFO]: Connecting to hrajeme.example, 25565",
    "backups/udoli-smp/worlds/Domov__2025-03-01_18-05-09.zip": zip({ "Domov/level.dat": "earlier" }),
  });

  const { address } = await gameServer({
    description: "§a§lÚdolí SMP §7— §esurvival s kamarády\n§bNová sezóna právě začala!",
    players: { online: 14, max: 40 },
    favicon: `data:image/png;base64,${hillsIcon().toString("base64")}`,
  });
  home.write("servers.json", [
    { id: "udoli", name: "Údolí", address, instance: "udoli-smp", pinned: true },
    { id: "closed", address: "127.0.0.1:1" },
  ]);
};
export default seed;
