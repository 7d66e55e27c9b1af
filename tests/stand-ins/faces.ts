import type { Request, StandIns } from ".";
import { digest, png, type Rgba } from "./fixtures";

const FACE = ["hhhhhhhh", "hhhhhhhh", "hssssssh", "ssssssss", "swessews", "ssssssss", "ssmmmmss", "ssssssss"];

function faceOf(player: string): Buffer {
  const [red = 0, green = 0, blue = 0] = Buffer.from(digest("md5", player), "hex");
  const colours: Record<string, Rgba> = {
    h: [red, green >> 1, blue >> 1, 255],
    s: [190 + (green >> 3), 140 + (green >> 3), 110, 255],
    w: [255, 255, 255, 255],
    e: [40, green >> 1, blue, 255],
    m: [130, 80, 60, 255],
  };
  return png(8, 8, (x, y) => colours[FACE[y]?.[x] ?? "s"] as Rgba);
}

/** The public face service: every player gets a face of their own. */
export function serveFaces(standIns: StandIns): void {
  standIns
    .host("mc-heads.net")
    .get("/avatar/:player/:size", ({ params }: Request) => faceOf(params.player ?? ""));
}
