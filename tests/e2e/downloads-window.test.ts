import { randomBytes } from "node:crypto";
import { sha1, zip } from "../stand-ins/fixtures";
import { Modrinth } from "../stand-ins/modrinth";
import { describe, expect, waitFor, windowTest } from "./harness";
import { fullSizeWindow, handsOf } from "./harness/real-player";

describe("the real window", () => {
  windowTest.for(
    ["cs", "en"].flatMap((language) =>
      [
        { width: 1920, height: 1080 },
        { width: 1366, height: 768 },
      ].map((screen) => ({ language, screen })),
    ),
  )(
    "shows a slow pack's bytes coming in its downloads list ($language, $screen.width)",
    async ({ language, screen }, { machine }) => {
      const modrinth = Modrinth.on(machine.standIns);
      const large = randomBytes(3_000_000);
      const downloads = [machine.standIns.serve("https://cdn.modrinth.com/large.jar", large)];
      const files = [
        { path: "mods/large.jar", downloads, fileSize: large.length, hashes: { sha1: sha1(large) } },
      ];
      const content = zip({
        "modrinth.index.json": { name: "Skies", dependencies: { minecraft: "1.21.4" }, files },
      });
      modrinth.add("skies", { type: "modpack", versions: [{ fileName: "skies.mrpack", content }] });
      // About a minute for the file, on a line that many players have.
      modrinth.cdn.fault({ path: "/large.jar", bytesPerSecond: 50_000 });
      const { desktop, window } = await fullSizeWindow(machine, { settings: { language } }, screen);

      await window.invoke("download_modpack", { source: "modrinth", project: "skies", name: "Skies" });
      await handsOf(window, desktop, "mouse")(".downloads-pill");
      const status = () =>
        window.evaluate<string>("return document.querySelector('.download-status')?.textContent ?? ''");
      const done = async () => (await window.invoke<{ done: number }[]>("download_list"))[0].done;
      await waitFor("bytes", async () => (await done()) > 0 && /B \/ 2[.,]9 MB/.test(await status()));
      const [before, shown] = [await done(), await status()];
      await waitFor("more bytes", async () => (await done()) > before && (await status()) !== shown);
      expect(await done()).toBeLessThan(large.length);
      await window.screenshot(`slow-download-${language}-${screen.width}`);

      await desktop.xdotool("key", "Escape");
      await window.waitFor("return !document.querySelector('.downloads')");
      await window.invoke("download_cancel", { id: 1 });
    },
  );
});
