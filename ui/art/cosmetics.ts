import { readdirSync, readFileSync } from "node:fs";
import { basename, join } from "node:path";
import { PNG } from "pngjs";
import type { Plugin } from "vite";

// A drawing is a palette, an empty line, and a grid of palette letters. A letter with several colours is a
// gradient from the top row to the bottom one; a letter without any is transparent.

type Rgba = number[];

interface Drawing {
  width: number;
  height: number;
  at: (x: number, y: number) => Rgba;
}

const rgba = (hex: string): Rgba => [...Buffer.from(hex.slice(1), "hex"), 255];

function gradient(stops: Rgba[], share: number): Rgba {
  const position = share * (stops.length - 1);
  const from = stops[Math.floor(position)] ?? [0, 0, 0, 0];
  const to = stops[Math.ceil(position)] ?? from;
  return from.map((channel, index) => Math.round(channel + ((to[index] ?? 0) - channel) * (position % 1)));
}

function readDrawing(file: string): Drawing {
  const lines = readFileSync(file, "utf8").trim().split(/\r?\n/);
  const gap = lines.indexOf("");
  const palette = new Map(lines.slice(0, gap).map((line) => [line[0], line.slice(2).split(" ").map(rgba)]));
  const rows = lines.slice(gap + 1);
  return {
    width: rows[0]?.length ?? 0,
    height: rows.length,
    at: (x, y) => gradient(palette.get(rows[y]?.[x]) ?? [], y / (rows.length - 1)),
  };
}

/** Stretches a drawing over a rectangle of the picture. */
function paint(picture: PNG, drawing: Drawing, [left, top, width, height]: Rectangle, light = 1) {
  for (let y = 0; y < height; y++) {
    for (let x = 0; x < width; x++) {
      const colour = drawing.at(
        Math.floor((x * drawing.width) / width),
        Math.floor((y * drawing.height) / height),
      );
      const lit = colour.map((channel, index) => (index < 3 ? channel * light : channel));
      picture.data.set(lit, ((top + y) * picture.width + left + x) * 4);
    }
  }
}

type Rectangle = [left: number, top: number, width: number, height: number];

/** The faces of the game's cape texture, and how brightly each shows the drawing. */
const CAPE_FACES: Record<string, [Rectangle, light: number]> = {
  front: [[1, 1, 10, 16], 1],
  lining: [[12, 1, 10, 16], 0.45],
  left: [[0, 1, 1, 16], 0.8],
  right: [[11, 1, 1, 16], 0.8],
  top: [[1, 0, 10, 1], 0.8],
  bottom: [[11, 0, 10, 1], 0.45],
  wingEdges: [[34, 2, 2, 20], 0.8],
  wing: [[36, 2, 10, 20], 1],
};

function cape(drawing: Drawing): PNG {
  const picture = new PNG({ width: 64, height: 32 });
  for (const [face, light] of Object.values(CAPE_FACES)) paint(picture, drawing, face, light);
  return picture;
}

function pet(drawing: Drawing): PNG {
  const picture = new PNG({ width: 16, height: 16 });
  paint(picture, drawing, [0, 0, 16, 16]);
  return picture;
}

/** Turns the drawings beside this file into "capes/<id>.png" and "pets/<id>.png". */
export function cosmetics(): Plugin {
  return {
    name: "cosmetics",
    generateBundle() {
      for (const [folder, render] of Object.entries({ capes: cape, pets: pet })) {
        for (const file of readdirSync(join(import.meta.dirname, folder))) {
          const picture = render(readDrawing(join(import.meta.dirname, folder, file)));
          const fileName = `${folder}/${basename(file, ".txt")}.png`;
          this.emitFile({ type: "asset", fileName, source: PNG.sync.write(picture) });
        }
      }
    },
  };
}
