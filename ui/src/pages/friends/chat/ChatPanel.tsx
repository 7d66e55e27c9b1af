import { useState } from "react";
import { Button, IconButton, Modal } from "../../../components";
import { dialog, type FriendEntry, type Party, social } from "../../../host";
import { toast, tr, useAction } from "../../../runtime";
import { JoinButton } from "../JoinButton";
import { FriendHead, FriendSummary } from "../presence";
import { Badges, ProfileView } from "../profile/ProfileView";
import { Composer } from "./Composer";
import { MessageList } from "./MessageList";
import "./chat.css";

interface ChatPanelProps {
  friend: FriendEntry;
  ownUuid: string;
  party: Party | null | undefined;
  onRemoved: () => void;
}

function mayInvite({ friend, ownUuid, party }: ChatPanelProps): boolean {
  if (!friend.online || !party) return friend.online;
  return (
    party.leader === ownUuid && ![...party.members, ...party.invited].some(({ uuid }) => uuid === friend.uuid)
  );
}

export function ChatPanel(props: ChatPanelProps) {
  const { friend, onRemoved } = props;
  const { uuid, name } = friend;
  const [showsProfile, setShowsProfile] = useState(false);
  const [busy, run] = useAction();

  async function invite() {
    await social.partyInvite(uuid);
    toast(tr(`Pozvánka do party poslána hráči ${name}`, `Party invite sent to ${name}`), "success");
  }

  async function remove() {
    if (!(await dialog.confirm(tr(`Odebrat ${name} z přátel?`, `Remove ${name} from friends?`)))) return;
    await social.remove(uuid);
    onRemoved();
  }

  return (
    <section className="card chat">
      <header className="friend-tile chat-head">
        <button type="button" className="friend-tile-main" onClick={() => setShowsProfile(true)}>
          <FriendHead uuid={uuid} size={38} online={friend.online} />
          <FriendSummary friend={friend} />
          <Badges ids={friend.badges} />
        </button>
        <JoinButton friend={friend} label={tr("Připojit se", "Join")} />
        {mayInvite(props) && (
          <Button
            small
            title={tr("Pozvat do party", "Invite to a party")}
            disabled={busy}
            onClick={() => run(invite)}
          >
            + Party
          </Button>
        )}
        <IconButton
          small
          variant="ghost"
          icon="trash"
          label={tr("Odebrat z přátel", "Remove friend")}
          disabled={busy}
          onClick={() => run(remove)}
        />
      </header>
      <MessageList friend={friend} />
      <Composer friend={friend} />
      {showsProfile && (
        <Modal title={tr("Profil", "Profile")} onClose={() => setShowsProfile(false)}>
          <ProfileView user={friend} />
        </Modal>
      )}
    </section>
  );
}
