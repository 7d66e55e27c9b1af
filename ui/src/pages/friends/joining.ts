import { api, type FriendEntry, type Instance, type MessageMeta, social, type WarpTarget } from "../../host";
import { conceal, play, reloadInstances, storeState, toast, tr } from "../../runtime";
import { isServerAddress } from "./untrusted";

// The ways into a friend's game. Each rejects with a text for the player.

interface Game {
  /** The name of the friend's own instance. */
  instance?: string;
  mc?: string;
  loader?: string;
}

export function findInstanceFor({ instance, mc, loader }: Game, instances: Instance[]): Instance | undefined {
  const fitting = instances.filter(({ mcVersion }) => mcVersion === mc);
  return (
    fitting.find(({ name }) => name === instance) ??
    fitting.find((own) => own.loader === loader) ??
    fitting[0]
  );
}

const noInstanceFor = (game: string) =>
  new Error(
    tr(
      `Nemáš instanci pro ${game} — vytvoř ji a zkus to znovu`,
      `You don't have an instance for ${game} — create one and try again`,
    ),
  );

function requireInstanceFor(game: Game): Instance {
  const instance = findInstanceFor(game, storeState().instances);
  if (!instance) throw noInstanceFor(`Minecraft ${game.mc || "?"}`);
  return instance;
}

function requireAddress(server: unknown): string {
  if (!isServerAddress(server))
    throw new Error(tr("Tohle není adresa serveru", "That isn't a server address"));
  return server;
}

function joinServer(who: string, instance: Instance, server: unknown) {
  const address = requireAddress(server);
  toast(tr(`Připojuješ se k ${who} na ${conceal(address)}`, `Joining ${who} on ${conceal(address)}`));
  return play(instance.id, address);
}

export async function installSharedPack(code: string): Promise<Instance> {
  const instance = await api.importCode(code);
  await reloadInstances();
  return instance;
}

export async function joinFriend({ name, presence }: FriendEntry) {
  if (!presence?.server) return;
  const instance = requireInstanceFor(presence);
  if (storeState().running.includes(instance.id)) {
    return toast(tr(`${instance.name} už běží`, `${instance.name} is already running`));
  }
  await joinServer(name, instance, presence.server);
}

export async function joinWorld({ world, mc, loader }: MessageMeta["world"]) {
  const instance = requireInstanceFor({ mc, loader: loader || "fabric" });
  await play(instance.id, `127.0.0.1:${await social.joinWorld(world)}`);
}

/** Without a fitting instance, the pack that came with the invite is installed first. */
export async function joinInvite(invite: MessageMeta["invite"]) {
  const address = requireAddress(invite.server);
  const own = findInstanceFor(invite, storeState().instances);
  if (!own && !invite.code) throw noInstanceFor(invite.mc);
  const instance = own ?? (await installSharedPack(invite.code));
  await play(instance.id, address);
}

export async function joinWarp(sender: string, target: WarpTarget) {
  if (storeState().running.length > 0) {
    return toast(
      tr(
        "Hra už běží — ve hře otevři Přátele (U) a klikni na Připojit v party",
        "The game is already running — open Friends (U) in-game and click Join in the party box",
      ),
    );
  }
  await (target.kind === "world"
    ? joinWorld(target)
    : joinServer(sender, requireInstanceFor(target), target.address));
}
