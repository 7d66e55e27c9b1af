import { existsSync, mkdirSync, readdirSync, readFileSync, writeFileSync } from "node:fs";
import { dirname } from "node:path";
import { afterAll, beforeAll, expect, test } from "vitest";
import { waitFor } from "../e2e/harness/wait";
import { serveGame } from "../e2e/playable";
import { StandIns } from "../stand-ins";
import { serveJavaRuntimes } from "../stand-ins/adoptium";
import { discardAuthority } from "../stand-ins/certificates";
import { bytesOf, type Content, zip } from "../stand-ins/fixtures";
import { Modrinth, mrpack, packFile } from "../stand-ins/modrinth";
import { builtForWindows, Windows } from "./windows";

// These tests are one story on one machine: install, use, update, uninstall.
const windows = new Windows();
const folder = `${windows.profile}\\AppData\\Local\\Programs\\Quelmar Client`;
const program = `${folder}\\quelmar-client.exe`;
const shortcut = `${windows.profile}\\AppData\\Roaming\\Microsoft\\Windows\\Start Menu\\Programs\\Quelmar Client.lnk`;
const uninstallKey = "HKCU\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\QuelmarClient";
const installer = builtForWindows(readdirSync(builtForWindows()).find((name) => name.endsWith("-setup.exe")));
let standIns: StandIns;

const read = (...parts: string[]) => readFileSync(windows.local(...parts), "utf8");
const instances = () => readdirSync(windows.local(windows.dataDir, "instances"));

function write(path: string, content: Content): string {
  mkdirSync(dirname(windows.local(path)), { recursive: true });
  writeFileSync(windows.local(path), bytesOf(content));
  return path;
}

beforeAll(async () => {
  standIns = await StandIns.start();
  await windows.addScreen();
  await windows.connect(standIns);
  write(`${windows.dataDir}\\settings.json`, { language: "en", ramMb: 256 });
}, 300_000);

afterAll(() => {
  windows.remove();
  standIns.stop();
  discardAuthority();
});

test("a silent install leaves the program, its shortcut and its entry among the installed apps", async () => {
  expect((await windows.run(installer, "/S")).code).toBe(0);
  expect(readdirSync(windows.local(folder)).sort()).toEqual(["quelmar-client.exe", "uninstall.exe"]);
  expect(existsSync(windows.local(shortcut))).toBe(true);
  expect((await windows.run("reg", "query", uninstallKey)).stdout).toMatch(
    /DisplayName +REG_SZ +Quelmar Client/,
  );
});

test("--import goes through the system's proxy and trusts only the system's roots", async () => {
  const modrinth = Modrinth.on(standIns);
  const files = [packFile(modrinth.publish("sodium", { content: "a\r\n\x1a\n" }), "mods/sodík.jar")];
  const importPack = async (name: string) => {
    const pack = mrpack(name, files, { "overrides/config/žluť.txt": "kůň" });
    const file = write(`${windows.profile}\\Stažené\\můj balík.mrpack`, pack);
    return (await windows.run(program, "--import", file)).stdout;
  };

  modrinth.cdn.trusted = false;
  expect(await importPack("Refused")).toMatch(/^error: .*certificate/m);
  expect(modrinth.cdn.requests).toEqual([]);

  modrinth.cdn.trusted = true;
  expect(await importPack("Pack")).toContain("imported: pack (1.21.4 fabric 0.16.10)\n");
  const game = `${windows.dataDir}\\instances\\pack\\minecraft`;
  expect([read(game, "mods\\sodík.jar"), read(game, "config\\žluť.txt")]).toEqual(["a\r\n\x1a\n", "kůň"]);
  expect(read(windows.dataDir, "launcher.log")).toContain("můj balík.mrpack");
});

test("--selftest installs the game and Java, which gets its arguments intact", async () => {
  serveGame(standIns);
  const javaw = readFileSync(builtForWindows("stand-in-javaw.exe"));
  serveJavaRuntimes(standIns, zip({ "jdk-jre/bin/javaw.exe": javaw }));

  const { stdout } = await windows.run(program, "--selftest", "1.21.4", "vanilla");
  expect(stdout).toMatch(/Sound engine started\nSELFTEST OK\n$/);

  const game = `${windows.dataDir}\\instances\\selftest-vanilla-1-21-4\\minecraft`;
  const args: string[] = JSON.parse(read(game, "arguments.json"));
  const after = (option: string) => args[args.indexOf(option) + 1] ?? "";
  expect([after("--gameDir"), after("--username")]).toEqual([game, "QuelmarTest"]);
  const missing = after("-cp")
    .split(";")
    .filter(
      (jar) => !jar.startsWith(windows.dataDir) || !existsSync(windows.local(jar.replaceAll("/", "\\"))),
    );
  expect(missing).toEqual([]);
});

test("a passive update replaces a program that is running", async () => {
  write(program, readFileSync(builtForWindows("stand-in-javaw.exe")));
  windows.start("start", "/d", windows.profile, program);
  await waitFor("the old version", () => existsSync(windows.local(windows.profile, "arguments.json")));

  expect(await windows.start(installer, "/P", ...`/D=${folder}`.split(" ")).exited).toBe(0);
  expect(
    readFileSync(windows.local(program)).equals(readFileSync(builtForWindows("quelmar-client.exe"))),
  ).toBe(true);
  windows.shutDown();
});

test("a silent uninstall keeps all that is the player's", async () => {
  const before = instances();
  write(`${folder}\\poznámky.txt`, "mine");
  windows.start(`${folder}\\uninstall.exe`, "/S");

  // The uninstaller goes on in a copy of itself, and removes this key last.
  await expect.poll(async () => (await windows.run("reg", "query", uninstallKey)).code).toBe(1);
  expect(readdirSync(windows.local(folder))).toEqual(["poznámky.txt"]);
  expect(existsSync(windows.local(shortcut))).toBe(false);
  expect(instances()).toEqual(before);
});
