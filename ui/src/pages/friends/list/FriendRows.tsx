import { useState } from "react";
import { IconButton, SkeletonList } from "../../../components";
import type { FriendEntry, SocialUser } from "../../../host";
import { cx, locale, tr } from "../../../runtime";
import { FriendHead, FriendSummary } from "../presence";
import { LeaderboardDialog } from "../profile/LeaderboardDialog";

const mostPressingFirst = (a: FriendEntry, b: FriendEntry) =>
  Number(b.online) - Number(a.online) || b.unread - a.unread || a.name.localeCompare(b.name, locale());

interface FriendRowsProps {
  me: SocialUser | undefined;
  /** Undefined while they are being read. */
  friends: FriendEntry[] | undefined;
  openUuid: string | null;
  onOpen: (uuid: string) => void;
}

export function FriendRows({ me, friends, openUuid, onOpen }: FriendRowsProps) {
  const [ranking, setRanking] = useState(false);
  if (!friends) return <SkeletonList rows={3} />;
  const online = friends.filter((friend) => friend.online).length;
  return (
    <>
      <div className="friends-group">
        {tr("Přátelé", "Friends")} · {online}/{friends.length} online
        <IconButton
          small
          variant="ghost"
          icon="trophy"
          label={tr("Žebříček přátel", "Friends leaderboard")}
          disabled={!me}
          onClick={() => setRanking(true)}
        />
      </div>
      {[...friends].sort(mostPressingFirst).map((friend) => (
        <button
          key={friend.uuid}
          type="button"
          className={cx("friends-row", friend.uuid === openUuid && "on")}
          onClick={() => onOpen(friend.uuid)}
        >
          <FriendHead uuid={friend.uuid} online={friend.online} />
          <FriendSummary friend={friend} />
          {friend.unread > 0 && <span className="count-badge">{friend.unread}</span>}
        </button>
      ))}
      {friends.length === 0 && (
        <p className="friends-row small muted">
          {tr(
            "Zatím nikdo. Přidej kamaráda podle jeho Minecraft jména.",
            "Nobody yet. Add a friend by their Minecraft name.",
          )}
        </p>
      )}
      {ranking && me && <LeaderboardDialog me={me} friends={friends} onClose={() => setRanking(false)} />}
    </>
  );
}
