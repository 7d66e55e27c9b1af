// Draws the application icons from the letter mark: npx tsx packaging/icons/render.ts
// The pictures are committed, so that a build needs no browser.
import { writeFileSync } from "node:fs";
import { join } from "node:path";
import { chromium } from "playwright-core";
import { MARK_PATH } from "../../ui/src/art/mark";

const ICON = `<svg viewBox="0 0 1024 1024" style="position: fixed; inset: 0">
  <linearGradient id="tile" x2="0" y2="1"><stop stop-color="#1e1e23"/><stop offset="1" stop-color="#08080a"/></linearGradient>
  <linearGradient id="mark" x2="1" y2="1"><stop stop-color="#ff4d63"/><stop offset="1" stop-color="#c8102e"/></linearGradient>
  <rect x="52" y="52" width="920" height="920" rx="180" fill="url(#tile)" stroke="#c8102e" stroke-width="40"/>
  <path d="${MARK_PATH}" fill="url(#mark)"/>
</svg>`;

const PNG_FILES = {
  "32x32.png": 32,
  "128x128.png": 128,
  "128x128@2x.png": 256,
  "../../ui/public/icon.png": 256,
};
const ICO_SIZES = [16, 24, 32, 48, 64, 256];

/** An icon file is a 6-byte head, a 16-byte entry for each picture, and then the pictures. */
function packIco(pictures: { size: number; png: Buffer }[]): Buffer {
  const directory = Buffer.alloc(6 + 16 * pictures.length);
  directory.writeUInt16LE(1, 2);
  directory.writeUInt16LE(pictures.length, 4);
  let offset = directory.length;
  pictures.forEach(({ size, png }, index) => {
    const entry = directory.subarray(6 + 16 * index);
    entry.fill(size % 256, 0, 2); // Width and height; 0 stands for 256.
    entry.writeUInt16LE(1, 4); // Colour planes.
    entry.writeUInt16LE(32, 6); // Bits per pixel.
    entry.writeUInt32LE(png.length, 8);
    entry.writeUInt32LE(offset, 12);
    offset += png.length;
  });
  return Buffer.concat([directory, ...pictures.map(({ png }) => png)]);
}

const browser = await chromium.launch({ executablePath: "/usr/bin/chromium" });
const page = await browser.newPage();
await page.setContent(ICON);

async function draw(size: number): Promise<Buffer> {
  await page.setViewportSize({ width: size, height: size });
  return page.screenshot({ omitBackground: true });
}

const save = (name: string, bytes: Buffer) => writeFileSync(join(import.meta.dirname, name), bytes);

for (const [name, size] of Object.entries(PNG_FILES)) save(name, await draw(size));
// As text, which is how the launcher introduces itself to the music player.
save("64x64.base64", Buffer.from((await draw(64)).toString("base64")));
const pictures = [];
for (const size of ICO_SIZES) pictures.push({ size, png: await draw(size) });
save("icon.ico", packIco(pictures));
await browser.close();
