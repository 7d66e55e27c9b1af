import { availableParallelism } from "node:os";
import { defineConfig } from "vitest/config";
import { PATIENCE_MS } from "./tests/e2e/harness/wait";

export default defineConfig({
  cacheDir: "build/vitest",
  test: {
    // The tests under Wine need the Windows build, so they run only when that is named.
    include: process.env.QM_WINDOWS_BUILD ? ["tests/wine/*.test.ts"] : ["tests/**/*.test.ts"],
    exclude: process.env.QM_WINDOWS_BUILD ? [] : ["tests/wine/**", "**/node_modules/**"],
    testTimeout: 3 * PATIENCE_MS,
    hookTimeout: PATIENCE_MS,
    expect: { poll: { timeout: PATIENCE_MS } },
    // Every worker runs a launcher and often a browser or a real window beside itself. More than five at once
    // starve the real windows, whose video and key presses then come late.
    maxWorkers: Math.max(1, Math.min(5, Math.floor(availableParallelism() / 2))),
  },
});
