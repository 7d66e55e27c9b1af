import { Modrinth } from "../../stand-ins/modrinth";
import { expect, screenshot, test } from "../harness";
import { addPlayable } from "../playable";
import { Community } from "./community";
import { button, openPage } from "./pages";

test("picks become different mods, and a build keeps those that install", async ({ machine, standIns }) => {
  const community = new Community(machine);
  const { service } = community.server;
  const modrinth = Modrinth.on(standIns);
  for (const slug of ["sodium", "sodium-extra"]) modrinth.add(slug, { versions: [{ loaders: ["fabric"] }] });
  modrinth.add("sodium-for-forge", { versions: [{ loaders: ["forge"] }] });
  const picks = [
    { query: "fails" },
    { query: "sodium", reason: "FPS" },
    7,
    { query: "sodium" },
    { query: "sodium" },
  ];
  service.post("/social/modbot", { reply: "Try these", limited: "true", picks });
  modrinth.api.fault({ path: "/v2/search", times: 1, status: 400 });
  const { launcher } = await community.start("Steve");
  const question = { mc: "1.21.4", loader: "", messages: [["user", "faster"]] };

  expect(await launcher.invoke("modbot_chat", question)).toMatchObject({
    reply: "Try these",
    limited: false,
    mods: [
      { slug: "sodium", reason: "FPS" },
      { slug: "sodium-extra", reason: "" },
    ],
  });
  expect(`${service.requestsTo("/social/modbot")[0]?.body}`).toBe(
    '{"lang":"en","loader":"","mc":"1.21.4","messages":[{"content":"faster","role":"user"}]}',
  );
  expect(await launcher.failure("modbot_chat", { ...question, messages: [7] })).toContain("struct Msg");
  service.fault({ status: 429 });
  expect(await launcher.failure("modbot_chat", question)).toBe("Stribo proxy HTTP 429 Too Many Requests");
  service.down = true;
  // What the connection said, with nothing put before it.
  expect(await launcher.failure("modbot_chat", question)).toBe("CONNECT tunnel failed, response 502");
  service.down = false;

  const built = await launcher.invoke("modbot_build", {
    ...question,
    name: "  ",
    slugs: ["missing", "sodium"],
  });
  expect(built).toMatchObject({ name: "Stribo 1.21.4", loader: "fabric", icon: "modpack" });
  await launcher.event("instances-changed");
  expect(
    await launcher.invoke("modbot_add", { instance: built.id, slugs: ["missing|sodium-extra", "gone"] }),
  ).toEqual({
    installed: ["sodium-extra"],
    skipped: ["gone"],
    manual: [],
  });
  expect(await launcher.invoke("list_content", { instance: built.id })).toHaveLength(2);
});

test("the assistant suggests mods and builds an instance of the picked ones", async ({
  machine,
  standIns,
}) => {
  const community = new Community(machine);
  const modrinth = Modrinth.on(standIns);
  for (const slug of ["sodium", "lithium"]) modrinth.add(slug, { downloads: 1_200_000 });
  addPlayable(machine);
  const me = await community.start("Steve");
  const page = await openPage(me, "Mods");
  await page.getByRole("tab", { name: "Modpacks" }).click();
  await button(page, "Build with Stribo").click();

  community.server.service.fault({ path: "/social/modbot", times: 1, status: 503 });
  await button(page, "Performance pack for a weak PC").click();
  await page.getByText("Couldn't reach Stribo: Stribo proxy HTTP 503").waitFor();
  await page.getByPlaceholder("Describe the modpack").fill("more performance");
  await page.keyboard.press("Enter");
  await page.getByText("2 mods selected").waitFor();
  await page.locator(".assistant-mod", { hasText: "lithium" }).click();
  await screenshot(page, "assistant");
  await button(page, "Build modpack (1)").click();
  await page.getByRole("heading", { name: "Stribo 1.21.11" }).waitFor();
  const [built] = await me.launcher.invoke("list_instances");
  expect(await me.launcher.invoke("list_content", { instance: built.id })).toMatchObject([
    { title: "sodium" },
  ]);
});
