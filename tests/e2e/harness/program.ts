import { type ChildProcessWithoutNullStreams, spawn } from "node:child_process";
import { readFileSync } from "node:fs";
import { join } from "node:path";

// biome-ignore lint/suspicious/noExplicitAny: tests look into answers freely, as with JSON.parse
export type Json = any;
export type Env = Record<string, string | undefined>;

export const repository = join(import.meta.dirname, "../../..");

/** A program of the build that `QM_BUILD` names. */
export function built(name: string): string {
  return join(repository, "build", process.env.QM_BUILD ?? "release", name);
}

/** A started program, with all that it has printed. */
export class Program {
  stdout = "";
  stderr = "";
  running = true;
  /** Resolves with the exit code, or with null after a signal. */
  readonly exited: Promise<number | null>;
  readonly child: ChildProcessWithoutNullStreams;

  constructor(path: string, args: string[], env: Env) {
    // In a process group of its own, so that what it starts can be ended with it, and bound to this process,
    // so that a test run that is broken off leaves no screens behind.
    // Started in the user's home, as from a desktop, so that a relative path never lands in the repository.
    this.child = spawn("setpriv", ["--pdeathsig=TERM", path, ...args], {
      env,
      cwd: env.HOME,
      detached: true,
    });
    this.child.stdout.setEncoding("utf8").on("data", (text) => {
      this.stdout += text;
    });
    this.child.stderr.setEncoding("utf8").on("data", (text) => {
      this.stderr += text;
    });
    this.child.stdin.on("error", () => this.child.stdin.destroy());
    this.exited = new Promise<number | null>((resolve) => {
      this.child.on("exit", resolve).on("error", (error) => {
        this.stderr += error.message;
        resolve(null);
      });
    }).finally(() => {
      this.running = false;
    });
  }

  /** Waits for the end of the program and of its output. */
  async finished(): Promise<{ code: number | null; stdout: string; stderr: string }> {
    await new Promise((resolve) => this.child.on("close", resolve));
    return { code: await this.exited, stdout: this.stdout, stderr: this.stderr };
  }

  /** Ends the program and its children without warning. */
  async kill(signal: NodeJS.Signals = "SIGKILL"): Promise<void> {
    try {
      if (this.child.pid) process.kill(-this.child.pid, signal);
    } catch {
      // The whole group has ended already.
    }
    await this.exited;
  }
}

function statusMib(program: Program, key: string): number {
  const status = readFileSync(`/proc/${program.child.pid}/status`, "utf8");
  return Number(status.match(new RegExp(`^${key}:\\s*(\\d+)`, "m"))?.[1]) / 1024;
}

/** The memory that a running program holds now, and the most that it has held so far, in MiB. */
export const memoryMib = (program: Program) => statusMib(program, "VmRSS");
export const peakMemoryMib = (program: Program) => statusMib(program, "VmHWM");
