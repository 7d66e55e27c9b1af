import type { Service, StandIns } from ".";
import { png, type Rgba, sha1 } from "./fixtures";

/** Newest first, as the service lists them. */
const UPDATES = {
  "26.3": "Wilderness Bound",
  "26.2": "Chaos Cubed",
  "26.1.2": "Tiny Takeover",
  "1.21.11": "Mounts of Mayhem",
  "1.21.10": "The Copper Age",
  "1.21.4": "The Garden Awakens",
};

/** Blocky hills under a sky, in colours that follow from the name. */
export function landscape(name: string): Buffer {
  const [red = 0, green = 0, blue = 0, phase = 0] = Buffer.from(sha1(name), "hex");
  const ridge = (x: number, layer: number) => {
    const column = Math.floor(x / 12) + phase * layer;
    return 90 + 45 * layer + 12 * Math.round(1.5 * Math.sin(column / 4) + Math.sin(column / 1.7));
  };
  return png(480, 270, (x, y) => {
    const layers = [1, 2, 3].filter((layer) => y > ridge(x, layer)).length;
    const light = layers === 0 ? 0.6 + y / 330 : 0.7 - 0.17 * layers;
    return [...[red, green, blue].map((value) => Math.min(255, (70 + 0.7 * value) * light)), 255] as Rgba;
  });
}

/** The vendor's patch notes and news, which name and picture the game's updates. */
export function serveVersionArt(standIns: StandIns): Service {
  const notes = Object.entries(UPDATES).map(([version, name]) => ({
    type: "release",
    version,
    shortText: `${name} is out now!`,
    image: { url: `/images/${version}.png` },
  }));
  return standIns
    .host("launchercontent.mojang.com")
    .get("/v2/javaPatchNotes.json", { entries: notes })
    .get("/v2/news.json", { entries: [] })
    .get("/images/:name.png", ({ path }) => landscape(path));
}
