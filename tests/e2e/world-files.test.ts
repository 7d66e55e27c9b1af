import { execFileSync } from "node:child_process";
import { randomBytes } from "node:crypto";
import { renameSync, rmSync, statSync, symlinkSync, truncateSync } from "node:fs";
import { setImmediate } from "node:timers/promises";
import { unzip } from "../stand-ins/fixtures";
import { expect, test } from "./harness";
import type { Home } from "./harness/home";
import type { Launcher } from "./harness/launcher";
import { PATIENCE_MS } from "./harness/wait";

// Writing some 9 GiB takes long, so the test of an archive beyond 4 GiB runs only when asked for.
const LARGE = process.env.QM_LARGE_ARCHIVES === "1";
const GIB = 2 ** 30;
const WORLD = "instances/a/minecraft/saves/W";
const backUp = { instance: "a", world: "W" };

function writeWorld(home: Home, region = randomBytes(1 << 20)): Buffer {
  home.write("instances/a/instance.json", { name: "A" });
  home.writeAll({ "level.dat": "level ".repeat(100), "region/r.0.0.MCA": region, "session.lock": "" }, WORLD);
  return region;
}

/** From now on the launcher's writes fail beyond this length, as on a full disk. */
function limitFileSize(launcher: Launcher, bytes: number): void {
  execFileSync("prlimit", [`--pid=${launcher.program.child.pid}`, `--fsize=${bytes}`]);
}

test("unzip reads a backup, even of a world with a link to itself", async ({ launcher, home }) => {
  writeWorld(home);
  symlinkSync(home.path(WORLD), home.path(WORLD, "region/loop"));
  symlinkSync("gone", home.path(WORLD, "dangling"));
  const archive = await launcher.invoke<string>("backup_world", backUp);

  execFileSync("unzip", ["-t", archive]);
  const listing = execFileSync("unzip", ["-v", archive], { encoding: "utf8" }).split("\n").slice(3, -3);
  expect(listing).toEqual([
    expect.stringMatching(/ Defl:. .* 1980-01-01 00:00 .* W\/level.dat$/),
    expect.stringMatching(/ Stored .* 1980-01-01 00:00 .* W\/region\/r.0.0.MCA$/),
  ]);
});

test("a file that cannot be read or copied fails a backup and a duplicate, leaving nothing", async ({
  launcher,
  home,
}) => {
  writeWorld(home);
  // Reading this file fails even for the administrator, whom permissions do not stop.
  symlinkSync("/proc/self/mem", home.path(WORLD, "unreadable.dat"));
  expect(await launcher.failure("backup_world", backUp)).toContain("unreadable.dat");
  expect(home.list("backups/a/worlds")).toEqual([]);

  // A duplicate copies links as links, but a named pipe is no file to copy.
  execFileSync("mkfifo", [home.path(WORLD, "pipe")]);
  expect(await launcher.failure("duplicate_instance", { id: "a" })).toContain("pipe");
  expect(home.list("instances")).toEqual(["a"]);
});

test("files that vanish or grow during a backup do not spoil it", async ({ launcher, home }) => {
  writeWorld(home, randomBytes(64 << 20));
  home.writeAll({ "saved.dat": "short", "temporary.dat": "saved since" }, WORLD);
  const backup = launcher.invoke<string>("backup_world", backUp);
  while (home.list("backups/a/worlds").length === 0) await setImmediate();
  renameSync(home.path(WORLD, "temporary.dat"), home.path(WORLD, "saved.dat"));

  const files = unzip(home.bytes(await backup));
  // On a busy machine the backup may have been first.
  expect(files["W/saved.dat"]?.toString()).toMatch(/^(saved since|short)$/);
});

test("a full disk leaves the world and its backups as they were", async ({ launcher, home }) => {
  writeWorld(home, randomBytes(100_000));
  const file = await launcher.invoke<string>("backup_world", backUp);
  const region = writeWorld(home);
  const backups = home.list("backups/a/worlds");

  // First the safety backup does not fit, then not even the unpacked world.
  for (const room of [500_000, 50_000]) {
    limitFileSize(launcher, room);
    expect(await launcher.failure("restore_backup", { instance: "a", file })).toContain("File too large");
    expect(home.bytes(`${WORLD}/region/r.0.0.MCA`).equals(region)).toBe(true);
    expect(home.list("instances/a/minecraft/saves")).toEqual(["W"]);
    expect(home.list("backups/a/worlds")).toEqual(backups);
  }
});

test.skipIf(!LARGE)(
  "a backup beyond 4 GiB is read by unzip and restored",
  { timeout: 10 * PATIENCE_MS },
  async ({ launcher, home }) => {
    home.write("instances/a/instance.json", { name: "A" });
    home.write(`${WORLD}/level.dat`, "level");
    // Holes take no room on the disk, but the archive stores what they read as.
    const regions = [0, 1, 2].map((n) => home.write(`${WORLD}/region/r.${n}.0.mca`, `region ${n}`));
    for (const region of regions) truncateSync(region, 1.5 * GIB);
    const archive = await launcher.invoke<string>("backup_world", backUp);
    expect(statSync(archive).size).toBeGreaterThan(4.5 * GIB);

    execFileSync("unzip", ["-tq", archive]);
    const listing = execFileSync("unzip", ["-Z1", archive], { encoding: "utf8" });
    expect(listing.split("\n").filter(Boolean).sort()).toEqual([
      "W/level.dat",
      "W/region/r.0.0.mca",
      "W/region/r.1.0.mca",
      "W/region/r.2.0.mca",
    ]);

    rmSync(home.path(WORLD), { recursive: true });
    await launcher.invoke("restore_backup", { instance: "a", file: archive });
    expect(home.text(`${WORLD}/level.dat`)).toBe("level");
    const last = home.path(WORLD, "region/r.2.0.mca");
    expect(statSync(last).size).toBe(1.5 * GIB);
    expect(execFileSync("head", ["-c", "8", last], { encoding: "utf8" })).toBe("region 2");
  },
);
