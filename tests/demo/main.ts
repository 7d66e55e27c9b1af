import { once } from "node:events";
import { readdirSync } from "node:fs";
import { join } from "node:path";
import { Machine } from "../e2e/harness/machine";
import type { Seed } from "./seed";

/** Each file in seeds/ fills one area of the demo, in the order of their names. */
async function seedAll(machine: Machine): Promise<void> {
  const folder = join(import.meta.dirname, "seeds");
  for (const file of readdirSync(folder).sort()) {
    const seed: Seed = (await import(join(folder, file))).default;
    await seed(machine);
  }
}

const { DISPLAY, XAUTHORITY = join(process.env.HOME ?? "", ".Xauthority") } = process.env;
if (!DISPLAY) {
  console.error("The demo opens a window, and there is no display. Try: xvfb-run scripts/demo");
  process.exit(1);
}

const machine = await Machine.create();
try {
  await seedAll(machine);
  const window = await machine.startWindow({ env: { DISPLAY, XAUTHORITY } });
  console.log(`The demo runs in ${machine.home.root}, which is removed when the window closes.`);
  await Promise.race([window.program.exited, once(process, "SIGINT"), once(process, "SIGTERM")]);
} finally {
  await machine.dispose();
}
