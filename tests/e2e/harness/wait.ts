import { setTimeout as sleep } from "node:timers/promises";

/** Generous, because a test must pass on a busy machine too. */
export const PATIENCE_MS = 60_000;

/** Asks again and again until the answer is truthy, and gives that answer. */
export async function waitFor<T>(
  what: string,
  ask: () => T | Promise<T>,
  timeoutMs = PATIENCE_MS,
): Promise<NonNullable<T>> {
  const deadline = Date.now() + timeoutMs;
  for (let pause = 2; ; pause = Math.min(pause * 2, 50)) {
    const answer = await ask();
    if (answer) return answer;
    if (Date.now() > deadline) throw new Error(`Gave up waiting for ${what}`);
    await sleep(pause);
  }
}

/** Holds back a stand-in's answer, through a fault's `until`, until it is opened. */
export function gate() {
  let open = () => {};
  const until = new Promise<void>((resolve) => {
    open = resolve;
  });
  return { until, open };
}
