import { useEffect, useEffectEvent, useRef, useState } from "react";
import { type ChatMessage, social } from "../../host";
import { textOf } from "../../pages/friends/untrusted";
import { conceal, playSound, toast, tr, useHostEvent, useInterval, useStore } from "../../runtime";

const STATUS_POLL_MS = 5000;
const PREVIEW_LENGTH = 80;

function describe(sender: string, { kind, body }: ChatMessage): string {
  switch (kind) {
    case "world":
      return `${sender} ${tr(`tě zve do světa „${conceal(body)}“`, `invites you to the world “${conceal(body)}”`)}`;
    case "clip":
      return `${sender} ${tr("poslal klip", "sent a clip")}`;
    case "pack":
      return `${sender} ${tr("poslal modpack", "sent a modpack")}`;
    case "invite":
      return `${sender} ${tr("tě zve do hry", "invites you to play")}`;
    default:
      return `${sender}: ${[...textOf(body)].slice(0, PREVIEW_LENGTH).join("")}`;
  }
}

async function announce(message: ChatMessage) {
  const list = await social.friends().catch(() => null);
  if (!list) return;
  const sender = list.friends.find(({ uuid }) => uuid === message.from)?.name ?? tr("Přítel", "Friend");
  toast(describe(sender, message));
}

function useOwnUuid() {
  const uuid = useRef<string | null>(null);
  const refresh = () =>
    social.status().then(
      (status) => {
        uuid.current = status.uuid;
      },
      () => {},
    );
  const refreshAtStart = useEffectEvent(refresh);
  useEffect(() => void refreshAtStart(), []);
  // A hidden launcher leaves the processor to the game; a sign-in meanwhile is announced anyway.
  useInterval(() => document.hidden || refresh(), STATUS_POLL_MS);
  useHostEvent("social-event", ({ type }) => type === "signed-in" && refresh());
  return uuid;
}

/** Announces messages and friend requests that arrive on other pages. Answers how many there were. */
export function useFriendAlerts(): number {
  const onFriendsPage = useStore((state) => state.nav.page === "friends");
  const ownUuid = useOwnUuid();
  const [count, setCount] = useState(0);
  if (onFriendsPage && count > 0) setCount(0);

  useHostEvent("social-event", (event) => {
    if (onFriendsPage) return;
    if (event.type === "message" && event.message.from !== ownUuid.current) {
      announce(event.message);
    } else if (event.type === "friend-request") {
      const { name } = event.from;
      toast(tr(`${name} ti poslal žádost o přátelství`, `${name} sent you a friend request`));
    } else {
      return;
    }
    setCount((before) => before + 1);
    playSound("notify");
  });

  return count;
}
