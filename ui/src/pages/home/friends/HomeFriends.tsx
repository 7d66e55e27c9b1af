import { ErrorNotice, LinkButton, PlayerFace } from "../../../components";
import type { FriendEntry } from "../../../host";
import { conceal, go, tr, trCount } from "../../../runtime";
import { JoinButton } from "../../friends/JoinButton";
import { FriendHead, FriendSummary, gameOf, isPlaying, serverOf } from "../../friends/presence";
import type { useFriendList } from "../../friends/useFriendList";
import "./home-friends.css";

const MOST_FACES = 3;
const MOST_ROWS = 5;

type FriendsProps = { list: ReturnType<typeof useFriendList> };

const openFriends = () => go({ page: "friends" });

/** Nothing unless a friend is playing. */
export function FriendsPill({ list }: FriendsProps) {
  const playing = list.data?.friends.filter(isPlaying) ?? [];
  if (playing.length === 0) return null;
  return (
    <button type="button" className="home-friends-pill" onClick={openFriends}>
      {playing.slice(0, MOST_FACES).map(({ uuid }) => (
        <PlayerFace key={uuid} player={uuid} size={26} />
      ))}
      {trCount(
        playing.length,
        ["{n} kamarád hraje", "{n} kamarádi hrají", "{n} kamarádů hraje"],
        ["{n} friend playing", "{n} friends playing"],
      )}
    </button>
  );
}

function Activity({ friend }: { friend: FriendEntry }) {
  const server = serverOf(friend);
  if (server) {
    return (
      <>
        {tr("Hraje na", "Playing on")} <b>{conceal(server)}</b>
      </>
    );
  }
  return isPlaying(friend)
    ? `${gameOf(friend.presence)} · ${tr("ve hře", "in game")}`
    : tr("V launcheru", "In the launcher");
}

function hintFor(friends: FriendEntry[] | undefined): string {
  if (!friends) return "…";
  return friends.length > 0
    ? tr("Nikdo z kamarádů teď není online.", "None of your friends are online.")
    : tr("Přidej si kamarády a hrajte spolu.", "Add friends and play together.");
}

export function FriendsCard({ list: { data, error } }: FriendsProps) {
  const online = data?.friends.filter((friend) => friend.online) ?? [];
  const joinableFirst = [...online.filter(serverOf), ...online.filter((friend) => !serverOf(friend))];
  return (
    <section className="card pad home-friends">
      <div className="section-head">
        <h2>{tr("Kamarádi", "Friends")}</h2>
        <LinkButton onClick={openFriends}>
          {online.length > 0 ? `${online.length} online` : tr("Všichni", "All")} →
        </LinkButton>
      </div>
      <ErrorNotice error={error} />
      {joinableFirst.slice(0, MOST_ROWS).map((friend) => (
        <div key={friend.uuid} className="friend-tile">
          <button type="button" className="friend-tile-main" onClick={openFriends}>
            <FriendHead uuid={friend.uuid} size={34} online />
            <FriendSummary friend={friend} status={<Activity friend={friend} />} />
          </button>
          <JoinButton friend={friend} />
        </div>
      ))}
      {online.length === 0 && !error && <p className="small muted">{hintFor(data?.friends)}</p>}
    </section>
  );
}
