import { symlinkSync } from "node:fs";
import { dirname } from "node:path";
import { png } from "../stand-ins/fixtures";
import { describe, expect, test, waitFor } from "./harness";

describe("commands", () => {
  test("a wrong name or argument is answered with a text that says which", async ({ launcher }) => {
    const cases: [command: string, args: unknown, error: string][] = [
      ["Foo", {}, "Command Foo not found"],
      ["get_settings ", {}, "Command get_settings  not found"],
      ["host:menu.new", {}, "Command host:menu.new not allowed by ACL"],
      [
        "free_space",
        { Path: "/" },
        "invalid args `path` for command `free_space`: command free_space missing required key path",
      ],
      [
        "log_frontend",
        null,
        "invalid args `level` for command `log_frontend`: command log_frontend missing required key level",
      ],
    ];
    for (const [command, args, error] of cases) expect(await launcher.failure(command, args)).toBe(error);
    for (const id of [-1, 1.5, "3"]) {
      expect(await launcher.failure("download_pause", { id })).toMatch(
        /^invalid args `id` for command `download_pause`: .*expected u64/,
      );
    }
  });

  test("a service with an untrusted certificate never sees a request", async ({ launcher, standIns }) => {
    const picture = png(2, 2);
    const trusted = standIns.serve("https://textures.minecraft.net/a.png", picture);
    const untrusted = standIns.serve("https://cdn.modrinth.com/a.png", picture);
    standIns.host("cdn.modrinth.com").trusted = false;

    expect(await launcher.invoke("fetch_image", { url: trusted })).toContain(picture.toString("base64"));
    expect(await launcher.failure("fetch_image", { url: untrusted })).toMatch(/certificate/i);
    expect(standIns.host("cdn.modrinth.com").requests).toEqual([]);
  });

  test("pages learn the installation's addresses but not its keys", async ({ machine }) => {
    const installation = {
      apiUrl: "https://api.quelmar.test",
      curseforgeKey: "secret",
      msClientId: "secret",
    };
    const addresses = await (await machine.start({ installation })).invoke("host:app.installation");
    expect(addresses).toMatchObject({ apiUrl: "https://api.quelmar.test", websiteUrl: "" });
    expect(JSON.stringify(addresses)).not.toContain("secret");
  });

  test("a file dialog answers a path, a list of them, or null", async ({ launcher }) => {
    const filters = [{ name: "Packs", extensions: ["mrpack", "zip"] }];
    launcher.answerDialog("/a.zip");
    launcher.answerDialog(["/a.zip", "/č.zip"]);
    expect(await launcher.invoke("host:dialog.save", { filters, defaultPath: "a.zip" })).toBe("/a.zip");
    expect(await launcher.invoke("host:dialog.open", { multiple: true })).toEqual(["/a.zip", "/č.zip"]);
    expect(await launcher.invoke("host:dialog.open", { directory: true })).toBeNull();
    expect(launcher.dialogs).toMatchObject([
      { kind: "save", options: { filters, defaultPath: "a.zip" } },
      { kind: "open", options: { multiple: true, directory: false } },
      { kind: "open", options: { multiple: false, directory: true } },
    ]);
  });
});

describe("the opener", () => {
  test("opens web addresses, folders, media and logs, and nothing else", async ({ launcher, home }) => {
    const urls = ["https://modrinth.com/mod/sodium?a=1&b=$(x)", "mailto:help@example.org"];
    const paths = [
      home.dataDir,
      home.write("klip č.MP4", ""),
      home.write("crash-1.txt", ""),
      home.path("launcher.log"),
    ];
    for (const url of urls) await launcher.invoke("host:opener.open_url", { url });
    for (const path of paths) await launcher.invoke("host:opener.open_path", { path });

    const program = home.write("run.sh", "", 0o755);
    symlinkSync(program, home.path("disguised.png"));
    for (const url of ["file:///bin/sh", "javascript:alert(1)", "--help", program]) {
      expect(await launcher.failure("host:opener.open_url", { url })).toBe(`Not allowed to open url ${url}`);
    }
    for (const path of [
      program,
      home.write("a.png.exe", ""),
      home.write("mod.jar", ""),
      home.path("disguised.png"),
      home.path("missing.png"),
      "",
    ]) {
      expect(await launcher.failure("host:opener.open_path", { path })).toBe(
        `Not allowed to open path ${path}`,
      );
    }
    await launcher.failure("host:opener.reveal", { path: `${program}/inside` });
    await launcher.invoke("host:opener.reveal", { path: program });

    await expect.poll(() => home.opened().sort()).toEqual([...urls, ...paths, dirname(program)].sort());
  });
});

describe("the life of the launcher", () => {
  test("a second start ends with 0, brings the window back and leaves the log whole", async ({
    machine,
    launcher,
    home,
  }) => {
    await launcher.invoke("log_frontend", { level: "info", message: "before the second start" });
    await launcher.invoke("host:window.minimize");
    await launcher.invoke("host:window.hide");
    const log = home.text("launcher.log");

    const second = await machine.run([]);

    expect(second.code).toBe(0);
    expect(second.stderr).toContain("Quelmar Client 0.9.0 on");
    await expect
      .poll(() => launcher.windows.main)
      .toMatchObject({ visible: true, minimized: false, focusCount: 1 });
    expect(home.text("launcher.log").startsWith(log)).toBe(true);
    expect(home.text("launcher.log").match(/ - args /g)).toHaveLength(1);
  });

  test("a mode beside it does its job alone, and a near miss of a mode's name is a second start", async ({
    machine,
    launcher,
    home,
  }) => {
    await launcher.invoke("host:window.hide");
    const log = home.text("launcher.log");

    const mode = await machine.run(["--compat", "none"]);
    expect(mode).toMatchObject({ code: 0, stdout: expect.stringMatching(/^before: \[\]\nerror: /) });
    expect(mode.stderr).toContain(' - args ["--compat", "none"]\n');
    expect(launcher.windows.main).toMatchObject({ visible: false });

    for (const nearMiss of ["--Compat", "--compa", "--compatx"]) {
      expect(await machine.run([nearMiss])).toMatchObject({ code: 0, stdout: "" });
    }
    await expect.poll(() => launcher.windows.main).toMatchObject({ visible: true });
    expect(home.text("launcher.log").startsWith(log)).toBe(true);
    expect(home.text("launcher.log").match(/ - args /g)).toHaveLength(1);
  });

  test("the logs window is reused while it exists, and closing it ends nothing", async ({ launcher }) => {
    await launcher.invoke("open_logs_window");
    await expect.poll(() => launcher.windows.logs?.page).toBe("index.html?window=logs");
    await launcher.invoke("host:window.minimize", {}, "logs");
    await launcher.invoke("open_logs_window");
    await expect.poll(() => launcher.windows.logs).toMatchObject({ minimized: false, focusCount: 1 });

    launcher.close("logs");
    await waitFor("the logs window to go", () => !launcher.windows.logs);
    await launcher.invoke("open_logs_window");
    await expect.poll(() => launcher.windows.logs?.focusCount).toBe(0);
  });

  test("closing the launcher window ends with 0, after the saves that came before", async ({
    launcher,
    home,
  }) => {
    expect(home.exists("instances")).toBe(true);
    const settings = await launcher.invoke("get_settings");
    for (let width = 1; width <= 30; width++) {
      launcher.post(
        "main",
        JSON.stringify({ command: "save_settings", args: { settings: { ...settings, width } } }),
      );
    }
    launcher.close();
    expect(await launcher.program.exited).toBe(0);
    expect(home.json("settings.json").width).toBe(30);
  });

  test("a restart comes up as the one running launcher, with a new log", async ({ launcher, home }) => {
    await launcher.invoke("log_frontend", { level: "info", message: "the first run" });
    launcher.post("main", JSON.stringify({ command: "host:process.restart" }));
    await waitFor("the second run", () => launcher.starts === 2);
    expect(home.text("launcher.log")).toContain("window ready");
    expect(home.text("launcher.log")).not.toContain("the first run");
  });

  test("without a display the program says so and names the modes that need none", async ({ machine }) => {
    const result = await machine.run([]);
    expect(result).toMatchObject({ code: 1, stderr: expect.stringContaining("no display") });
    expect(result.stderr).toMatch(/^ {2}--selftest \[VERSION \[LOADER \[TEMPLATE\]\]\]$/m);
    expect(result.stderr).toMatch(/^ {2}--world-test$/m);
    expect(result.stderr).not.toMatch(/\n\s*\n$/);
  });
});

describe("a page in Chromium", () => {
  test("calls commands and hears events until it stops listening", async ({ launcher }) => {
    const page = await launcher.open();
    expect(await page.title()).toBe("Quelmar Client");
    expect(await page.evaluate("quelmarHost.invoke('system_info')")).toMatchObject({ version: "0.9.0" });
    expect(await page.evaluate("quelmarHost.invoke('Foo').catch((error) => error)")).toBe(
      "Command Foo not found",
    );
    expect(await page.evaluate("quelmarHost.invoke('host:path.join', { paths: ['/a', '😀'[0]] })")).toBe(
      "/a/\ufffd",
    );

    await page.evaluate(`
      window.heard = [];
      quelmarHost.listen("host:drag-over", () => { throw new Error("a faulty listener"); });
      const stop = quelmarHost.listen("host:drag-over", ({ paths }) => { heard.push(paths); stop(); });
      quelmarHost.listen("host:drag-leave", () => heard.push("left"));`);
    launcher.drag("over", ["/první.jar"]);
    launcher.drag("over", ["/second.jar"]);
    launcher.drag("leave");
    await expect.poll(() => page.evaluate("heard")).toEqual([["/první.jar"], "left"]);
  });

  test("gets local pictures and video, in ranges, and no other file", async ({ launcher, home }) => {
    const page = await launcher.open();
    const address = (path: string) => page.evaluate<string>(`quelmarHost.fileUrl(${JSON.stringify(path)})`);
    const picture = await address(home.write("obrázek #1 100%.png", png(3, 2)));
    expect(
      await page.evaluate(async (src) => {
        const image = Object.assign(new Image(), { src, crossOrigin: "anonymous" });
        await image.decode();
        return image.width;
      }, `${picture}?v=2`),
    ).toBe(3);

    const part = await fetch(await address(home.write("clip.mp4", "0123456789")), {
      headers: { range: "bytes=2-4" },
    });
    expect([part.status, part.headers.get("content-range"), await part.text()]).toEqual([
      206,
      "bytes 2-4/10",
      "234",
    ]);

    symlinkSync(home.path("settings.json"), home.path("disguised.png"));
    const refused = [
      await address(home.path("settings.json")),
      await address(`${home.path("settings.json")}\0.png`),
      await address(home.path("disguised.png")),
      picture.replace(/\/[0-9a-f]{32}\//, `/${"0".repeat(32)}/`),
    ];
    for (const url of refused) expect((await fetch(url)).status, url).toBe(404);
  });
});
