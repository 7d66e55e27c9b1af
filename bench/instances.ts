import { execFileSync } from "node:child_process";
import { randomBytes } from "node:crypto";
import { rmSync } from "node:fs";
import type { Page } from "playwright-core";
import type { Home } from "../tests/e2e/harness/home";
import { untilStarted } from "../tests/e2e/harness/layout";
import { bench, compare, peakMemoryMib, report, time } from "./harness";

const INSTANCES = 500;
const SAVES = "instances/large/minecraft/saves";

/** 512 MiB: regions, which the game has compressed already, and small files that still compress. */
function writeWorld(home: Home): void {
  for (let n = 0; n < 124; n++) home.write(`${SAVES}/World/region/r.${n}.0.mca`, randomBytes(4 << 20));
  for (let n = 0; n < 256; n++)
    home.write(`${SAVES}/World/stats/${n}.json`, randomBytes(32 << 10).toString("hex"));
}

/** The longest that the page and a quick command had to wait while the work ran, in milliseconds. */
async function longestStall(page: Page, work: () => Promise<unknown>): Promise<number> {
  let working = true;
  const done = work().finally(() => {
    working = false;
  });
  let longest = 0;
  while (working) {
    longest = Math.max(longest, await time(() => page.evaluate('quelmarHost.invoke("log_path", {})')));
  }
  await done;
  return longest;
}

await bench("Instances and backups", async (machine) => {
  const { home } = machine;
  for (const id of ["large", ...Array.from({ length: INSTANCES - 1 }, (_, n) => `instance-${n}`)]) {
    home.write(`instances/${id}/instance.json`, { name: id, mcVersion: "1.21.4", loader: "fabric" });
  }
  writeWorld(home);
  const launcher = await machine.start();

  const memoryBefore = peakMemoryMib(launcher.program);
  const archive = home.path("backups/reference.zip");
  function prepare() {
    rmSync(home.path("backups"), { recursive: true, force: true });
    execFileSync("sync", ["--file-system", home.write("backups/.keep", "")]);
  }
  function zipAndSync() {
    execFileSync("zip", ["-qr3", "-n", ".mca", archive, "World"], { cwd: home.path(SAVES) });
    execFileSync("sync", [archive]);
  }
  await compare(
    "backing up a 512 MiB world",
    {
      name: "launcher",
      prepare,
      run: () => launcher.invoke("backup_world", { instance: "large", world: "World" }),
    },
    { name: "zip and sync", prepare, run: zipAndSync },
    { atMost: 1 },
  );
  report("memory that the backups added", peakMemoryMib(launcher.program) - memoryBefore, "MiB", 16);

  const page = await untilStarted(await launcher.open());
  // The home page's entrance is not what is measured here.
  await page.waitForTimeout(3000);
  async function showAll() {
    await page.locator('.navbtn[aria-label="Instances"]').click();
    await page
      .locator(".icard")
      .nth(INSTANCES - 1)
      .waitFor({ state: "attached" });
  }
  report(`longest stall while showing ${INSTANCES} instances`, await longestStall(page, showAll), "ms", 250);
  const duplicate = () => launcher.invoke("duplicate_instance", { id: "large" });
  report("longest stall while duplicating 512 MiB", await longestStall(page, duplicate), "ms", 250);
});
