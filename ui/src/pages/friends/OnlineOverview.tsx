import { EmptyState } from "../../components";
import type { FriendEntry } from "../../host";
import { conceal, tr } from "../../runtime";
import { JoinButton } from "./JoinButton";
import { FriendHead, FriendSummary, presenceText, serverOf } from "./presence";

function statusOf(friend: FriendEntry) {
  const text = presenceText(friend);
  return serverOf(friend) ? conceal(text, tr("Hraje na serveru", "Playing on a server")) : text;
}

export function OnlineOverview({
  friends,
  onOpen,
}: {
  friends: FriendEntry[];
  onOpen: (uuid: string) => void;
}) {
  const online = friends.filter((friend) => friend.online);
  if (online.length === 0) {
    return (
      <section className="card friends-overview nobody">
        <EmptyState
          icon="users"
          title={tr("Nikdo není online", "Nobody is online")}
          text={tr(
            "Vyber kamaráda vlevo a napiš mu, nebo mu pošli klip či modpack.",
            "Pick a friend on the left to chat, or send them a clip or a modpack.",
          )}
        />
      </section>
    );
  }
  return (
    <section className="card friends-overview">
      <div className="section-head">
        <h2 className="nowrap">{tr("Kdo je online", "Who's online")}</h2>
        <span className="small muted">
          {tr("Klikni pro chat, Připojit tě hodí k nim do hry", "Click to chat, Join puts you in their game")}
        </span>
      </div>
      <div className="card-grid rise">
        {online.map((friend) => (
          <div key={friend.uuid} className="card friend-tile">
            <button type="button" className="friend-tile-main" onClick={() => onOpen(friend.uuid)}>
              <FriendHead uuid={friend.uuid} size={52} online />
              <FriendSummary friend={friend} status={statusOf(friend)} />
            </button>
            <JoinButton friend={friend} />
          </div>
        ))}
      </div>
    </section>
  );
}
