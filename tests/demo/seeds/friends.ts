import { readFileSync } from "node:fs";
import { addClip, Community, installation, PASSWORD } from "../../e2e/social/community";
import { serveFaces } from "../../stand-ins/faces";
import { landscape } from "../../stand-ins/launcher-content";
import { Microsoft } from "../../stand-ins/microsoft";
import type { Seed } from "../seed";

const playing = (instance: string, server: string | null) => ({
  state: "playing",
  instance,
  mc: "1.21.4",
  loader: "fabric",
  server,
});

const FRIENDS = [
  {
    name: "Alex",
    presence: playing("Survival", "smp.example.test"),
    status: "Filming a new video",
    cape: "aurora",
    banner: "aurora",
  },
  {
    name: "Efe",
    presence: playing("Skyblock", null),
    status: "One block at a time",
    cape: "gold",
    banner: "gold",
  },
  { name: "Noor", presence: { state: "online" }, status: "", cape: "", banner: "night" },
  { name: "Zuri", presence: null, status: "Back on Friday", cape: "rose", banner: "sunset" },
];

/** A Microsoft account, which signs in by itself, among friends who have chatted, partied and published. */
const seed: Seed = async (machine) => {
  const { home, standIns } = machine;
  const community = new Community(machine);
  const { players, friends, parties, feed, service } = community.server;
  const microsoft = Microsoft.on(standIns);
  const account = microsoft.storedAccount(microsoft.add("Steve"));
  home.write("accounts.json", { active: account.id, accounts: [account] });
  home.merge(home.installationFile, installation);
  serveFaces(standIns);
  // With a server of the maker, the home page takes its large pictures from there.
  service.get("/art/:name.jpg", ({ path }) => landscape(path, 8));

  const me = players.add(account.username, undefined, account.uuid);
  me.requests.add(players.add("Kai", PASSWORD));
  const video = readFileSync(await addClip(machine, "Test pattern"));
  const url = feed.store("clip.mp4", video);

  for (const [index, { name, presence, ...look }] of FRIENDS.entries()) {
    const friend = community.friendOf(me, name, presence);
    const pvp = { kills: 140 - 40 * index, deaths: 30 + 7 * index, bestCombo: 12 - index, hits: 900 };
    const stats = { playtimeSecs: 90_000 * (index + 1), instances: 3, clips: 8, friends: 4, pvp };
    friend.profile = { ...look, stats, achievements: ["first", "h10", "clip1", "friend1", "kill1"] };
    const thumb = feed.store("thumb.jpg", landscape(name));
    feed.publish(friend, {
      title: `${name}'s best moment`,
      hashtags: ["pvp"],
      tags: [me.name],
      durationMs: 2000,
      url,
      thumb,
    });
    if (index > 0) continue;

    friend.badges = ["team", "early"];
    friends.send(friend, me, { body: "Hey, are you coming tonight?" });
    friends.send(me, friend, { body: "Sure. Which server?" });
    friends.send(friend, me, { kind: "invite", body: "This one!", meta: { ...presence, code: "" } });
    friends.send(friend, me, {
      kind: "clip",
      body: "Yesterday's clutch",
      meta: { url, size: video.length, duration: 2 },
    });
    parties.invite(me, friend);
    parties.accept(friend);
  }
};
export default seed;
