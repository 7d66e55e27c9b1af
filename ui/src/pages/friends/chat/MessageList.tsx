import { Fragment, useLayoutEffect, useRef } from "react";
import { Button, ErrorNotice, SkeletonList } from "../../../components";
import type { ChatMessage, Player } from "../../../host";
import { cx, fmtDate, tr, useAction } from "../../../runtime";
import { MessageContent } from "./MessageContent";
import { useChat } from "./useChat";

/** A longer pause between two messages gets a line with the time. */
const PAUSE_SECS = 600;

const fmtMoment = (unixSeconds: number) => fmtDate(unixSeconds * 1000, "message");

function Messages({ messages, friend }: { messages: ChatMessage[]; friend: Player }) {
  if (messages.length === 0) {
    return (
      <p className="chat-empty muted">
        {tr(`Napiš ${friend.name} první zprávu`, `Say hi to ${friend.name}`)}
      </p>
    );
  }
  return messages.map((message, index) => {
    const own = message.from !== friend.uuid;
    return (
      <Fragment key={message.id}>
        {(index === 0 || message.created - messages[index - 1].created > PAUSE_SECS) && (
          <div className="chat-time">{fmtMoment(message.created)}</div>
        )}
        <div className={cx("chat-message selectable", own && "own", message.kind !== "text" && "attachment")}>
          <MessageContent message={message} own={own} />
        </div>
      </Fragment>
    );
  });
}

export function MessageList({ friend }: { friend: Player }) {
  const { messages, error, retry, typing, hasOlder, loadOlder } = useChat(friend.uuid);
  const [loadingOlder, run] = useAction();
  const scroller = useRef<HTMLDivElement>(null);
  const newestId = messages?.at(-1)?.id;

  useLayoutEffect(() => {
    if (newestId !== undefined) scroller.current?.scrollTo({ top: 0 });
  }, [newestId]);

  return (
    <div ref={scroller} className="chat-scroller">
      <div className="chat-messages" role="log">
        <ErrorNotice error={error} onRetry={retry} />
        {hasOlder && (
          <Button small variant="ghost" busy={loadingOlder} onClick={() => run(loadOlder)}>
            {tr("Starší zprávy", "Older messages")}
          </Button>
        )}
        {messages ? <Messages messages={messages} friend={friend} /> : !error && <SkeletonList rows={3} />}
        {typing && (
          <div className="small muted">{tr(`${friend.name} píše…`, `${friend.name} is typing…`)}</div>
        )}
      </div>
    </div>
  );
}
