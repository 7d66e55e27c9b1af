import { type Request, reply, type StandIns } from "..";
import type { Api } from "./api";
import { newId, type Player, refuse } from "./players";

/** Sign-in by password, and by the proof that a game server would ask of a Microsoft account. */
export function serveSignIn({ service, players }: Api, standIns: StandIns): void {
  const joined = new Map<string, string>();
  standIns.host("sessionserver.mojang.com").post("/session/minecraft/join", (request: Request) => {
    const { accessToken, serverId, selectedProfile } = request.json();
    if (!accessToken) return reply(403);
    joined.set(serverId, selectedProfile);
    return reply(204);
  });

  service.get("/social/challenge", () => ({ serverId: newId() }));
  service.post("/social/login", (request: Request) => {
    const { name, serverId } = request.json();
    const uuid = joined.get(serverId);
    if (!uuid) return refuse("not signed in", 401);
    return players.signIn(players.withUuid(uuid) ?? players.add(name, undefined, uuid));
  });
  service.post("/social/register", (request: Request) => {
    const { name, password } = request.json();
    if (password.length < 6) return refuse("the password must have at least 6 characters");
    if (players.named(name)) return refuse("that name is already taken", 409);
    return players.signIn(players.add(name, password));
  });
  service.post("/social/login/password", (request: Request) => {
    const { name, password } = request.json();
    const player = players.named(name);
    return player && player.password === password
      ? players.signIn(player)
      : refuse("wrong name or password", 403);
  });
}

/** The own profile, and the lists of who wears what. */
export function serveProfiles(api: Api): void {
  const worn = (pick: (player: Player) => unknown) => () =>
    Object.fromEntries(api.players.all.filter(pick).map((player) => [player.uuid, pick(player)]));

  api.get("/me", (player) => player.user);
  api.route("PUT", "/me", (player, profile) => {
    player.profile = profile;
    return player.user;
  });
  api.route("PUT", "/skin", (player, _, { body, query }) => {
    player.skin = { png: body, slim: query.slim === "true" };
  });
  api.route("DELETE", "/skin", (player) => {
    player.skin = undefined;
  });
  api.get(
    "/pets",
    worn(({ profile }) => profile.pet),
  );
  api.get(
    "/capes",
    worn(({ profile }) => profile.cape),
  );
  api.get(
    "/skins",
    worn(({ skin, uuid }) => skin && { url: `${api.service.url}/u/skins/${uuid}.png`, slim: skin.slim }),
  );
}
