import type { Locator, Page } from "playwright-core";
import { Tessarin } from "../../stand-ins/tessarin";
import { expect, screenshot, test, waitFor } from "../harness";
import { GameMod } from "../social/game-mod";
import { startMpv } from "./mpv";

const panelOf = (page: Page) => page.getByRole("region", { name: "Music player" });
const press = (scope: Page | Locator, name: string | RegExp) =>
  scope.getByRole("button", { name }).first().click();
const showsTrack = (page: Page, title: string) => page.locator(".music-track").getByText(title).waitFor();
const stored = (page: Page, key: string) => page.evaluate(`localStorage.getItem("${key}")`);

test("a real player is shown and controlled from the panel", async ({ machine }) => {
  await startMpv(machine, ["Dripstone", "Glow Berries"]);
  const launcher = await machine.start();
  const page = await launcher.open();
  const panel = panelOf(page);
  await showsTrack(page, "Dripstone");
  await panel.getByText("Lush Moss · Caves").waitFor();
  await panel.locator('img[src^="data:image/png;base64,"]').waitFor();
  await page.getByRole("navigation").getByRole("button", { name: "Dripstone" }).waitFor();

  await press(panel, "Pause");
  await panel.getByRole("button", { name: "Play", exact: true }).waitFor();
  await panel.getByRole("slider").click();
  await panel.getByText(/^(4:5|5:0)\d$/).waitFor();
  expect((await launcher.invoke("media_state")).position).toBeCloseTo(300, -1.2);
  await press(panel, "Next");
  await showsTrack(page, "Glow Berries");

  await startMpv(machine, ["Amethyst"]);
  await showsTrack(page, "Amethyst");
  await press(panel, "mpv 2");
  await screenshot(page, "music-sources");
  await press(panel, /Glow Berries/);
  await showsTrack(page, "Glow Berries");
  await press(panel, "mpv 2");
  await press(panel, /Automatic/);
  await showsTrack(page, "Amethyst");
  expect(await stored(page, "qm.media.source")).toBeNull();
});

test("five quick clicks on the cover start the disco", async ({ machine }) => {
  await startMpv(machine, ["Dripstone"]);
  const page = await (await machine.start({ settings: { ui: { animations: false } } })).open();
  await showsTrack(page, "Dripstone");
  // However slowly the clicks arrive, the page's clock says that they came at once.
  await page.clock.setFixedTime(Date.now());
  await page.locator(".music-cover").click({ clickCount: 5 });
  await page.getByText("Secret found (1/8): Disco").waitFor();
});

test("the game's mod reads and controls the music through the bridge", async ({ machine, launcher }) => {
  const mod = await GameMod.start({ machine, launcher });
  expect(await mod.call("GET /media")).toEqual({ playing: false, title: "" });
  expect(await mod.call("POST /media/command", { command: "next" })).toEqual({ error: "Nothing is playing" });

  await startMpv(machine, ["Dripstone"], ["--pause"]);
  await expect
    .poll(() => mod.call("GET /media"))
    .toMatchObject({ title: "Dripstone", duration: 600, thumb: null });
  expect(await mod.call("POST /media/command", { command: "stop" })).toEqual({
    error: "unknown media command stop",
  });
  expect(await mod.call("POST /media/command", { command: "seek", value: 120 })).toEqual({ ok: true });
  await expect.poll(() => mod.call("GET /media")).toMatchObject({ position: expect.closeTo(120, -1) });
});

test("Tessarin is connected in the settings and browsed in the panel", async ({ launcher, home }) => {
  const tessarin = await Tessarin.start(home);
  const page = await launcher.open();
  const panel = panelOf(page);
  const tab = (name: string) => panel.getByRole("tab", { name }).click();
  await press(page.getByRole("navigation"), "Settings");
  tessarin.decision = () => ({ status: "denied" });
  await press(page, "Connect Tessarin");
  await page.getByText("You declined in Tessarin.").waitFor();
  tessarin.decision = undefined;
  await press(page, "Connect Tessarin");
  await page.getByText("Connected · Tessarin 2.4.0").waitFor();

  await showsTrack(page, "Dawn over the Plains");
  await press(panel, "Pick a song");
  await panel.getByRole("listitem").getByText("Deep Caves").waitFor();
  await screenshot(page, "music-queue");
  await tab("Lyrics");
  tessarin.notify("lyrics.line", { trackId: "dawn", lineIndex: 2 });
  await panel.locator('[aria-current="true"]', { hasText: "I punch another tree" }).waitFor();
  await screenshot(page, "music-lyrics");
  await press(panel, "Next");
  await panel.getByText("Instrumental, no lyrics").waitFor();

  await tab("Search");
  await panel.getByRole("textbox").fill("nether");
  await press(panel, "Add to queue");
  await page.getByText("Added to queue: Nether Express").waitFor();
  await screenshot(page, "music-search");
  await press(panel, /Nether Express/);
  await showsTrack(page, "Nether Express");
  await tab("Playlists");
  await press(panel, "Mining mix 3 tracks");
  await showsTrack(page, "Dawn over the Plains");

  tessarin.notify("session.scopesChanged", { grantedScopes: ["player:read"] });
  await panel.getByText("Tessarin only allowed playback.").waitFor();

  // A track of the wrong shape costs the panel, and not the window.
  tessarin.notify("player.trackChanged", { item: { id: "odd", artists: "not a list" } });
  await panel.getByRole("alert").waitFor();
  await screenshot(page, "music-failed");
  await press(page, "Disconnect from Tessarin");
  await page.getByText("Disconnected from Tessarin").waitFor();
  await press(panel, "Try again");
  await panel.getByText("Nothing playing").waitFor();
});

test("the panel stays where it is dragged, snaps to a near edge and can be hidden", async ({ launcher }) => {
  const page = await launcher.open();
  const grip = page.locator(".music-grip");
  const box = () => waitFor("the panel", () => panelOf(page).boundingBox());
  await grip.hover();
  const corner = await box();
  await page.mouse.down();
  await page.mouse.move(30 + corner.width / 2, 80 + 8, { steps: 4 });
  await page.mouse.up();
  const dropped = { x: 16, y: expect.closeTo(80, -0.7) };
  await expect.poll(box).toMatchObject(dropped);
  await page.reload();
  await expect.poll(box).toMatchObject(dropped);

  await grip.dblclick();
  await expect.poll(box).toEqual(corner);
  await page.evaluate(`localStorage.setItem("qm.player.pos", '{"x": 0.25, "y": 0}')`);
  await page.reload();
  await expect.poll(box).toMatchObject({ x: (page.viewportSize()?.width ?? 0) / 4, y: 16 });

  await press(page.getByRole("navigation"), "Music");
  await panelOf(page).waitFor({ state: "detached" });
  expect(await stored(page, "qm.player.hidden")).toBe("1");
});
