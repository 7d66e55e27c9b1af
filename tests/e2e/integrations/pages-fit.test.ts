import { Tessarin } from "../../stand-ins/tessarin";
import { expect, layoutFaults, SMALLEST_WINDOW, screenshot, test, untilStarted, waitFor } from "../harness";

test.for(["cs", "en"])(
  "the music, integration and recording pages fit both window sizes in %s",
  async (language, { machine, home }) => {
    const tessarin = await Tessarin.start(home);
    const launcher = await machine.start({ settings: { language, obsEnabled: true, obsScene: "Gameplay" } });
    await launcher.invoke("tessarin_connect");
    await waitFor("the session", async () => (await launcher.invoke("tessarin_status")).connected);
    expect(tessarin.sessions.size).toBe(1);
    const page = await untilStarted(await launcher.open());
    const inLanguage = (cs: string, en: string) => (language === "cs" ? cs : en);
    const sidebar = (cs: string, en: string) =>
      page
        .locator(".sidebar")
        .getByRole("button", { name: inLanguage(cs, en) })
        .click();

    async function inspect(name: string, landmark: string) {
      for (const size of [SMALLEST_WINDOW, { width: 1180, height: 720 }]) {
        await page.setViewportSize(size);
        await page.locator(landmark).first().scrollIntoViewIfNeeded();
        await screenshot(page, `${name}-${language}-${size.width}`);
        expect.soft(await layoutFaults(page), `${name} at ${size.width}`).toEqual([]);
      }
    }

    await sidebar("Nastavení", "Settings");
    await page.locator("#set-integrations").scrollIntoViewIfNeeded();
    await inspect("settings-integrations", "#set-integrations");
    await page.getByText(`${inLanguage("Připojeno", "Connected")} · Tessarin 2.4.0`).waitFor();
    await inspect("settings-music", "#set-music");

    await sidebar("Natáčení", "Recording");
    await inspect("recording-page", ".page");

    const panel = page.getByRole("region", { name: inLanguage("Přehrávač hudby", "Music player") });
    await panel.getByText("Dawn over the Plains").waitFor();
    await panel.getByRole("button", { name: inLanguage("Vybrat písničku", "Pick a song") }).click();
    await panel.getByRole("listitem").getByText("Deep Caves").waitFor();
    await inspect("music-panel", ".music-panel");
  },
);
