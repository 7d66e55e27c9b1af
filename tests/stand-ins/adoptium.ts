import { execFileSync } from "node:child_process";
import {
  mkdirSync,
  mkdtempSync,
  readFileSync,
  realpathSync,
  rmSync,
  symlinkSync,
  writeFileSync,
} from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import type { Service, StandIns } from ".";
import { digest } from "./fixtures";

/** This machine's own Java, which every stand-in runtime hands over to. */
export const realJava = realpathSync(execFileSync("sh", ["-c", "command -v java"]).toString().trim());

let tarball: Buffer | undefined;

/** Like a real runtime it has one top folder, and works only with its link and its modes. */
function packRuntime(): Buffer {
  const scratch = mkdtempSync(join(tmpdir(), "quelmar-jre-"));
  const home = join(scratch, "jdk-jre");
  for (const folder of ["bin", "lib"]) mkdirSync(join(home, folder), { recursive: true });
  writeFileSync(join(home, "release"), readFileSync(join(realJava, "../../release")));
  writeFileSync(join(home, "lib/start"), `#!/bin/sh\nexec '${realJava}' "$@"\n`, { mode: 0o755 });
  symlinkSync("../lib/start", join(home, "bin/java"));
  const bytes = execFileSync("tar", ["-czf", "-", "-C", scratch, "jdk-jre"]);
  rmSync(scratch, { recursive: true });
  return bytes;
}

/** The service that publishes Java runtimes; answers the host of the archives. With a zip, it serves Windows. */
export function serveJavaRuntimes(standIns: StandIns, windowsZip?: Buffer): Service {
  tarball ??= packRuntime();
  const [system, archive, kind] = windowsZip ? ["windows", windowsZip, "zip"] : ["linux", tarball, "tar.gz"];
  const files = standIns.host("github.com").get("/adoptium/:archive", archive);
  const facts = { checksum: digest("sha256", archive), size: archive.length };
  standIns
    .host("api.adoptium.net")
    .get("/v3/assets/latest/:major/hotspot", ({ params, query }) =>
      query.os === system
        ? [{ binary: { package: { ...facts, link: `${files.url}/adoptium/jre-${params.major}.${kind}` } } }]
        : [],
    );
  return files;
}
