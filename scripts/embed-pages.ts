// Usage: embed-pages.ts FOLDER OUTPUT.cpp BROTLI_QUALITY
// Writes the table of embedded assets (src/host/assets.h) for the built pages in FOLDER.
import { createHash } from "node:crypto";
import { readdirSync, readFileSync, statSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { brotliCompressSync, constants } from "node:zlib";

const [folder = "", output = "", quality = ""] = process.argv.slice(2);

/** A string literal compiles a hundred times faster than a list of numbers. */
function literal(bytes: Buffer): string {
  const escaped = Array.from(bytes, (byte) => `\\${byte.toString(8)}`).join("");
  return `{"${escaped}", ${bytes.length}}`;
}

function entry(path: string): string {
  const params = { [constants.BROTLI_PARAM_QUALITY]: Number(quality) };
  const data = brotliCompressSync(readFileSync(join(folder, path)), { params });
  return `    {${JSON.stringify(`/${path}`)}, ${literal(data)}},`;
}

/** How a content security policy names a script's source. */
function scriptHash(path: string): string {
  const digest = createHash("sha256")
    .update(readFileSync(join(folder, path)))
    .digest("base64");
  return `'sha256-${digest}'`;
}

const files = readdirSync(folder, { recursive: true, encoding: "utf8" })
  .filter((path) => statSync(join(folder, path)).isFile())
  .sort();
const scriptHashes = files
  .filter((path) => path.endsWith(".js"))
  .map(scriptHash)
  .sort();

writeFileSync(
  output,
  `#include "host/assets.h"

static constexpr qm::host::EmbeddedAsset assets[] = {
${files.map(entry).join("\n")}
};

static constexpr std::string_view script_sources[] = {
${scriptHashes.map((hash) => `    ${JSON.stringify(hash)},`).join("\n")}
};

std::span<const qm::host::EmbeddedAsset> qm::host::embedded_assets() {
    return assets;
}

std::span<const std::string_view> qm::host::script_hashes() {
    return script_sources;
}
`,
);
