import { afterAll, test as base } from "vitest";
import type { StandIns } from "../../stand-ins";
import { discardAuthority } from "../../stand-ins/certificates";
import { closeChromium } from "./browser";
import type { Home } from "./home";
import type { Launcher } from "./launcher";
import { Machine } from "./machine";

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
