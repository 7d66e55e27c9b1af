import { randomUUID } from "node:crypto";
import { isDeepStrictEqual } from "node:util";
import { type Request, reply, type StandIns } from ".";
import { digest } from "./fixtures";

export const MS_CLIENT_ID = "00000000-0000-4000-8000-000000000001";
const SCOPE = "XboxLive.signin offline_access";

/** The body of a request that sends JSON and accepts it, as the Xbox and game logins must. */
function jsonOf(request: Request) {
  const json = /^application\/json\b/;
  const sendsJson = json.test(request.headers["content-type"] ?? "");
  return sendsJson && json.test(request.headers.accept ?? "") ? request.json() : undefined;
}

export interface Player {
  id: string;
  name: string;
  skin?: { png: Buffer; variant: "CLASSIC" | "SLIM" };
  capes: { id: string; alias: string; png: Buffer; active?: boolean }[];
  ownsGame: boolean;
  /** The XErr with which Xbox Live refuses this player. */
  xboxError?: number;
  /** Only the launcher login gives this player a token with a Java profile. */
  needsLauncherLogin?: boolean;
}

/** Microsoft's sign-in, Xbox Live and the game's account services. A request of the wrong shape is refused. */
export class Microsoft {
  /** The errors that the next polls get, in order. After them the sign-in completes for `signsIn`. */
  pollErrors: string[] = [];
  /** Who finishes a device-code sign-in; while there is nobody, polls stay pending. */
  signsIn?: Player;
  /** Every token that was handed out. */
  readonly issued: string[] = [];
  refreshes = 0;

  private readonly players: Player[] = [];
  private readonly owners = new Map<string, Player>();

  private constructor(private readonly standIns: StandIns) {}

  static on(standIns: StandIns): Microsoft {
    const microsoft = new Microsoft(standIns);
    microsoft.serveIdentity();
    microsoft.serveXbox();
    microsoft.serveGameLogin();
    microsoft.serveProfile();
    microsoft.serveLookup();
    return microsoft;
  }

  add(name: string, details: Partial<Player> = {}): Player {
    const player = { id: digest("md5", name), name, capes: [], ownsGame: true, ...details };
    this.players.push(player);
    return player;
  }

  /**
   * An entry of accounts.json for a player who signed in earlier, with its tokens in the clear. Its game token
   * may lack the Java profile, as it does for one who bought the game after signing in.
   */
  storedAccount(player: Player, expiresAt = Math.floor(Date.now() / 1000) + 3600, hasProfile = true) {
    return {
      id: player.id,
      kind: "msa",
      username: player.name,
      uuid: player.id,
      accessToken: this.gameToken(player, hasProfile),
      refreshToken: this.issue("refresh", player),
      expiresAt,
      skinUrl: player.skin ? this.texture(player.skin.png) : "",
      skinVariant: player.skin?.variant ?? "",
    };
  }

  private issue(kind: string, player: Player, rest = ""): string {
    const token = `${kind}-${randomUUID()}${rest}`;
    this.issued.push(token);
    this.owners.set(token, player);
    return token;
  }

  private owner(kind: string, token = ""): Player | undefined {
    return token.startsWith(`${kind}-`) ? this.owners.get(token) : undefined;
  }

  private gameToken(player: Player, hasProfile: boolean): string {
    const claims = { xuid: "2535400000000001", profiles: hasProfile ? { mc: player.id } : {} };
    return this.issue("game", player, `.${Buffer.from(JSON.stringify(claims)).toString("base64url")}.signed`);
  }

  private texture(png: Buffer): string {
    return this.standIns.serve(`http://textures.minecraft.net/texture/${digest("sha256", png)}`, png);
  }

  private serveIdentity(): void {
    const client_id = MS_CLIENT_ID;
    const refusal = (error: string) =>
      reply(400, { error, error_description: `AADSTS: ${error}\r\nTrace ID: 1` });
    const tokens = (player: Player) => ({
      access_token: this.issue("microsoft", player),
      refresh_token: this.issue("refresh", player),
    });
    this.standIns
      .host("login.microsoftonline.com")
      .post("/consumers/oauth2/v2.0/devicecode", (request: Request) =>
        isDeepStrictEqual(request.form(), { client_id, scope: SCOPE })
          ? {
              user_code: "QX7P2KLM",
              device_code: `device-${randomUUID()}`,
              verification_uri: "https://www.microsoft.com/link",
              interval: 1,
              expires_in: 900,
            }
          : refusal("unauthorized_client"),
      )
      .post("/consumers/oauth2/v2.0/token", (request: Request) => {
        const form = request.form();
        const { device_code, refresh_token } = form;
        const polls = { grant_type: "urn:ietf:params:oauth:grant-type:device_code", client_id, device_code };
        if (device_code?.startsWith("device-") && isDeepStrictEqual(form, polls)) {
          const error = this.pollErrors.shift();
          return error || !this.signsIn ? refusal(error ?? "authorization_pending") : tokens(this.signsIn);
        }
        const refreshes = { grant_type: "refresh_token", refresh_token, client_id, scope: SCOPE };
        if (!isDeepStrictEqual(form, refreshes)) return refusal("invalid_request");
        const player = this.owner("refresh", refresh_token);
        if (!player) return refusal("invalid_grant");
        // Each refresh token works once: the reply brings the next one.
        this.owners.delete(refresh_token ?? "");
        this.refreshes++;
        return tokens(player);
      });
  }

  private serveXbox(): void {
    const fits = (request: Request, RelyingParty: string, Properties: object) =>
      isDeepStrictEqual(jsonOf(request), { Properties, RelyingParty, TokenType: "JWT" });

    this.standIns.host("user.auth.xboxlive.com").post("/user/authenticate", (request: Request) => {
      const token = String(jsonOf(request)?.Properties?.RpsTicket).slice("d=".length);
      const player = this.owner("microsoft", token);
      const properties = { AuthMethod: "RPS", SiteName: "user.auth.xboxlive.com", RpsTicket: `d=${token}` };
      if (!player || !fits(request, "http://auth.xboxlive.com", properties)) return reply(400);
      return { Token: this.issue("xbox", player) };
    });
    this.standIns.host("xsts.auth.xboxlive.com").post("/xsts/authorize", (request: Request) => {
      const [token] = jsonOf(request)?.Properties?.UserTokens ?? [];
      const player = this.owner("xbox", token);
      const properties = { SandboxId: "RETAIL", UserTokens: [token] };
      if (!player || !fits(request, "rp://api.minecraftservices.com/", properties)) return reply(400);
      if (player.xboxError) {
        const refusal = {
          Identity: "0",
          XErr: player.xboxError,
          Message: "",
          Redirect: "https://www.xbox.com/",
        };
        return reply(401, refusal);
      }
      return { Token: this.issue("xsts", player), DisplayClaims: { xui: [{ uhs: "1234" }] } };
    });
  }

  private serveGameLogin(): void {
    const logIn = (identity: string, asLauncher: boolean) => {
      const player = this.owner("xsts", /^XBL3\.0 x=1234;(.+)$/.exec(identity)?.[1]);
      if (!player) return reply(401);
      const hasProfile = player.ownsGame && (asLauncher || !player.needsLauncherLogin);
      return { access_token: this.gameToken(player, hasProfile), expires_in: 86400 };
    };
    this.standIns
      .host("api.minecraftservices.com")
      .post("/authentication/login_with_xbox", (request: Request) => {
        const { identityToken } = jsonOf(request) ?? {};
        const fits = isDeepStrictEqual(jsonOf(request), { identityToken });
        return fits ? logIn(identityToken, false) : reply(400);
      })
      .post("/launcher/login", (request: Request) => {
        const { xtoken } = jsonOf(request) ?? {};
        const fits = isDeepStrictEqual(jsonOf(request), { xtoken, platform: "PC_LAUNCHER" });
        return fits ? logIn(xtoken, true) : reply(400);
      });
  }

  private serveProfile(): void {
    type Change = (player: Player, request: Request) => unknown;
    const route = (method: string, path: string, change?: Change) =>
      this.standIns.host("api.minecraftservices.com").route(method, path, async (request: Request) => {
        const player = this.owner("game", request.headers.authorization?.replace("Bearer ", ""));
        if (!player?.ownsGame) return reply(player ? 404 : 401);
        // A change that finds its request malformed answers that itself.
        return (await change?.(player, request)) ?? this.profileOf(player);
      });
    const showCape = (player: Player, id?: string) => {
      if (id !== undefined && !player.capes.some((cape) => cape.id === id)) return reply(400);
      for (const cape of player.capes) cape.active = cape.id === id;
    };

    route("GET", "/minecraft/profile");
    route("POST", "/minecraft/profile/skins", async (player, { body, headers }) => {
      const type = { "content-type": headers["content-type"] ?? "" };
      const form = await new Response(new Uint8Array(body), { headers: type }).formData();
      const [variant, file] = [form.get("variant"), form.get("file")];
      if ((variant !== "classic" && variant !== "slim") || !(file instanceof Blob)) return reply(400);
      const png = Buffer.from(await file.arrayBuffer());
      player.skin = { png, variant: variant === "slim" ? "SLIM" : "CLASSIC" };
    });
    route("DELETE", "/minecraft/profile/skins/active", (player) => void delete player.skin);
    route("PUT", "/minecraft/profile/capes/active", (player, request) => {
      const { capeId } = jsonOf(request) ?? {};
      return isDeepStrictEqual(jsonOf(request), { capeId }) ? showCape(player, capeId) : reply(400);
    });
    route("DELETE", "/minecraft/profile/capes/active", (player) => showCape(player));
  }

  private profileOf({ id, name, skin, capes }: Player) {
    return {
      id,
      name,
      skins: skin ? [{ state: "ACTIVE", url: this.texture(skin.png), variant: skin.variant }] : [],
      capes: capes.map(({ id, alias, png, active }) => ({
        id,
        alias,
        url: this.texture(png),
        state: active ? "ACTIVE" : "INACTIVE",
      })),
    };
  }

  private serveLookup(): void {
    this.standIns.host("api.mojang.com").get("/users/profiles/minecraft/:name", ({ params }: Request) => {
      const player = this.players.find(({ name }) => name.toLowerCase() === params.name?.toLowerCase());
      return player && { id: player.id, name: player.name };
    });
    this.standIns
      .host("sessionserver.mojang.com")
      .get("/session/minecraft/profile/:id", ({ params }: Request) => {
        const skin = this.players.find(({ id }) => id === params.id)?.skin;
        const metadata = skin?.variant === "SLIM" ? { model: "slim" } : undefined;
        const textures = skin ? { SKIN: { url: this.texture(skin.png), metadata } } : {};
        return { properties: [{ name: "textures", value: btoa(JSON.stringify({ textures })) }] };
      });
  }
}
