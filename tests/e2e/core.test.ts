import { execFileSync } from "node:child_process";
import { reply } from "../stand-ins";
import { expect, test } from "./harness";

test("a faulty settings file reads as the defaults and is kept", async ({ machine, home }) => {
  const faulty = '{"language":"en","ramMb":4096.0}';
  home.write("settings.json", faulty);
  const launcher = await machine.start({ settings: null });
  const settings = await launcher.invoke("get_settings");
  expect(settings).toMatchObject({ dataDir: home.dataDir, language: "cs", ui: null });
  expect(Object.keys(settings)).toHaveLength(27);

  await launcher.invoke("save_settings", { settings: { ...settings, obsPassword: "hunter2" } });
  const copies = home.list(".").filter((name) => name.startsWith("settings.json.unreadable-"));
  expect(copies.map(home.text)).toEqual([faulty]);
  expect(home.text("settings.json")).not.toContain("hunter2");

  await launcher.quit();
  const restarted = await machine.start({ settings: null });
  expect((await restarted.invoke("get_settings")).obsPassword).toBe("hunter2");
});

test("a secret that cannot be decrypted today outlasts other changes", async ({ machine, home }) => {
  const obsPassword = `protected:v1:${btoa("k".repeat(40))}`;
  const launcher = await machine.start({ settings: { obsPassword } });
  const settings = await launcher.invoke("get_settings");
  expect(settings.obsPassword).toBe("");
  await launcher.invoke("save_settings", { settings: { ...settings, width: 800 } });
  expect(home.json("settings.json")).toMatchObject({ obsPassword, width: 800 });
});

test("the machine is described, and a key is only claimed when there is one", async ({ launcher, home }) => {
  const hardware = await launcher.invoke("hardware_info");
  expect(hardware.cpu).not.toBe("");
  const system = { totalRamMb: hardware.totalRamMb, version: "0.9.0", hasCfKey: false };
  expect(await launcher.invoke("system_info")).toMatchObject(system);
  await launcher.invoke("save_settings", { settings: { curseforgeKey: "key" } });
  expect(await launcher.invoke("system_info")).toMatchObject({ hasCfKey: true });

  await launcher.invoke("log_frontend", { level: "warn", message: "from a page" });
  expect(home.text(await launcher.invoke("log_path"))).toMatch(
    /^\[\d\d:\d\d:\d\d\.\d{3} INFO {2}quelmar_client_lib\] Quelmar Client 0\.9\.0 on linux x86_64 - args \[\]\n[\s\S]* WARN {2}ui\] from a page\n/,
  );
});

test("an error page is not a picture", async ({ launcher, standIns }) => {
  const url = standIns.serve("https://textures.minecraft.net/gone", reply(404, "<html>"));
  expect(await launcher.failure("fetch_image", { url })).toBe(`GET ${url} -> 404 Not Found`);
  expect(await launcher.failure("fetch_image", { url: "file:///etc/hostname" })).toContain("only http");
});

test("the manual update check needs a server and a newer version", async ({ machine, standIns }) => {
  const unconfigured = await machine.start();
  expect(await unconfigured.failure("check_update_manual")).toContain("apiUrl");
  await unconfigured.quit();

  const installation = { apiUrl: "https://api.quelmar.test/", websiteUrl: "https://quelmar.test" };
  const launcher = await machine.start({ installation });
  standIns.serve("https://api.quelmar.test/latest.json", { version: "v0.9.0" });
  expect(await launcher.invoke("check_update_manual")).toBeNull();
  standIns.serve("https://api.quelmar.test/latest.json", { version: "0.10.0" });
  expect(await launcher.invoke("check_update_manual")).toEqual({
    version: "0.10.0",
    notes: "",
    url: "https://quelmar.test",
    kind: "other",
  });
});

test("a data move that fails half way changes nothing and ends its progress", async ({ launcher, home }) => {
  home.writeAll({ "a/level.dat": "world", "z/last": "" });
  execFileSync("mkfifo", [home.path("z/uncopyable")]);
  const dest = home.path("../../new place");

  await launcher.failure("move_data_dir", { dest });
  await launcher.event("progress", ({ total }) => total === 0);
  expect(launcher.events("progress")).toEqual([
    { task: "move-data", label: "Moving data", done: 0, total: 1 },
    { task: "move-data", label: "", done: 1, total: 0 },
  ]);
  expect((await launcher.invoke("get_settings")).dataDir).toBe(home.dataDir);
  expect(home.text("a/level.dat")).toBe("world");
  expect(home.list(dest)).toEqual([]);
});
