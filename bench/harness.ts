import { closeChromium } from "../tests/e2e/harness/browser";
import { Machine } from "../tests/e2e/harness/machine";
import { authorityFile } from "../tests/stand-ins/certificates";

export { peakMemoryMib } from "../tests/e2e/harness/program";

type Work = () => unknown;

export interface Contender {
  name: string;
  run: Work;
  /** Runs before each round, off the clock. */
  prepare?: Work;
}

/** Runs one area's measurements on a machine of their own. */
export async function bench(title: string, measure: (machine: Machine) => Promise<void>): Promise<void> {
  console.log(`\n${title}`);
  const machine = await Machine.create();
  try {
    await measure(machine);
  } finally {
    await machine.dispose();
    await closeChromium();
  }
}

/** How long some work takes, in milliseconds. */
export async function time(work: Work): Promise<number> {
  const start = performance.now();
  await work();
  return performance.now() - start;
}

export function median(values: number[]): number {
  return [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)] ?? Number.NaN;
}

/** Prints one figure, and whether it stays within its goal. */
export function report(what: string, value: number, unit: string, atMost?: number): void {
  const verdict =
    atMost === undefined ? "" : ` (goal: at most ${atMost}, ${value <= atMost ? "met" : "MISSED"})`;
  console.log(`  ${what}: ${value.toFixed(value < 10 ? 2 : 0)} ${unit}${verdict}`);
}

/** Times two contenders in turns, so that both meet the same load, and prints the ratio of their medians. */
export async function compare(
  what: string,
  ours: Contender,
  reference: Contender,
  { atMost, rounds = 3 }: { atMost?: number; rounds?: number } = {},
): Promise<void> {
  const ourTimes: number[] = [];
  const referenceTimes: number[] = [];
  const round = async ({ prepare, run }: Contender) => {
    await prepare?.();
    return time(run);
  };
  for (let done = 0; done < rounds; done++) {
    referenceTimes.push(await round(reference));
    ourTimes.push(await round(ours));
  }
  const [ourTime, referenceTime] = [median(ourTimes), median(referenceTimes)];
  const times = `${ours.name} ${ourTime.toFixed(0)} ms, ${reference.name} ${referenceTime.toFixed(0)} ms`;
  report(`${what} (${times})`, ourTime / referenceTime, "times", atMost);
}

/** The yardstick of downloads: curl fetching the same files, unchecked. */
export async function curlInParallel(
  machine: Machine,
  files: { url: string; path: string }[],
  atATime: number,
): Promise<void> {
  const list = files.map(({ url, path }) => `url = "${url}"\noutput = "${path}"\n`).join("");
  const options = `--silent --show-error --fail --create-dirs --parallel --parallel-immediate --parallel-max ${atATime}`;
  const curl = machine.spawn("curl", [
    ...options.split(" "),
    ...["--cacert", authorityFile, "--config", machine.home.write("../curl-list.txt", list)],
  ]);
  const { code, stderr } = await curl.finished();
  if (code !== 0) throw new Error(`curl failed: ${stderr}`);
}
