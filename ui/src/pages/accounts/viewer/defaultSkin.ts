import type { SkinVariant } from "../../../host";

const SKIN = "#d9a47f";
const HAIR = "#3a2a22";
const SHIRT = "#b8263a";
const TROUSERS = "#2b2d3a";
const SHOES = "#e4e2e6";

type Patch = [color: string, x: number, y: number, width: number, height: number];

// biome-ignore format: a table
const head: Patch[] = [
  [HAIR, 0, 0, 32, 16], [SKIN, 16, 0, 8, 8], [SKIN, 4, 12, 16, 4], [SKIN, 8, 10, 8, 2],
  ["#ffffff", 9, 12, 2, 1], ["#ffffff", 13, 12, 2, 1], ["#33507a", 10, 12, 1, 1], ["#33507a", 13, 12, 1, 1],
  ["#a8684f", 11, 14, 2, 1],
];

// biome-ignore format: a table
const body: Patch[] = [
  [SHIRT, 16, 16, 24, 16], [SKIN, 23, 20, 2, 1], ["#8f1c2c", 22, 27, 4, 2], [TROUSERS, 16, 31, 24, 1],
];

const arm = (x: number, y: number, width: number): Patch[] => [
  [SKIN, x, y, 8 + 2 * width, 16],
  [SHIRT, x + 4, y, width, 4],
  [SHIRT, x, y + 4, 8 + 2 * width, 9],
];

const leg = (x: number, y: number): Patch[] => [
  [TROUSERS, x, y, 16, 16],
  [SHOES, x, y + 14, 16, 2],
];

/** The launcher's own plain figure, as a data address. */
export function defaultSkin(variant: SkinVariant): string {
  const width = variant === "slim" ? 3 : 4;
  const patches = [head, body, arm(40, 16, width), arm(32, 48, width), leg(0, 16), leg(16, 48)].flat();
  const canvas = Object.assign(document.createElement("canvas"), { width: 64, height: 64 });
  const pen = canvas.getContext("2d");
  for (const [fillStyle, ...area] of patches) if (pen) Object.assign(pen, { fillStyle }).fillRect(...area);
  return canvas.toDataURL();
}
