import { afterEach, expect, test, vi } from "vitest";
import { defaultInstanceIcon, parseIconText } from "../../ui/src/components/iconText";
import { PIXEL_ICONS } from "../../ui/src/components/PixelIcon";
import {
  back,
  fmtAgo,
  fmtCount,
  fmtDate,
  fmtDuration,
  fmtMemory,
  fmtNum,
  fmtProgressCounts,
  fmtSize,
  forgetInstance,
  forward,
  go,
  NAV_PAGES,
  normalizeUiPrefs,
  reloadInstances,
  setLang,
  storeState,
  themeVariables,
  toast,
  trCount,
} from "../../ui/src/runtime";
import { onProgress } from "../../ui/src/runtime/store/tasks";

afterEach(() => {
  vi.useRealTimers();
  vi.unstubAllGlobals();
  setLang("cs");
});

test("stored preferences of the wrong type fall back to their defaults", () => {
  const defaults = normalizeUiPrefs({});
  for (const stored of [null, 5, "text", []]) expect(normalizeUiPrefs(stored)).toEqual(defaults);
  const wrong = {
    bgImage: 7,
    glass: "no",
    bgDim: null,
    radius: [],
    navOrder: "clips",
    shortcuts: [null, { kind: "x" }],
    scale: "abc",
    soundVolume: {},
    homeHidden: 1,
  };
  expect(normalizeUiPrefs(wrong)).toEqual(defaults);
});

test("preferences are bounded, and unknown keys are kept", () => {
  const server = (address: string) => ({ id: address, name: "", address });
  const cases = [
    [{ scale: 0 }, { scale: 1 }],
    [{ scale: 2 }, { scale: 1.25 }],
    [
      { scale: 0.5, soundVolume: -1 },
      { scale: 0.85, soundVolume: 0 },
    ],
    [{ navOrder: ["clips", "unknown", "home", "clips"] }, { navOrder: ["clips", ...NAV_PAGES.slice(0, -1)] }],
    [{ quickCustom: ["a", "  ", "b", "c", "d"].map(server) }, { quickCustom: ["a", "b", "c"].map(server) }],
    [
      { homeVersion: "26.2", later: 1 },
      { homeVersion: "26.2", later: 1 },
    ],
  ];
  for (const [stored, expected] of cases) expect(normalizeUiPrefs(stored)).toMatchObject(expected);
});

test("theme colours follow the accent and the background", () => {
  const cases = [
    [
      "#3b82f6",
      "midnight",
      { "--red-2": "#3472d8", "--bg": "#05070d", "--hero-tint": "rgba(30, 65, 123, 0.55)" },
    ],
    [" #ABC", "unknown", { "--red": "#aabbcc", "--bg": "#08080a" }],
    ["#12345", "void", { "--red": "#e11d38", "--on-red": "#ffffff" }],
    ["#e5e5e5", "mono", { "--on-red": "#0b0b0b" }],
  ] as const;
  for (const [accent, style, expected] of cases)
    expect(themeVariables(accent, style)).toMatchObject(expected);
});

test("amounts change their unit at the right values", () => {
  setLang("en");
  expect([59, 60, 3599, 3660].map(fmtDuration)).toEqual(["59 s", "1 min", "59 min", "1 h 1 min"]);
  expect([1023, 1024, 1024 ** 2, 1024 ** 3].map(fmtSize)).toEqual(["1023 B", "1 KB", "1.0 MB", "1.00 GB"]);
  expect([999, 1500, 10_000, 2_500_000].map(fmtNum)).toEqual(["999", "1.5k", "10k", "2.5M"]);
  expect([1, 12, 250_000_000].map((total) => fmtProgressCounts(3, total))).toEqual([
    "",
    "3 / 12",
    "0 / 238 MB",
  ]);
  const ago = [5, 90, 7300, 90_000, 200_000].map((age) => fmtAgo(Date.now() / 1000 - age));
  expect([fmtAgo(0), ...ago]).toEqual([
    "never",
    "just now",
    "1 min ago",
    "2 h ago",
    "yesterday",
    "2 days ago",
  ]);
});

test("decimals take the language's sign, and a count the form of its number", () => {
  setLang("cs");
  expect([3 * 1024 ** 2, 9.64 * 1024 ** 3].map(fmtSize)).toEqual(["3,0 MB", "9,64 GB"]);
  expect([fmtMemory(8192, 1), fmtNum(90_000_000), fmtNum(1500)]).toEqual(["8,0 GB", "90,0M", "1,5k"]);
  const moment = new Date(2026, 11, 30, 9, 5, 7).getTime();
  expect([fmtCount(1200), fmtDate(moment), fmtDate(moment, "moment")]).toEqual([
    "1\u00a0200",
    "30. 12. 2026",
    "30. 12. 2026 9:05:07",
  ]);
  const czech = ["{n} zapnutý mod", "{n} zapnuté mody", "{n} zapnutých modů"] as const;
  const english = ["{n} enabled mod", "{n} enabled mods"] as const;
  const counts = [0, 1, 2, 4, 5, 21, 1.5];
  expect(counts.map((n) => trCount(n, czech, english))).toEqual([
    "0 zapnutých modů",
    "1 zapnutý mod",
    "2 zapnuté mody",
    "4 zapnuté mody",
    "5 zapnutých modů",
    "21 zapnutých modů",
    "1,5 zapnutých modů",
  ]);
  setLang("en");
  expect([fmtSize(3 * 1024 ** 2), fmtCount(1200), fmtDate(moment)]).toEqual([
    "3.0 MB",
    "1,200",
    "30/12/2026",
  ]);
  expect(counts.map((n) => trCount(n, czech, english))).toEqual([
    "0 enabled mods",
    "1 enabled mod",
    "2 enabled mods",
    "4 enabled mods",
    "5 enabled mods",
    "21 enabled mods",
    "1.5 enabled mods",
  ]);
});

test("the history keeps 30 entries and drops those ahead of a new one", () => {
  for (let id = 0; id < 31; id++) go({ page: "instance", id: String(id) });
  expect(storeState().history).toHaveLength(30);
  back();
  go({ page: "clips" });
  expect(storeState().history.slice(-2)).toEqual([{ page: "instance", id: "29" }, { page: "clips" }]);
  for (let step = 0; step < 40; step++) back();
  expect(storeState().nav.id).toBe("1");
});

test("a deleted instance's pages leave the history, and Back and Forward skip them", () => {
  for (const entry of [
    { page: "instance", id: "a" },
    { page: "instance", id: "gone", tab: "mods" },
    { page: "clips" },
    { page: "instance", id: "gone" },
    { page: "instances" },
    { page: "instance", id: "gone" },
    { page: "instances" },
  ] as const)
    go(entry);
  back();
  back();
  back();
  back();
  forgetInstance("gone");
  expect(storeState().history.slice(-3)).toEqual([
    { page: "instance", id: "a" },
    { page: "clips" },
    { page: "instances" },
  ]);
  expect(storeState().nav).toEqual({ page: "clips" });
  back();
  expect(storeState().nav).toEqual({ page: "instance", id: "a" });
  forward();
  forward();
  expect(storeState().nav).toEqual({ page: "instances" });
});

test("each toast leaves after its own time, and the newest 30 notifications stay", () => {
  vi.useFakeTimers();
  vi.stubGlobal("window", { quelmarHost: { invoke: async () => null } });
  const shownAfter = (ms: number) => {
    vi.advanceTimersByTime(ms);
    return storeState().toasts.map(({ text }) => text);
  };
  toast("first", "error");
  toast("note");
  shownAfter(1000);
  toast("second", "error");
  expect([shownAfter(3000), shownAfter(5000), shownAfter(1000)]).toEqual([
    ["first", "second"],
    ["second"],
    [],
  ]);

  for (let more = 0; more < 28; more++) toast("more");
  expect(
    storeState()
      .notifications.map(({ text }) => text)
      .slice(28),
  ).toEqual(["second", "note"]);
});

test("only done 1 of total 0 ends a task", () => {
  onProgress({ task: "copy", label: "Copying", done: 0, total: 0 });
  expect(storeState().progress).toHaveProperty("copy");
  onProgress({ task: "copy", label: "", done: 1, total: 0 });
  expect(storeState().progress).toEqual({});
});

test("an overtaken list is dropped, and its caller waits for the newer one", async () => {
  const replies: ((instances: object[]) => void)[] = [];
  vi.stubGlobal("window", { quelmarHost: { invoke: () => new Promise((resolve) => replies.push(resolve)) } });
  const seenByFirstCaller = reloadInstances().then(() => storeState().instances);
  reloadInstances();
  replies[0]([{ id: "old" }]);
  setTimeout(() => replies[1]([{ id: "new" }]));
  expect(await seenByFirstCaller).toEqual([{ id: "new" }]);
});

test("an icon text is a picture, or a base with a colour", () => {
  const cases = [
    ["mc:heart@#e11d38", { picture: null, base: "mc:heart", color: "#e11d38" }],
    ["img:C:\\pics\\a@#b.png", { picture: "C:\\pics\\a@#b.png", color: null }],
    ["@#e11d38", { color: null }],
    ["box@#000), url(https://example.test", { base: "box", color: null }],
  ] as const;
  for (const [text, parts] of cases) expect(parseIconText(text)).toMatchObject(parts);
  expect([
    defaultInstanceIcon("star", "pvp"),
    defaultInstanceIcon("bell", "pvp"),
    defaultInstanceIcon("share", ""),
  ]).toEqual(["star", "sword", "layers"]);
});

test("every pixel icon is 16 by 16 and paints only with its palette", () => {
  expect(Object.keys(PIXEL_ICONS)).toHaveLength(19);
  for (const [name, { palette, rows }] of Object.entries(PIXEL_ICONS)) {
    expect(rows.join("\n"), name).toMatch(
      new RegExp(`^([.${"abcdef".slice(0, palette.length)}]{16}\n?){16}$`),
    );
  }
});
