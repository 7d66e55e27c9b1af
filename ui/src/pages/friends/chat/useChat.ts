import { useRef, useState } from "react";
import { type ChatMessage, social } from "../../../host";
import { toastError, useAsync, useHostEvent } from "../../../runtime";

const PAGE_SIZE = 60;
const TYPING_SHOWN_MS = 3500;

function withoutRepeats(messages: ChatMessage[]): ChatMessage[] {
  return [...new Map(messages.map((message) => [message.id, message])).values()];
}

/** The conversation with one friend: the latest page, older pages before it, and live messages after it. */
export function useChat(friendUuid: string) {
  const latest = useAsync(() => social.history(friendUuid), [friendUuid]);
  const [olderPages, setOlderPages] = useState<ChatMessage[][]>([]);
  const [live, setLive] = useState<ChatMessage[]>([]);
  const [typing, setTyping] = useState(false);
  const typingTimer = useRef<number>(undefined);

  useHostEvent("social-event", (event) => {
    if (event.type === "typing" && event.from === friendUuid) {
      setTyping(true);
      clearTimeout(typingTimer.current);
      typingTimer.current = window.setTimeout(() => setTyping(false), TYPING_SHOWN_MS);
    } else if (event.type === "message" && [event.message.from, event.message.to].includes(friendUuid)) {
      setLive((before) => [...before, event.message]);
      setTyping(false);
      // Reading is what tells the server that the message was seen.
      if (event.message.from === friendUuid) social.history(friendUuid).catch(() => {});
    } else if (event.type === "connected") {
      // What was said while the connection was down is never pushed.
      social
        .history(friendUuid)
        .then(({ messages }) => setLive((before) => [...before, ...messages]), toastError);
    }
  });

  const pages = latest.data && [...olderPages, latest.data.messages];
  const messages = pages && withoutRepeats([...pages.flat(), ...live]);

  async function loadOlder() {
    const older = await social.history(friendUuid, messages?.[0].id);
    setOlderPages((before) => [older.messages, ...before]);
  }

  const hasOlder = pages !== undefined && pages[0].length >= PAGE_SIZE;
  return { messages, error: latest.error, retry: latest.reload, typing, hasOlder, loadOlder };
}
