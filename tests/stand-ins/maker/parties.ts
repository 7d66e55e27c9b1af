import type { Api } from "./api";
import { newId, type Player, refuse } from "./players";

const MOST_MEMBERS = 8;
const notLeader = () => refuse("only the party leader can do that", 403);

class Party {
  readonly id = newId();
  /** The first one leads. */
  members: Player[];
  invited: Player[] = [];

  constructor(founder: Player) {
    this.members = [founder];
  }

  toJSON() {
    return {
      id: this.id,
      leader: this.members[0]?.uuid,
      members: this.members.map((member) => member.status),
      invited: this.invited.map((player) => player.ref),
    };
  }

  announce(): void {
    for (const member of this.members) member.push({ type: "party", party: this });
  }

  remove(player: Player): void {
    this.members = this.members.filter((member) => member !== player);
    this.invited = this.invited.filter((invitee) => invitee !== player);
    this.announce();
  }
}

export class Parties {
  private readonly all: Party[] = [];

  constructor(api: Api) {
    api.get("/party", (player) => ({ party: this.of(player) ?? null, invites: this.invitesOf(player) }));
    api.post("/party/invite", (player, { uuid }) => this.invite(player, api.players.withUuid(uuid)));
    api.post("/party/accept", (player, { id }) => this.accept(player, id));
    api.post("/party/decline", (player, { id }) => this.invitation(player, id)?.remove(player));
    api.post("/party/leave", (player) => this.dismiss(this.of(player), player));
    api.post("/party/kick", (player, { uuid }) => {
      const party = this.ledBy(player);
      return party ? this.dismiss(party, api.players.withUuid(uuid)) : notLeader();
    });
    api.post("/party/warp", (player, { target }) => {
      const others = this.ledBy(player)?.members.slice(1);
      for (const member of others ?? []) member.push({ type: "party-warp", from: player.ref, target });
      return others ? { sent: others.length } : notLeader();
    });
  }

  invite(leader: Player, friend?: Player) {
    if (!friend || !leader.friends.has(friend)) return refuse("you can only invite friends", 403);
    if (!this.of(leader)) this.all.push(new Party(leader));
    const party = this.ledBy(leader);
    if (!party) return notLeader();
    if (party.members.includes(friend)) return refuse("already in your party");
    if (party.members.length >= MOST_MEMBERS) return refuse("the party is full");
    if (!party.invited.includes(friend)) party.invited.push(friend);
    friend.push({ type: "party-invite", from: leader.ref, party });
    return party.announce();
  }

  accept(player: Player, id = this.invitesOf(player)[0]?.id) {
    const party = this.invitation(player, id);
    if (!party) return refuse("the invite expired", 410);
    this.of(player)?.remove(player);
    party.remove(player);
    party.members.push(player);
    return party.announce();
  }

  private of = (player: Player) => this.all.find((party) => party.members.includes(player));
  private ledBy = (player: Player) => this.all.find((party) => party.members[0] === player);
  private invitesOf = (player: Player) =>
    this.all.filter((party) => party.members.length > 0 && party.invited.includes(player));
  private invitation = (player: Player, id?: string) =>
    this.invitesOf(player).find((party) => party.id === id);

  private dismiss(party?: Party, player?: Player): void {
    if (!party || !player) return;
    party.remove(player);
    player.push({ type: "party", party: this.of(player) ?? null });
  }
}
