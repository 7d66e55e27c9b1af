import { digest, png } from "../stand-ins/fixtures";
import { Microsoft, MS_CLIENT_ID, type Player } from "../stand-ins/microsoft";
import { describe, expect, type Launcher, type Machine, test, waitFor } from "./harness";

const installation = { msClientId: MS_CLIENT_ID };
const red = png(64, 64);
const blue = png(64, 32, [0, 0, 255, 255]);

async function beginSignIn(launcher: Launcher) {
  const { deviceCode, interval } = await launcher.invoke("ms_login_start");
  return launcher.invoke("ms_login_poll", { deviceCode, interval });
}

function startSignedIn(machine: Machine, microsoft: Microsoft, player: Player, expiresAt?: number) {
  const accounts = [microsoft.storedAccount(player, expiresAt)];
  machine.home.write("accounts.json", { active: player.id, accounts });
  return machine.start({ installation });
}

describe("Microsoft sign-in", () => {
  test("goes through the whole chain and lets no token out", async ({ machine, standIns, home }) => {
    const microsoft = Microsoft.on(standIns);
    const skin = { png: red, variant: "SLIM" } as const;
    microsoft.signsIn = microsoft.add("Alex", { skin, needsLauncherLogin: true });
    microsoft.pollErrors = ["authorization_pending", "slow_down"];
    const launcher = await machine.start({ installation });
    const toPages: string[] = [];
    launcher.traffic.on("batch", (_window, messages) => toPages.push(JSON.stringify(messages)));

    const began = Date.now();
    const account = await beginSignIn(launcher);
    expect(Date.now() - began).toBeGreaterThanOrEqual(8000);
    expect(account).toEqual({
      id: microsoft.signsIn.id,
      kind: "msa",
      username: "Alex",
      uuid: microsoft.signsIn.id,
      skinUrl: `https://textures.minecraft.net/texture/${digest("sha256", red)}`,
      skinVariant: "SLIM",
      active: true,
    });
    expect(await launcher.invoke("list_accounts")).toEqual([account]);

    // The launcher login gave a token with a profile, so using it needs no refresh.
    await launcher.invoke("get_capes", { id: account.id });
    expect(microsoft.refreshes).toBe(0);
    const [stored] = home.json("accounts.json").accounts;
    expect(stored.xuid).toBe("2535400000000001");
    expect(stored.expiresAt - Date.now() / 1000).toBeLessThanOrEqual(86400 - 300);
    const readable = [home.text("accounts.json"), home.text("launcher.log"), ...toPages].join("\n");
    expect(toPages.length).toBeGreaterThan(2);
    expect(microsoft.issued.filter((token) => readable.includes(token))).toEqual([]);
  });

  test("names each refusal plainly", async ({ machine, standIns }) => {
    const microsoft = Microsoft.on(standIns);
    const launcher = await machine.start({ installation });
    const cases: [string[], Partial<Player>, string][] = [
      [["authorization_declined"], {}, "Sign-in was declined"],
      [["expired_token"], {}, "The code expired, try again"],
      [["bad_verification_code"], {}, "Microsoft: AADSTS: bad_verification_code"],
      [[], { xboxError: 2148916238 }, "An adult has to add this child account to a Microsoft family first."],
      [
        [],
        { ownsGame: false },
        "This account doesn't own Minecraft: Java Edition, or has no player name yet.",
      ],
    ];
    for (const [pollErrors, details, text] of cases) {
      Object.assign(microsoft, { pollErrors, signsIn: microsoft.add("Alex", details) });
      await expect(beginSignIn(launcher)).rejects.toThrow(new Error(text));
    }
    expect(await launcher.invoke("list_accounts")).toEqual([]);
  });

  test("needs an application id, and a cancel ends only its own sign-in", async ({ launcher, standIns }) => {
    const microsoft = Microsoft.on(standIns);
    expect(await launcher.failure("ms_login_start")).toContain("msClientId");
    expect(standIns.requests).toEqual([]);
    const settings = await launcher.invoke("get_settings");
    await launcher.invoke("save_settings", { settings: { ...settings, ...installation } });
    const unstarted = { deviceCode: "never issued", interval: 1 };
    expect(await launcher.failure("ms_login_poll", unstarted)).toBe(
      "This sign-in is no longer running, start again",
    );
    expect(standIns.requests).toEqual([]);

    const cancelled = expect(beginSignIn(launcher)).rejects.toThrow("Sign-in cancelled");
    await waitFor("a poll", () => standIns.requests.length > 1);
    await launcher.invoke("ms_login_cancel");
    await cancelled;

    await launcher.invoke("ms_login_cancel");
    microsoft.signsIn = microsoft.add("Alex");
    expect((await beginSignIn(launcher)).username).toBe("Alex");
  });
});

describe("an expired sign-in", () => {
  test("is refreshed once for racing callers, also when its token lacks the game", async ({
    machine,
    standIns,
    home,
  }) => {
    const microsoft = Microsoft.on(standIns);
    const [alex, bea] = [microsoft.add("Alex"), microsoft.add("Bea")];
    const accounts = [microsoft.storedAccount(alex, 0), microsoft.storedAccount(bea, undefined, false)];
    home.write("accounts.json", { active: alex.id, accounts });
    const launcher = await machine.start({ installation });
    const callers = [alex, bea, alex, bea, alex].map(({ id }) => launcher.invoke("get_capes", { id }));
    await Promise.all(callers);
    expect(microsoft.refreshes).toBe(2);
    expect(microsoft.issued.filter((token) => home.text("accounts.json").includes(token))).toEqual([]);
  });

  test("keeps its rotated token when Xbox Live fails half way", async ({ machine, standIns }) => {
    const microsoft = Microsoft.on(standIns);
    const alex = microsoft.add("Alex");
    const mend = standIns.host("xsts.auth.xboxlive.com").fault({ status: 503 });
    const launcher = await startSignedIn(machine, microsoft, alex, 0);
    expect(await launcher.failure("get_capes", { id: alex.id })).toMatch(
      /^Your sign-in expired — sign in to Alex again: Xbox Live: HTTP 503/,
    );
    mend();
    expect(await launcher.invoke("get_capes", { id: alex.id })).toEqual([]);
  });
});

describe("skins and capes", () => {
  test("change on a Microsoft account's profile", async ({ machine, standIns, home }) => {
    const microsoft = Microsoft.on(standIns);
    const alex = microsoft.add("Alex", { capes: [{ id: "c1", alias: "Migrator", png: blue }] });
    microsoft.add("Notch", { skin: { png: blue, variant: "SLIM" } });
    const launcher = await startSignedIn(machine, microsoft, alex);
    const { id } = alex;

    await launcher.invoke("upload_skin", { id, path: home.write("../red.png", red), variant: "classic" });
    expect(alex.skin).toEqual({ png: red, variant: "CLASSIC" });
    const saved = await launcher.invoke("skinlib_add_current", { account: id, name: "" });
    expect(home.bytes(`skin-library/${saved}.png`)).toEqual(red);
    await launcher.invoke("skin_from_player", { id, name: "notch" });
    expect(alex.skin).toEqual({ png: blue, variant: "SLIM" });
    expect(await launcher.failure("skin_from_player", { id, name: "Nobody" })).toContain("no player called");
    await launcher.invoke("reset_skin", { id });
    expect(await launcher.invoke("list_accounts")).toMatchObject([{ skinUrl: "" }]);

    await launcher.invoke("set_cape", { id, cape: "c1" });
    expect(await launcher.invoke("get_capes", { id })).toMatchObject([{ alias: "Migrator", active: true }]);
    await launcher.invoke("set_cape", { id, cape: null });
    expect(alex.capes[0]?.active).toBe(false);

    // The tokens were in the clear: they still served, and are protected now.
    expect(microsoft.refreshes).toBe(0);
    expect(microsoft.issued.filter((token) => home.text("accounts.json").includes(token))).toEqual([]);
  });

  test("stay on this machine for an offline account", async ({ launcher, standIns, home }) => {
    await launcher.invoke("add_offline_account", { name: "Notch" });
    const id = "offline-b50ad385829d3141a2167e7d7539ba7f";
    for (const bad of [png(32, 32), red.subarray(0, 60), "not a picture"]) {
      const upload = { id, path: home.write("../bad.png", bad), variant: "slim" };
      expect(await launcher.failure("upload_skin", upload)).toContain("64×64 or 64×32");
    }
    expect(await launcher.failure("skinlib_add_current", { account: id, name: "" })).toContain(
      "default skin",
    );
    expect(await launcher.failure("set_cape", { id })).toContain("Only Microsoft accounts");

    await launcher.invoke("upload_skin", { id, path: home.write("../red.png", red), variant: "slim" });
    const [{ skinUrl }] = await launcher.invoke("list_accounts");
    expect(home.bytes(`skins/${digest("md5", red)}.png`)).toEqual(red);
    expect(await launcher.invoke("fetch_image", { url: skinUrl })).toBe(
      `data:image/png;base64,${red.toString("base64")}`,
    );

    const entry = await launcher.invoke("skinlib_add_current", { account: id, name: "Mine" });
    await launcher.invoke("skinlib_rename", { id: entry, name: " Red " });
    expect(await launcher.failure("skinlib_rename", { id: entry, name: "  " })).toBe(
      "The name can't be empty",
    );
    expect(await launcher.invoke("skinlib_list")).toMatchObject([
      { name: "Red", variant: "slim", file: home.path(`skin-library/${entry}.png`) },
    ]);
    expect(await launcher.failure("skinlib_apply", { account: id, id: "../x" })).toBe("skin not in library");

    // Another player's skin, by name, into the library and onto this account.
    Microsoft.on(standIns).add("Jeb", { skin: { png: blue, variant: "CLASSIC" } });
    const jeb = await launcher.invoke("skinlib_add_player", { player: " jeb ", name: "" });
    expect(await launcher.invoke("skinlib_list")).toMatchObject([
      { id: jeb, name: "jeb", variant: "classic" },
      { id: entry },
    ]);
    expect(home.bytes(`skin-library/${jeb}.png`)).toEqual(blue);
    await launcher.invoke("skinlib_apply", { account: id, id: jeb });
    expect(await launcher.invoke("list_accounts")).toMatchObject([
      { skinUrl: `/u/skins/${digest("md5", blue)}.png`, skinVariant: "CLASSIC" },
    ]);

    for (const skin of [entry, jeb]) await launcher.invoke("skinlib_remove", { id: skin });
    expect(home.list("skin-library")).toEqual(["index.json"]);
    await launcher.invoke("reset_skin", { id });
    expect(await launcher.invoke("list_accounts")).toMatchObject([{ skinUrl: "", skinVariant: "" }]);
    expect(standIns.unknownHosts).toEqual([]);
  });
});
