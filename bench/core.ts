import { execFileSync } from "node:child_process";
import { randomBytes } from "node:crypto";
import { rmSync, utimesSync } from "node:fs";
import { join } from "node:path";
import { built, repository } from "../tests/e2e/harness/program";
import { sha1 } from "../tests/stand-ins/fixtures";
import { bench, compare, curlInParallel, peakMemoryMib, report, time } from "./harness";

const FILES = 4000;
const FILE_BYTES = 60_000;

await bench("Core services", async (machine) => {
  const { home, standIns } = machine;
  standIns.host("resources.download.minecraft.net").fault({ delayMs: 20 });
  const files = Array.from({ length: FILES }, () => {
    const bytes = randomBytes(FILE_BYTES);
    const hash = sha1(bytes);
    const name = `${hash.slice(0, 2)}/${hash}`;
    const url = standIns.serve(`https://resources.download.minecraft.net/${name}`, bytes);
    return { url, path: home.path("objects", name), hash };
  });
  const prepare = () => rmSync(home.path("objects"), { recursive: true, force: true });

  /** Answers the most memory that it held. */
  async function download(count: number): Promise<number> {
    const list = files.slice(0, count).map(({ url, path, hash }) => [url, path, hash]);
    const program = machine.spawn(built("bench-download"), [home.write("list.json", list)]);
    let peak = 0;
    const watch = setInterval(() => {
      peak = peakMemoryMib(program) || peak;
    }, 20);
    program.child.on("exit", () => clearInterval(watch));
    const { code, stderr } = await program.finished();
    if (code !== 0) throw new Error(stderr);
    return peak;
  }

  let peak = 0;
  await compare(
    "4,000 files of 240 MB in all, 48 at a time",
    { name: "checked", prepare, run: async () => (peak = await download(FILES)) },
    { name: "curl unchecked", prepare, run: () => curlInParallel(machine, files, 48) },
    { atMost: 1.1 },
  );
  prepare();
  report(
    `memory for them (${peak.toFixed(0)} MiB) over that for a tenth`,
    peak / (await download(FILES / 10)),
    "times",
  );

  const now = new Date();
  utimesSync(join(repository, "src/core/settings.cpp"), now, now);
  const rebuild = () =>
    execFileSync(join(repository, "scripts/build"), [process.env.QM_BUILD ?? "release", "quelmar-client"], {
      env: { ...process.env, CCACHE_DISABLE: "1" },
    });
  report("rebuild and link after a change to one source file", (await time(rebuild)) / 1000, "s", 20);
});
