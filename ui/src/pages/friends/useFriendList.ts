import { type FriendEntry, type FriendList, type SocialEvent, social } from "../../host";
import { useEditableAsync, useHostEvent } from "../../runtime";

const NOBODY: FriendList = { friends: [], incoming: [], outgoing: [] };
const RELOADING_EVENTS: SocialEvent["type"][] = [
  "friend-request",
  "friend-accepted",
  "friend-removed",
  "connected",
  "signed-in",
  "signed-out",
];

const readList = async () => ((await social.status()).signedIn ? social.friends() : NOBODY);

/** The friends and requests, kept current by the server's pushes. Empty while signed out. */
export function useFriendList() {
  const { edit, ...list } = useEditableAsync(readList, []);

  function updateFriend(uuid: string, change: (friend: FriendEntry) => Partial<FriendEntry>) {
    edit((current) => ({
      ...current,
      friends: current.friends.map((friend) =>
        friend.uuid === uuid ? { ...friend, ...change(friend) } : friend,
      ),
    }));
  }

  useHostEvent("social-event", (event) => {
    if (event.type === "presence") {
      updateFriend(event.uuid, ({ lastSeen }) => ({
        online: Boolean(event.online),
        presence: event.presence ?? null,
        lastSeen: event.online ? lastSeen : Date.now() / 1000,
      }));
    }
    // A read that is under way may have been answered before this change of presence.
    if (RELOADING_EVENTS.includes(event.type) || (event.type === "presence" && list.loading)) list.reload();
  });

  return { ...list, updateFriend };
}
