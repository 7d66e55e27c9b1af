import { createHash } from "node:crypto";
import { unzipSync, zipSync } from "fflate";
import { PNG } from "pngjs";

/** Bytes and text stand as they are; anything else is written as JSON. */
export type Content = Uint8Array | string | object;
/** Contents by path, with "/" between folders. */
export type Files = Record<string, Content>;
export type Rgba = [red: number, green: number, blue: number, alpha: number];

export function bytesOf(content: Content): Buffer {
  if (content instanceof Uint8Array) return Buffer.from(content);
  return Buffer.from(typeof content === "string" ? content : JSON.stringify(content));
}

/** A zip or jar archive. Names are taken as they are, and the same files always give the same bytes. */
export function zip(files: Files): Buffer {
  const entries = Object.entries(files).map(([name, content]) => [name, bytesOf(content)]);
  return Buffer.from(zipSync(Object.fromEntries(entries), { mtime: "2024-01-01T12:00:00" }));
}

export function unzip(archive: Uint8Array): Record<string, Buffer> {
  const entries = Object.entries(unzipSync(archive));
  return Object.fromEntries(entries.map(([name, bytes]) => [name, Buffer.from(bytes)]));
}

/** A picture in one colour, or painted pixel by pixel. */
export function png(
  width: number,
  height: number,
  paint: Rgba | ((x: number, y: number) => Rgba) = [225, 29, 56, 255],
): Buffer {
  const picture = new PNG({ width, height });
  for (let y = 0; y < height; y++) {
    for (let x = 0; x < width; x++) {
      picture.data.set(typeof paint === "function" ? paint(x, y) : paint, (y * width + x) * 4);
    }
  }
  return PNG.sync.write(picture);
}

export function digest(algorithm: "md5" | "sha1" | "sha256" | "sha512", content: Content): string {
  return createHash(algorithm).update(bytesOf(content)).digest("hex");
}

export const sha1 = (content: Content) => digest("sha1", content);
