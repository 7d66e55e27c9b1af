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

const SUN = [255, 244, 214];
const HORIZON = [255, 176, 120];

const mix = (from: number[], to: number[], share: number) =>
  from.map((value, channel) => value + ((to[channel] ?? 0) - value) * share);

/** Blocky wooded hills at sunset, in colours that follow from the name. */
export function landscape(name: string, blockSize = 2): Buffer {
  const [red = 0, green = 0, blue = 0, phase = 0] = Buffer.from(sha1(name), "hex");
  const tint = [red, green, blue].map((value) => 30 + 0.6 * value);
  const ridge = (column: number, layer: number) => {
    const at = Math.floor(column / 3) + phase * layer;
    return 42 + 9 * layer + Math.round(3 * Math.sin(at / 4) + 1.5 * Math.sin(at / 1.7));
  };
  const isLand = (column: number, row: number, layer: number) => {
    const trunk = column - ((column + 4 * layer) % 13) + 6;
    const treeHeight = ridge(trunk, layer) - row;
    const treeWidth = treeHeight < 2 ? 0 : Math.floor((7 - treeHeight) / 2);
    return row > ridge(column, layer) || (trunk % 3 > 0 && Math.abs(column - trunk) <= treeWidth);
  };
  const sky = (column: number, row: number) => {
    const fromSun = [column - 116, row - 32].map(Math.abs);
    if (Math.max(...fromSun) <= 5) return SUN;
    const isCloud =
      row > 8 && row < 27 && row % 9 < 2 && Math.sin(column / 9 + Math.floor(row / 9) * 2.3) > 0.55;
    const light = (isCloud ? 0.22 : 0) + 0.6 * Math.exp(-Math.hypot(...fromSun) / 18);
    return mix(mix(tint, HORIZON, Math.min(1, row / 55) ** 2), SUN, light);
  };
  const block = (column: number, row: number) => {
    const layer = [3, 2, 1].find((it) => isLand(column, row, it));
    const color = layer ? mix(mix(tint, HORIZON, 0.3), [8, 8, 16], 0.28 * layer) : sky(column, row);
    return [...color, 255] as Rgba;
  };
  const blocks = Array.from({ length: 90 }, (_, row) =>
    Array.from({ length: 160 }, (_, column) => block(column, row)),
  );
  return png(
    160 * blockSize,
    90 * blockSize,
    (x, y) => blocks[Math.floor(y / blockSize)]?.[Math.floor(x / blockSize)] as Rgba,
  );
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
