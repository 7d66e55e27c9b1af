import type { Service, StandIns } from "..";
import { serveProfiles, serveSignIn } from "./accounts";
import { Api } from "./api";
import { serveAssistant } from "./assistant";
import { Feed } from "./feed";
import { Friends } from "./friends";
import { Parties } from "./parties";
import type { Players } from "./players";
import { Relay } from "./relay";

export type { Player } from "./players";

export const API_URL = "https://api.quelmar.test";

/** The maker's social server, small but working: launchers on it really meet. */
export class MakerServer {
  readonly service: Service;
  readonly players: Players;
  readonly friends: Friends;
  readonly parties: Parties;
  readonly relay: Relay;
  readonly feed: Feed;

  constructor(standIns: StandIns) {
    this.service = standIns.host(new URL(API_URL).hostname);
    const api = new Api(this.service);
    this.players = api.players;
    this.friends = new Friends(api);
    this.parties = new Parties(api);
    this.relay = new Relay(api, this.friends);
    this.feed = new Feed(api);
    serveSignIn(api, standIns);
    serveProfiles(api);
    serveAssistant(this.service);
  }
}
