import { expect, screenshot, test } from "../harness";
import { addClip, Community } from "./community";
import { button, openPage } from "./pages";

test("a clip is published from the editor, and the feed is searched, liked, reported and cleaned", async ({
  machine,
  standIns,
}) => {
  const community = new Community(machine);
  const { feed, service } = community.server;
  await addClip(machine, "Clutch");
  const me = await community.join("Steve");
  const elsewhere = "https://tracker.example.test/u/a";
  const foreign = feed.publish(community.friendOf(me.player, "Alex"), {
    title: "",
    url: elsewhere,
    thumb: elsewhere,
  });
  const page = await openPage(me, "Clips");
  const titles = () => page.locator(".feed-card h3").allTextContents();

  await page.getByText("Clutch").click();
  await button(page, "Publish to feed").click();
  await page.getByLabel("Hashtags").fill("#pvp, clutch  #montage 4 5 6 7 8 9 10 11");
  await page.getByLabel("Tag players").fill("@Alex");
  await screenshot(page, "feed-publish");
  await button(page, "Publish").click();
  await expect.poll(titles).toEqual(["Clutch", "Untitled"]);
  expect(await page.getByRole("dialog").count()).toBe(0);
  expect(feed.clips[0]?.post).toMatchObject({
    hashtags: "pvp clutch montage 4 5 6 7 8 9 10".split(" "),
    tags: ["Alex"],
  });

  await page.getByTitle("Like").last().click();
  await page.locator(".feed-like[aria-pressed=true]", { hasText: "1" }).waitFor();
  await screenshot(page, "feed");
  await button(page, "Untitled").click();
  await page.getByText("This clip isn't on the Quelmar server.").waitFor();
  await page.keyboard.press("Escape");
  expect(standIns.unknownHosts).not.toContain("tracker.example.test");

  for (const key of ["Escape", "Enter"]) {
    await button(page, "Report").click();
    await page.getByRole("dialog").getByRole("textbox").fill(key);
    await page.keyboard.press(key);
  }
  await page.getByText("Reported, thanks").waitFor();
  expect(feed.reports).toEqual([{ id: foreign, reason: "Enter" }]);

  service.fault({ path: "/social/clips/feed", times: 1, status: 500 });
  await page.getByPlaceholder("#hashtag or @player").fill("#pvp");
  await page.keyboard.press("Enter");
  await button(page, "Try again").click();
  await expect.poll(titles).toEqual(["Clutch"]);
  me.launcher.answerDialog(true);
  await button(page, "Delete").click();
  await page.getByText("Nothing here yet.").waitFor();
  expect(feed.clips).toHaveLength(1);
});
