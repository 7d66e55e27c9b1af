import type { ReactNode } from "react";
import { Button } from "../../../components";
import { type FriendList, type Player, social } from "../../../host";
import { cx, tr, useAction } from "../../../runtime";
import { FriendHead } from "../presence";
import { AcceptOrDecline } from "./AcceptOrDecline";

interface RequestGroupProps {
  title: string;
  players: Player[];
  dimmed?: boolean;
  actions: (uuid: string) => ReactNode;
}

function RequestGroup({ title, players, dimmed, actions }: RequestGroupProps) {
  if (players.length === 0) return null;
  return (
    <>
      <div className="friends-group">{title}</div>
      {players.map(({ uuid, name }) => (
        <div key={uuid} className={cx("friends-row", dimmed && "dimmed")}>
          <FriendHead uuid={uuid} size={28} />
          <b className="grow ellipsis">{name}</b>
          {actions(uuid)}
        </div>
      ))}
    </>
  );
}

export function Requests({ list, onChanged }: { list: FriendList; onChanged: () => void }) {
  const [busy, run] = useAction();
  const act = (request: () => Promise<unknown>) => run(() => request().then(onChanged));
  return (
    <>
      <RequestGroup
        title={tr("Žádosti", "Requests")}
        players={list.incoming}
        actions={(uuid) => (
          <AcceptOrDecline disabled={busy} onAnswer={(accept) => act(() => social.respond(uuid, accept))} />
        )}
      />
      <RequestGroup
        dimmed
        title={tr("Odeslané žádosti", "Sent requests")}
        players={list.outgoing}
        actions={(uuid) => (
          <Button small variant="ghost" disabled={busy} onClick={() => act(() => social.remove(uuid))}>
            {tr("Zrušit", "Cancel")}
          </Button>
        )}
      />
    </>
  );
}
