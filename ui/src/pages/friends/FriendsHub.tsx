import { useState } from "react";
import { ErrorNotice, Page, Spinner } from "../../components";
import { social } from "../../host";
import { toast, tr, useEditableAsync, useHostEvent } from "../../runtime";
import { ChatPanel } from "./chat/ChatPanel";
import { AddFriend } from "./list/AddFriend";
import { FriendRows } from "./list/FriendRows";
import { OwnCard } from "./list/OwnCard";
import { Requests } from "./list/Requests";
import { OnlineOverview } from "./OnlineOverview";
import { PartyBox } from "./party/PartyBox";
import { usePartyState } from "./party/usePartyState";
import { useProfileStats } from "./profile/useProfileStats";
import { useFriendList } from "./useFriendList";

/** The friends page of a signed-in player: the lists on the left, a chat or who is online on the right. */
export function FriendsHub({ ownUuid }: { ownUuid: string }) {
  const me = useEditableAsync(social.me, []);
  const list = useFriendList();
  const party = usePartyState();
  const [openUuid, setOpenUuid] = useState<string | null>(null);
  const [connected, setConnected] = useState(true);
  const friends = list.data?.friends;
  const openFriend = friends?.find(({ uuid }) => uuid === openUuid);
  const error = me.error ?? list.error;

  useProfileStats(me.data, friends?.length, (user) => me.edit(() => user));

  useHostEvent("social-event", (event) => {
    if (event.type === "connected" || event.type === "offline") {
      setConnected(event.type === "connected");
      if (event.type === "connected" && me.error) me.reload();
    } else if (event.type === "friend-request") {
      const { name } = event.from;
      toast(tr(`${name} ti poslal žádost o přátelství`, `${name} sent you a friend request`));
    } else if (event.type === "message" && event.message.from !== openUuid) {
      list.updateFriend(event.message.from, ({ unread }) => ({ unread: unread + 1 }));
    }
  });

  function openChat(uuid: string) {
    setOpenUuid(uuid);
    list.updateFriend(uuid, () => ({ unread: 0 }));
  }

  function retry() {
    me.reload();
    list.reload();
  }

  function closeRemovedChat() {
    setOpenUuid(null);
    list.reload();
  }

  return (
    <Page className="friends">
      <aside className="card friends-list">
        {me.data && <OwnCard me={me.data} onSaved={(user) => me.edit(() => user)} />}
        {!connected && (
          <div className="inline small friends-reconnecting">
            <Spinner /> {tr("Připojuji se znovu…", "Reconnecting…")}
          </div>
        )}
        <PartyBox party={party} ownUuid={ownUuid} />
        <AddFriend onSent={list.reload} />
        {list.data && <Requests list={list.data} onChanged={list.reload} />}
        {(friends || !error) && (
          <FriendRows me={me.data} friends={friends} openUuid={openUuid} onOpen={openChat} />
        )}
      </aside>
      <div className="stack friends-main">
        <ErrorNotice error={error} onRetry={retry} />
        {openFriend ? (
          <ChatPanel
            key={openFriend.uuid}
            friend={openFriend}
            ownUuid={ownUuid}
            party={party.data?.party}
            onRemoved={closeRemovedChat}
          />
        ) : (
          friends && <OnlineOverview friends={friends} onOpen={openChat} />
        )}
      </div>
    </Page>
  );
}
