import { execFileSync } from "node:child_process";
import { existsSync, mkdirSync, mkdtempSync, readdirSync, readFileSync, renameSync, rmSync } from "node:fs";
import { join } from "node:path";
import { type Files, sha1 } from "../fixtures";

const cache = join(import.meta.dirname, "../../../build/stand-in-classes");

function compile(source: string, folder: string): void {
  mkdirSync(cache, { recursive: true });
  const scratch = mkdtempSync(join(cache, "new-"));
  execFileSync("javac", ["-d", scratch, source]);
  try {
    renameSync(scratch, folder);
  } catch {
    // A test that runs beside this one was quicker.
    rmSync(scratch, { recursive: true });
  }
}

/** The class files of one of the Java sources in this folder, compiled once for each edition of it. */
export function classesOf(name: "StandInGame" | "StandInInstaller"): Files {
  const source = join(import.meta.dirname, `${name}.java`);
  const folder = join(cache, sha1(readFileSync(source)));
  if (!existsSync(folder)) compile(source, folder);
  return Object.fromEntries(readdirSync(folder).map((file) => [file, readFileSync(join(folder, file))]));
}
