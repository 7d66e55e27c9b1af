import { execFileSync } from "node:child_process";
import { mkdirSync, truncateSync } from "node:fs";
import { API_URL } from "../../stand-ins/maker";
import { expect, test, waitFor } from "../harness";
import { peakMemoryMib } from "../harness/program";
import { addClip, Community } from "./community";

const LIMIT = 300 * 1024 * 1024;

test("300 MB stream up in flat memory, and one byte more is refused", async ({ machine, home }) => {
  const community = new Community(machine);
  const { launcher } = await community.join("Steve");
  const path = home.write("é clip.mp4", "");
  const before = peakMemoryMib(launcher.program);

  truncateSync(path, LIMIT + 1);
  expect(await launcher.failure("social_upload", { path })).toBe("The file is over 300 MB");
  truncateSync(path, LIMIT);
  expect(await launcher.invoke("social_upload", { path })).toMatchObject({ size: LIMIT });
  expect(peakMemoryMib(launcher.program) - before).toBeLessThan(30);
  expect(community.server.service.requestsTo("/social/upload").map(({ url }) => url.search)).toEqual([
    "?name=%C3%A9%20clip.mp4",
  ]);
});

test("publishing converts the clip and leaves no temporary file", async ({ machine, home }) => {
  const community = new Community(machine);
  const { feed, service } = community.server;
  const TMPDIR = home.path("temporary");
  mkdirSync(TMPDIR, { recursive: true });
  const path = await addClip(machine, "Clutch");
  const { launcher } = await community.join("Steve", { env: { TMPDIR } });
  const post = {
    title: " As is ",
    description: "",
    tags: ["Alex"],
    hashtags: [],
    durationMs: 90_000,
    captured: 5,
  };

  const outside = home.write("private.mp4", home.bytes(path));
  expect(await launcher.failure("clips_publish", { ...post, path: outside })).toBe(
    "the file is not in the clips folder",
  );
  const broken = home.write(`${path}.broken.mp4`, "no video");
  expect(await launcher.failure("clips_publish", { ...post, path: broken })).toContain("Invalid data");
  expect(service.requestsTo("/social/upload")).toEqual([]);
  service.fault({ path: "/social/upload", times: 1, status: 200 });
  expect(await launcher.failure("clips_publish", { ...post, path })).toBe("upload returned no url");
  service.fault({ path: "/social/upload", times: 1, status: 503 });
  expect(await launcher.failure("clips_publish", { ...post, path })).toBe("error");
  // The page says what failed; the launcher's log has only the uploads.
  expect(machine.stderr).not.toContain("ERROR");

  await launcher.invoke("clips_publish", { ...post, path });
  const published = feed.clips[0]?.post;
  expect(published).toMatchObject({ ...post, height: 720 });
  const streamsOf = (url: string) => {
    const file = home.write("uploaded", feed.files.get(url) ?? "");
    const entries = ["-show_entries", "stream=codec_name,height", "-of", "csv=p=0"];
    return `${execFileSync("ffprobe", ["-v", "error", ...entries, file])}`.trim().split("\n");
  };
  expect(streamsOf(published.url)).toEqual(["h264,720", "aac"]);
  expect(streamsOf(published.thumb)).toEqual(["mjpeg,360"]);
  expect(home.list(TMPDIR)).toEqual([]);
});

test("only shared clips are opened", async ({ machine, home }) => {
  const { launcher } = await new Community(machine).start("Steve");
  const others = [
    `${API_URL}/social/me`,
    `${API_URL}.evil.test/u/a`,
    "http://api.quelmar.test/u/a",
    "/quelmar/u/a",
  ];
  for (const url of others) {
    expect(await launcher.failure("social_open_clip", { url })).toBe("only shared clips can be opened");
  }
  await launcher.invoke("social_open_clip", { url: `${API_URL}/u/a.mp4` });
  await waitFor("the opener", () => home.opened().length);
  expect(home.opened()).toEqual([`${API_URL}/u/a.mp4`]);
});
