import { readdirSync } from "node:fs";
import { join } from "node:path";
import { defineConfig } from "vite";
import { cosmetics } from "./art/cosmetics";

const root = import.meta.dirname;
const pages = readdirSync(root).filter((file) => file.endsWith(".html"));

export default defineConfig({
  root,
  base: "./",
  plugins: [cosmetics()],
  build: {
    outDir: "../build/pages",
    emptyOutDir: true,
    target: "es2022",
    modulePreload: { polyfill: false },
    reportCompressedSize: false,
    // The 3D viewer is one large chunk, loaded on first use.
    chunkSizeWarningLimit: 800,
    rollupOptions: {
      input: pages.map((file) => join(root, file)),
      onwarn(warning, warn) {
        if (warning.code !== "MODULE_LEVEL_DIRECTIVE") warn(warning);
      },
    },
  },
});
