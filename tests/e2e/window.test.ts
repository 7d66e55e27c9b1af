import { execFileSync } from "node:child_process";
import { readdirSync, readFileSync } from "node:fs";
import { pathToFileURL } from "node:url";
import { png } from "../stand-ins/fixtures";
import { describe, expect, type RealWindow, test, waitFor, windowTest } from "./harness";
import { built } from "./harness/program";
import { fullSizeWindow, handsOf } from "./harness/real-player";
import { addPlayable } from "./playable";

const TITLE = "Quelmar Client";

/** The web processes that the program started, which show its pages. */
function pageProcessesOf(window: RealWindow): number[] {
  const group = window.program.child.pid;
  return readdirSync("/proc")
    .filter((name) => /^\d+$/.test(name))
    .flatMap((pid) => {
      try {
        const stat = readFileSync(`/proc/${pid}/stat`, "utf8");
        const [name, rest] = [
          stat.slice(stat.indexOf("(") + 1, stat.lastIndexOf(")")),
          stat.slice(stat.lastIndexOf(")") + 2),
        ];
        return name.startsWith("WebKitWebProces") && Number(rest.split(" ")[2]) === group
          ? [Number(pid)]
          : [];
      } catch {
        return [];
      }
    });
}

/** Covers the launcher's own page, so that a test knows what lies under the pointer. */
function cover(window: RealWindow, html: string) {
  const sheet = `<div style="position: fixed; inset: 0; z-index: 2147483647; background: gray">${html}</div>`;
  return window.evaluate("document.body.insertAdjacentHTML('beforeend', arguments[0])", sheet);
}

describe("the real window", () => {
  windowTest("does not take its own sounds for music", async ({ machine }) => {
    const window = await machine.startWindow();
    await window.waitFor(
      "return document.querySelector('.shell') && !document.querySelector('.start-screen')",
    );
    await window.click(".titlebar-search");
    const listNames = ["--print-reply", "--dest=org.freedesktop.DBus", "/", "org.freedesktop.DBus.ListNames"];
    const desktop = await machine.desktop();
    await waitFor("the web view's player", async () =>
      (await desktop.run("dbus-send", ...listNames)).includes("org.mpris"),
    );
    expect(await window.invoke("media_state", { prefer: null, knownThumb: null })).toBeNull();
  });

  windowTest(
    "opens centred, answers commands, comes back on a second start and closes with 0",
    async ({ machine, home }) => {
      const window = await machine.startWindow();
      const desktop = await machine.desktop();
      expect(await desktop.geometry(await desktop.window(TITLE))).toEqual({
        x: 210,
        y: 140,
        width: 1180,
        height: 720,
      });

      const settings = await window.invoke("get_settings");
      await window.invoke("save_settings", { settings: { ...settings, jvmArgs: "-Dč='\"\\\u2028" } });
      expect((await window.invoke("get_settings")).jvmArgs).toBe("-Dč='\"\\\u2028");
      expect(home.json("settings.json").jvmArgs).toBe("-Dč='\"\\\u2028");
      await expect(window.invoke("Foo")).rejects.toThrow("Command Foo not found");

      await window.invoke("open_logs_window");
      const logs = await desktop.window("Quelmar — Logs");
      expect(await desktop.geometry(logs)).toMatchObject({ width: 920, height: 580 });
      await desktop.xdotool("windowactivate", "--sync", logs, "key", "alt+F4");
      await waitFor("the logs window to go", async () => !(await desktop.findWindow("Quelmar — Logs")));

      await desktop.xdotool("windowmove", "--sync", await desktop.window(TITLE), 50, 60);
      for (const action of ["minimize", "hide"]) {
        await window.invoke(`host:window.${action}`);
        await waitFor("the window to go", async () => !(await desktop.findWindow(TITLE)));
        expect((await machine.run([])).code).toBe(0);
        await expect.poll(() => desktop.xdotool("getactivewindow")).toBe(await desktop.window(TITLE));
        expect(await desktop.geometry(await desktop.window(TITLE))).toMatchObject({ x: 50, y: 60 });
      }

      await desktop.xdotool("key", "alt+F4");
      expect(await window.program.exited).toBe(0);
    },
  );

  test("loads its page again when the page's process ends, and the log says why", async ({
    machine,
    home,
  }) => {
    const window = await machine.startWindow();
    const shown = "return document.querySelector('.shell') && !document.querySelector('.start-screen')";
    await window.waitFor(shown);
    // The overlay window has one of its own.
    const ended = pageProcessesOf(window);
    expect(ended.length).toBeGreaterThan(0);
    for (const page of ended) process.kill(page, "SIGKILL");

    const warning =
      / WARN {2}quelmar_client_lib\] the page of window main ended: crashed; loading it again\n/;
    await waitFor("the warning", () => warning.test(home.text("launcher.log")));
    // The crash ends the WebDriver session; the page says for itself that it is back.
    await waitFor("the page again", () =>
      home.text("launcher.log").split(warning)[1]?.includes(" INFO  ui] first frame drawn"),
    );
    expect(pageProcessesOf(window).filter((page) => !ended.includes(page)).length).toBeGreaterThan(0);
  });

  windowTest("keeps the pages' storage from one run to the next", async ({ machine }) => {
    const first = await machine.startWindow();
    await first.evaluate(`localStorage.setItem("kept", "ano");
      setTimeout(() => quelmarHost.invoke("host:window.close"), 100);`);
    expect(await first.program.exited).toBe(0);

    const second = await machine.startWindow();
    expect(await second.evaluate("return localStorage.getItem('kept')")).toBe("ano");
  });

  windowTest(
    "is moved by drag regions, resized by its edges and maximized by a double press",
    async ({ machine }) => {
      const window = await machine.startWindow();
      const desktop = await machine.desktop();
      const id = await desktop.window(TITLE);
      await cover(
        window,
        `<div data-drag-region style="height: 60px"><button id="probe" style="width: 100px; height: 60px"></button></div>`,
      );

      // The pointer keeps nudging, because the window manager takes over a moment after the press.
      const drag = async (from: [number, number], to: [number, number], expected: object) => {
        await desktop.xdotool("mousemove", ...from, "mousedown", 1);
        const nudge = () => desktop.xdotool("mousemove", to[0] - 1, to[1], "mousemove", ...to);
        await expect.poll(() => nudge().then(() => desktop.geometry(id))).toMatchObject(expected);
        await desktop.xdotool("mouseup", 1);
      };
      await drag([610, 170], [500, 130], { x: 100, y: 100 });
      await drag([1278, 818], [200, 200], { x: 100, y: 100, width: 480, height: 520 });

      await window.evaluate("document.getElementById('probe').ondblclick = () => { window.pressed = true; }");
      await desktop.xdotool("mousemove", 150, 130, "click", "--repeat", 2, "--delay", 20, 1);
      await window.waitFor("return window.pressed");
      expect(await window.invoke("host:window.is_maximized")).toBe(false);

      await desktop.xdotool("mousemove", 400, 130, "click", "--repeat", 2, "--delay", 20, 1);
      await expect.poll(() => window.invoke("host:window.is_maximized")).toBe(true);
    },
  );

  windowTest(
    "never leaves the embedded pages, and sends web links to the system",
    async ({ machine, home }) => {
      const window = await machine.startWindow();
      const secret = home.write("secret.html", "<title>left</title>");
      await cover(
        window,
        `<a id="plain" href="https://example.org/plain">plain</a>
       <a id="blank" href="https://example.org/blank" target="_blank">blank</a>
       <a id="data" href="data:text/html,left" target="_blank">data</a>`,
      );
      await window.evaluate("window.stayed = true");

      for (const link of ["#data", "#plain", "#blank"]) await window.click(link);
      for (const address of [`file://${secret}`, "about:blank", "https://example.org/script"]) {
        await window.evaluate("setTimeout(() => { location.href = arguments[0]; })", address);
      }

      await expect
        .poll(() => home.opened().sort())
        .toEqual(["blank", "plain", "script"].map((name) => `https://example.org/${name}`));
      expect(await window.evaluate("return [location.href, window.stayed]")).toEqual([
        "quelmar://localhost/index.html",
        true,
      ]);
    },
  );

  windowTest(
    "shows local pictures, seeks in local video and has the clipboard",
    async ({ machine, home }) => {
      const picture = home.write("obrázek 1.png", png(3, 2));
      const clip = home.path("klip č.mp4");
      execFileSync("ffmpeg", [
        "-v",
        "error",
        "-f",
        "lavfi",
        "-i",
        "testsrc=d=4:s=160x90",
        "-pix_fmt",
        "yuv420p",
        clip,
      ]);
      const window = await machine.startWindow();

      const load = `const image = new Image();
      image.src = quelmarHost.fileUrl(arguments[0]);
      return image.decode().then(() => image.width);`;
      expect(await window.evaluate(load, picture)).toBe(3);

      const seek = `const video = document.body.appendChild(document.createElement("video"));
      video.src = quelmarHost.fileUrl(arguments[0]);
      video.onloadeddata = () => { video.currentTime = 3; };
      return new Promise((resolve, reject) => {
        video.onseeked = () => resolve([video.videoWidth, video.currentTime]);
        video.onerror = () => reject(new Error(video.error.message));
      });`;
      expect(await window.evaluate(seek, clip)).toEqual([160, 3]);

      await cover(window, `<button id="copy" onclick="navigator.clipboard.writeText('kód')">copy</button>`);
      await window.click("#copy");
      await expect.poll(() => window.evaluate("return navigator.clipboard.readText()")).toBe("kód");
    },
  );

  windowTest("hears of dropped files with their paths", async ({ machine, home }) => {
    const window = await machine.startWindow();
    const desktop = await machine.desktop();
    const paths = [home.write("můj mod.jar", ""), home.write("100%.zip", "")];
    machine.spawn(
      built("drag-source"),
      paths.map((path) => pathToFileURL(path).href),
      desktop.env,
    );
    const source = await desktop.window("Drag source");
    await window.evaluate(`window.heard = {};
      for (const phase of ["enter", "over", "drop"]) {
        quelmarHost.listen("host:drag-" + phase, (payload) => { heard[phase] = payload; });
      }`);

    await desktop.xdotool("mousemove", "--window", source, 50, 50, "mousedown", 1, "mousemove", 150, 100);
    await waitFor("the drag to arrive", async () => {
      await desktop.xdotool("mousemove", 700, 440, "mousemove", 710, 440);
      return window.evaluate("return heard.over");
    });
    await desktop.xdotool("mouseup", 1);

    expect(await window.waitFor("return heard.drop && heard")).toMatchObject({
      enter: { paths },
      drop: { paths, position: { y: 300 } },
    });
  });

  windowTest(
    "marks the settings' section that was chosen, or that is being read, in a full-size window",
    async ({ machine }) => {
      const { desktop, window } = await fullSizeWindow(machine, { settings: { language: "cs" } });

      /** Once the page has come to rest: the marked section, whether it is in view, and whether the page is at an end. */
      const marked = async () => {
        await window.waitFor(`const page = document.querySelector(".page");
        const before = page.scrollTop;
        return new Promise((done) => setTimeout(() => done(page.scrollTop === before), 150));`);
        return window.evaluate<{ section: string; inView: boolean; end: "top" | "bottom" | null }>(`
        const page = document.querySelector(".page");
        const at = [...document.querySelectorAll(".settings-nav button")].findIndex((it) => it.ariaCurrent === "true");
        const section = document.querySelectorAll(".settings-sections section")[at];
        const [view, box] = [page, section].map((it) => it.getBoundingClientRect());
        const bottom = page.scrollTop + page.clientHeight >= page.scrollHeight - 1;
        return {
          section: section.getAttribute("aria-labelledby").slice(4),
          inView: box.top < view.bottom && box.bottom > view.top,
          end: page.scrollTop === 0 ? "top" : bottom ? "bottom" : null,
        };`);
      };

      // The sidebar's entry opens the settings at the section that it names.
      await window.click(".sidebar [aria-label='Vzhled']");
      expect((await marked()).section).toBe("appearance");

      const sections = await window.evaluate<string[]>(
        "return [...document.querySelectorAll('.settings-sections h2')].map((heading) => heading.id.slice(4))",
      );
      const downAndUp = [...sections, ...sections.toReversed()];
      const chosen: string[] = [];
      for (const section of downAndUp) {
        await window.click(`.settings-nav button:nth-child(${sections.indexOf(section) + 1})`);
        chosen.push((await marked()).section);
      }
      expect(chosen).toEqual(downAndUp);

      // By hand, the mark follows the wheel through every section in view, the short ones and the last ones too.
      const read = async (wheel: "down" | "up") => {
        const seen: string[] = [];
        for (let turn = 0; turn < 200; turn++) {
          await desktop.xdotool("mousemove", 1200, 700, "click", wheel === "down" ? 5 : 4);
          const { section, inView, end } = await marked();
          expect(inView).toBe(true);
          if (seen.at(-1) !== section) seen.push(section);
          if (end === (wheel === "down" ? "bottom" : "top")) break;
        }
        return seen;
      };
      await window.click(".settings-nav button:first-child");
      expect(await read("down")).toEqual(sections);
      expect(await read("up")).toEqual(sections.toReversed());

      /** Turns the wheel until another section than this one is marked. */
      const scrollAway = async (from: string, wheel: "down" | "up") => {
        for (let turn = 0; turn < 20 && (await marked()).section === from; turn++) {
          await desktop.xdotool("mousemove", 1200, 700, "click", wheel === "down" ? 5 : 4);
        }
        expect((await marked()).section).not.toBe(from);
      };
      /** Chooses the first row of the search palette for this query with the keyboard. */
      const search = async (query: string) => {
        await desktop.xdotool("key", "ctrl+k");
        await window.waitFor("return document.activeElement?.matches('.palette input')");
        await desktop.xdotool("type", query);
        await desktop.xdotool("key", "Return");
        await window.waitFor("return !document.querySelector('.palette')");
      };

      // The Enter that chose a section in the palette is no scrolling of the player's, and a second choice goes back.
      await search("hudba");
      expect(await marked()).toMatchObject({ section: "music", inView: true });
      await scrollAway("music", "up");
      await search("hudba");
      expect(await marked()).toMatchObject({ section: "music", inView: true });
      // A key that scrolls the page, the keyboard being in it, lets the choice go.
      expect(
        await window.evaluate("return document.querySelector('.page').contains(document.activeElement)"),
      ).toBe(true);
      await desktop.xdotool("key", "Page_Up", "Page_Up");
      expect(await marked()).toMatchObject({ inView: true, end: null });

      // The sidebar's entry, chosen again after the player has read on, goes back to its section.
      await window.click(".sidebar [aria-label='Vzhled']");
      expect(await marked()).toMatchObject({ section: "appearance", inView: true });
      await scrollAway("appearance", "down");
      await window.click(".sidebar [aria-label='Vzhled']");
      expect(await marked()).toMatchObject({ section: "appearance", inView: true });

      // After the window changes size, the mark names a section in view, both ways.
      await window.click(`.settings-nav button:nth-child(${sections.length})`);
      // The jump may glide for a while on a busy machine.
      await window.waitFor(`const page = document.querySelector(".page");
      return page.scrollTop + page.clientHeight >= page.scrollHeight - 1;`);
      expect(await marked()).toMatchObject({ section: "about", end: "bottom" });
      await window.invoke("host:window.toggle_maximize");
      await window.waitFor("return innerHeight < 1000");
      expect((await marked()).inView).toBe(true);
      await search("hudba");
      expect(await marked()).toMatchObject({ section: "music", inView: true });
      await window.invoke("host:window.toggle_maximize");
      await window.waitFor("return innerHeight === 1080");
      expect((await marked()).inView).toBe(true);
    },
  );

  windowTest(
    "keeps Shift+Tab inside the search palette, a dialog and a select's list",
    async ({ machine }) => {
      addPlayable(machine);
      const { desktop, window } = await fullSizeWindow(machine, { settings: { language: "en" } });
      await window.evaluate(`window.tabs = 0;
      addEventListener("keyup", (event) => event.code === "Tab" && tabs++, true);`);

      /** Where the focus is after each of four real Shift+Tabs: inside the frame or not. */
      const shiftTabs = async (frame: string) => {
        const inside = [];
        for (let press = 0; press < 4; press++) {
          const before = await window.evaluate<number>("return tabs");
          await desktop.xdotool("key", "shift+Tab");
          await window.waitFor("return tabs > arguments[0]", before);
          inside.push(await window.evaluate("return !!document.activeElement?.closest(arguments[0])", frame));
        }
        return inside;
      };

      await window.click(".sidebar [aria-label='Servers']");
      await window.click("//button[normalize-space()='Add server']");
      expect(await shiftTabs("[aria-modal]")).toEqual([true, true, true, true]);
      // A select's open list closes on Shift+Tab too, and leaves the focus in the dialog.
      await window.click("[aria-modal] [role=combobox]");
      await window.waitFor("return document.activeElement?.closest('.select-popup')");
      expect(await shiftTabs("[aria-modal]")).toEqual([true, true, true, true]);
      expect(await window.evaluate("return document.querySelectorAll('.select-popup').length")).toBe(0);

      await desktop.xdotool("key", "Escape");
      await window.waitFor("return !document.querySelector('[aria-modal]')");
      await desktop.xdotool("key", "ctrl+k");
      await window.waitFor("return document.activeElement?.matches('.palette input')");
      expect(await shiftTabs(".palette")).toEqual([true, true, true, true]);
    },
  );

  windowTest(
    "draws the focus ring from the first Tab or Shift+Tab in a dialog that the mouse opened",
    async ({ machine }) => {
      addPlayable(machine);
      const { desktop, window } = await fullSizeWindow(machine, { settings: { language: "en" } });
      const press = handsOf(window, desktop, "mouse");
      /** After a real key, whether the focus lies in the dialog with its ring drawn. */
      const ringAfter = async (key: string) => {
        const moved = "return document.activeElement?.closest('[aria-modal]') !== document.activeElement";
        await desktop.xdotool("key", key);
        await window.waitFor(
          `return document.activeElement?.closest('[aria-modal]') && (() => { ${moved} })()`,
        );
        return window.evaluate(`const focused = document.activeElement;
        return { visible: focused.matches(":focus-visible"), outline: getComputedStyle(focused).outlineStyle };`);
      };

      await window.click(".sidebar [aria-label='Servers']");
      for (const key of ["Tab", "shift+Tab"]) {
        await press("//button[normalize-space()='Add server']");
        await window.waitFor("return document.activeElement?.matches('[aria-modal]')");
        expect(await ringAfter(key), key).toEqual({ visible: true, outline: "solid" });
        await desktop.screenshot(`dialog-first-${key.replace("+", "-")}`);
        await desktop.xdotool("key", "Escape");
        await window.waitFor("return !document.querySelector('[aria-modal]')");
      }
    },
  );

  windowTest(
    "keeps a page in its place when a tab grows past a full-size window",
    async ({ machine, home }) => {
      const game = addPlayable(machine);
      for (let shot = 1; shot <= 24; shot++) home.write(game.path(`screenshots/${shot}.png`), png(16, 9));
      const { window } = await fullSizeWindow(machine);

      const pages = [
        { open: ["Instances", "Survival"], landmark: ".instance-banner .play", short: "Worlds", tall: "Log" },
        {
          open: ["Recording"],
          landmark: ".recording-columns",
          short: "Replays (Flashback)",
          tall: "Screenshots",
        },
      ];
      for (const { open, landmark, short, tall } of pages) {
        await window.click(`.sidebar [aria-label='${open[0]}']`);
        if (open[1]) await window.click(`//button[normalize-space()='${open[1]}']`);
        /** Where the landmark's right edge lies with each tab open, and whether the page scrolls. */
        const places = [];
        for (const name of [short, tall, short]) {
          await window.click(`//*[@role='tab'][normalize-space()='${name}']`);
          const place = `return new Promise((done) => setTimeout(() => {
            const page = document.querySelector(".page");
            const right = document.querySelector(arguments[0])?.getBoundingClientRect().right;
            done({ right, scrolls: page.scrollHeight > page.clientHeight });
          }, 300))`;
          places.push(await window.waitFor(place, landmark));
        }
        const [{ right }] = places;
        expect(right).toEqual(expect.any(Number));
        expect(places).toEqual([false, true, false].map((scrolls) => ({ right, scrolls })));
      }
    },
  );

  windowTest(
    "asks through the system's dialogs and goes on answering meanwhile",
    async ({ machine, home }) => {
      const window = await machine.startWindow();
      const desktop = await machine.desktop();
      const main = await desktop.window(TITLE);
      const answerWith = async (call: string, ...keys: string[]) => {
        await desktop.xdotool("windowactivate", "--sync", main);
        // Asked only once the script has answered: WebDriver cannot take a result while a dialog comes up.
        await window.evaluate(
          `window.answers = []; setTimeout(() => ${call}.then((answer) => answers.push(answer)))`,
        );
        await expect.poll(() => desktop.xdotool("getactivewindow")).not.toBe(main);
        await window.invoke("log_path");
        await desktop.xdotool("key", ...keys);
        return (await window.waitFor("return answers.length && answers"))[0];
      };

      expect(await answerWith("confirm('Remove 100%s?')", "Escape")).toBe(false);
      expect(await answerWith("confirm('Remove?')", "Right", "Return")).toBe(true);
      expect(await answerWith("quelmarHost.invoke('host:dialog.open')", "Escape")).toBeNull();
      const save = `quelmarHost.invoke("host:dialog.save", { defaultPath: "${home.path("balíček.zip")}" })`;
      expect(await answerWith(save, "Return")).toBe(home.path("balíček.zip"));
    },
  );
});
