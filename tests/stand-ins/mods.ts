import { type Files, png, sha1, zip } from "./fixtures";

/** A jar that declares a Fabric mod. `metadata` adds to, or replaces, what fabric.mod.json says. */
export function fabricMod(id: string, version = "1.0.0", metadata: object = {}, files: Files = {}): Buffer {
  return zip({ "fabric.mod.json": { schemaVersion: 1, id, version, ...metadata }, ...files });
}

/** A blocky, mirrored picture that differs for every name. */
export function emblem(name: string, width = 64, height = 64): Buffer {
  const seed = Buffer.from(sha1(name), "hex");
  const channel = (index: number, light: number) => (60 + (seed.readUInt8(index) % 180)) * light;
  return png(width, height, (x, y) => {
    const column = Math.floor((Math.min(x, width - 1 - x) * 8) / width);
    const lit = (seed.readUInt8(3 + Math.floor((y * 8) / height)) >> column) & 1;
    const light = lit ? 1 : 0.35;
    return [channel(0, light), channel(1, light), channel(2, light), 255];
  });
}

/** One day after another, so that what is published later is newer. */
export function publicationDate(serial: number): string {
  return new Date(Date.UTC(2024, 0, 1 + serial)).toISOString();
}
