import type { Machine } from "../e2e/harness/machine";

/** Sets up stand-in services and writes files into the home, before the demo's launcher starts. */
export type Seed = (machine: Machine) => unknown;
