import { Button } from "../../components";
import type { FriendEntry } from "../../host";
import { conceal, toastError, tr } from "../../runtime";
import { joinFriend } from "./joining";
import { serverOf } from "./presence";

/** Nothing unless the friend is on a server. */
export function JoinButton({
  friend,
  label = tr("Připojit", "Join"),
}: {
  friend: FriendEntry;
  label?: string;
}) {
  const server = serverOf(friend);
  if (!server) return null;
  return (
    <Button
      small
      variant="primary"
      icon="play"
      iconSize={12}
      title={conceal(server)}
      onClick={() => joinFriend(friend).catch(toastError)}
    >
      {label}
    </Button>
  );
}
