import { readdirSync, readFileSync } from "node:fs";
import { setTimeout as sleep } from "node:timers/promises";
import { built, type Program } from "../tests/e2e/harness/program";
import { bench, compare, report } from "./harness";

const SETTLE_MS = 5000;
const IDLE_MS = 20_000;
const TICK_MS = 10;

function readProc(id: string, file: string): string {
  try {
    return readFileSync(`/proc/${id}/${file}`, "utf8");
  } catch {
    return "";
  }
}

/** The fields of a process's status line from its state on. */
const statOf = (id: string) => readProc(id, "stat").split(") ").at(-1)?.split(" ") ?? [];

/** Adds up a figure over a program and the web engine's processes, which share its process group. */
function sumOver(program: Program, figure: (id: string) => number): number {
  const group = readdirSync("/proc").filter((id) => Number(statOf(id)[2]) === program.child.pid);
  return group.reduce((sum, id) => sum + figure(id), 0);
}

const memoryMib = (program: Program) =>
  sumOver(program, (id) => Number(readProc(id, "smaps_rollup").match(/^Pss:\s*(\d+)/m)?.[1] ?? 0) / 1024);

const processorMs = (program: Program) =>
  sumOver(program, (id) => (Number(statOf(id)[11]) + Number(statOf(id)[12])) * TICK_MS);

await bench("The window", async (machine) => {
  machine.home.write("settings.json", { onboarded: true });
  await machine.sessionBus();
  const { env } = await machine.desktop();

  let shown: Program | undefined;
  const close = () => shown?.kill();
  async function show(name: string): Promise<Program> {
    const program = machine.spawn(built(name), [], env);
    shown = program;
    while (!program.stderr.includes("first frame drawn")) {
      if (!program.running) throw new Error(`${name} has ended:\n${program.stderr}`);
      await sleep(2);
    }
    return program;
  }

  await compare(
    "start to first frame",
    { name: "launcher", prepare: close, run: () => show("quelmar-client") },
    { name: "blank window", prepare: close, run: () => show("bench-blank-window") },
    { atMost: 1.3, rounds: 7 },
  );

  async function settledMemory(name: string): Promise<number> {
    await close();
    const program = await show(name);
    await sleep(SETTLE_MS);
    return memoryMib(program);
  }
  const blank = await settledMemory("bench-blank-window");
  const ours = await settledMemory("quelmar-client");
  report(
    `memory (launcher ${ours.toFixed(0)} MiB, blank window ${blank.toFixed(0)} MiB)`,
    ours / blank,
    "times",
    1.3,
  );
  await close();

  const window = await machine.startWindow();
  await sleep(SETTLE_MS);
  await window.invoke("host:window.hide");
  // The engine first gives back what it drew with; the goal is about the hours of a game after that.
  await sleep(IDLE_MS);
  const before = processorMs(window.program);
  await sleep(IDLE_MS);
  report(
    "processor use while hidden",
    ((processorMs(window.program) - before) / IDLE_MS) * 100,
    "% of a core",
    1,
  );
});
