import { availableParallelism } from "node:os";
import { defineConfig } from "vitest/config";
import { PATIENCE_MS } from "./tests/e2e/harness/wait";

export default defineConfig({
  cacheDir: "build/vitest",
  test: {
    include: ["tests/**/*.test.ts", "ui/**/*.test.ts"],
    testTimeout: 3 * PATIENCE_MS,
    hookTimeout: PATIENCE_MS,
    expect: { poll: { timeout: PATIENCE_MS } },
    // Every worker runs a launcher and often a browser beside itself.
    maxWorkers: Math.max(1, Math.floor(availableParallelism() / 2)),
  },
});
