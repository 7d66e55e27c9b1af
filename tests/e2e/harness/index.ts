import { afterAll, test as base } from "vitest";
import type { StandIns } from "../../stand-ins";
import { discardAuthority } from "../../stand-ins/certificates";
import { closeChromium } from "./browser";
import type { Home } from "./home";
import type { Launcher } from "./launcher";
import { Machine } from "./machine";
import { PAGE_CRASHED } from "./real-window";
import { waitFor } from "./wait";

export { describe, expect } from "vitest";
export { screenshot } from "./browser";
export type { Home } from "./home";
export type { Launcher } from "./launcher";
export type { Machine, StartOptions } from "./machine";
export type { Json } from "./program";
export type { RealWindow } from "./real-window";
export { gate, waitFor } from "./wait";

interface Fixtures {
  machine: Machine;
  home: Home;
  standIns: StandIns;
  /** Already started with the usual settings. To prepare something first, call `machine.start()` yourself. */
  launcher: Launcher;
}

/** A test with a machine of its own, which is cleared away afterwards. */
export const test = base.extend<Fixtures>({
  machine: async ({ task }, use) => {
    const machine = await Machine.create();
    await use(machine);
    if (task.result?.state === "fail") {
      console.error(machine.stderr.split("\n").slice(-40).join("\n"), ...machine.browser.pageErrors);
    }
    await machine.dispose();
  },
  home: ({ machine }, use) => use(machine.home),
  standIns: ({ machine }, use) => use(machine.standIns),
  launcher: async ({ machine }, use) => use(await machine.start()),
});

type InWindow = Pick<Fixtures, "machine" | "home" | "standIns">;

/**
 * Now and then WebKit's page process crashes on a busy machine. The launcher logs it and loads the page again, as
 * it does for a player, but the WebDriver session ends and the page starts afresh, so the test cannot go on. Such
 * a test runs once more on a machine of its own; any other failure, or a second crash, stands.
 */
async function againAfterAPageCrash(first: InWindow, body: (context: InWindow) => Promise<void>) {
  try {
    await body(first);
  } catch (error) {
    // The driver may fail a call before the launcher has heard of the crash.
    const crashed = () => first.machine.stderr.includes(PAGE_CRASHED);
    if (!(await waitFor("the launcher to hear of a crash", crashed, 2000).catch(() => false))) throw error;
    console.warn(`The page's process crashed under the test, which runs once more: ${error}`);
    const machine = await Machine.create();
    try {
      await body({ machine, home: machine.home, standIns: machine.standIns });
    } finally {
      await machine.dispose();
    }
  }
}

/** A test that drives the real window. */
export const windowTest = Object.assign(
  (name: string, body: (context: InWindow) => Promise<void>) =>
    test(name, ({ machine, home, standIns }) => againAfterAPageCrash({ machine, home, standIns }, body)),
  {
    for:
      <T>(cases: readonly T[]) =>
      (name: string, body: (item: T, context: InWindow) => Promise<void>) =>
        test.for(cases)(name, (item, { machine, home, standIns }) =>
          againAfterAPageCrash({ machine, home, standIns }, (context) => body(item, context)),
        ),
  },
);

afterAll(async () => {
  await closeChromium();
  discardAuthority();
});

export {
  LAYOUT_FAULTS_SCRIPT,
  layoutFaults,
  SMALLEST_WINDOW,
  underMusicPanel,
  untilStarted,
} from "./layout";
