import { join } from "node:path";
import { API_URL, MakerServer, type Player } from "../../stand-ins/maker";
import type { Launcher } from "../harness/launcher";
import type { Machine, StartOptions } from "../harness/machine";
import { clipsDir, makeClip } from "../harness/recording";
import { waitFor } from "../harness/wait";

export const PASSWORD = "hunter2-secret";
export const installation = { apiUrl: API_URL };

/** Somebody at a real launcher, as the server and the test see them. */
export interface Member {
  machine: Machine;
  launcher: Launcher;
  player: Player;
}

/** The maker's server and the launchers on it. The first one runs on the given machine. */
export class Community {
  readonly server: MakerServer;
  private machineIsFree = true;

  constructor(private readonly machine: Machine) {
    this.server = new MakerServer(machine.standIns);
  }

  /** Starts a launcher with an offline account that is not signed in yet. */
  async start(name: string, options: StartOptions = {}) {
    const machine = this.machineIsFree ? this.machine : this.machine.neighbour();
    this.machineIsFree = false;
    const launcher = await machine.start({ installation, ...options });
    await launcher.invoke("add_offline_account", { name });
    return { machine, launcher };
  }

  /** Starts a launcher, registers its player and waits until the server sees them online. */
  async join(name: string, options: StartOptions = {}): Promise<Member> {
    const { machine, launcher } = await this.start(name, options);
    await launcher.invoke("social_login_password", { password: PASSWORD, register: true });
    return { machine, launcher, player: await this.online(name) };
  }

  async online(name: string): Promise<Player> {
    const player = await waitFor(`${name} to register`, () => this.server.players.named(name));
    await waitFor(`${name} to be online`, () => player.presence);
    return player;
  }

  /** A friend who exists only on the server. */
  friendOf(player: Player, name: string, presence: object | null = { state: "online" }): Player {
    const friend = this.server.players.add(name, PASSWORD);
    friend.presence = presence;
    friend.befriend(player);
    return friend;
  }
}

export const eventTypes = (launcher: Launcher): string[] =>
  launcher.events("social-event").map(({ type }) => type);

export const socialEvent = (launcher: Launcher, type: string) =>
  launcher.event("social-event", (event) => event.type === type);

/** Puts a short clip into the library, and answers its path. */
export const addClip = (machine: Machine, name: string) =>
  makeClip(join(clipsDir(machine), `${name}.mp4`), { seconds: 2 });
