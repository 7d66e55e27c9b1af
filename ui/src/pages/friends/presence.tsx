import type { ReactNode } from "react";
import { PlayerFace } from "../../components";
import type { FriendEntry, OnlineState, Presence } from "../../host";
import { conceal, cx, fmtAgo, tr } from "../../runtime";
import { textOf } from "./untrusted";
import "./presence.css";

export const isPlaying = ({ online, presence }: OnlineState) => online && presence?.state === "playing";

/** The server on which a player is right now, if any. */
export const serverOf = ({ online, presence }: OnlineState) => (online && textOf(presence?.server)) || null;

export const gameOf = (presence: Presence | null) =>
  textOf(presence?.instance) || textOf(presence?.mc) || "Minecraft";

export function presenceText(friend: FriendEntry): string {
  if (!friend.online) return `Offline · ${fmtAgo(friend.lastSeen)}`;
  if (!isPlaying(friend)) return tr("Online v launcheru", "Online in the launcher");
  const server = serverOf(friend);
  const place = server ? `${tr("na", "on")} ${conceal(server)}` : "(singleplayer)";
  return `${tr("Hraje", "Playing")} ${gameOf(friend.presence)} ${place}`;
}

/** A player's name above a line that says what they are doing. */
export function NameAndStatus({
  name,
  status,
  playing,
}: {
  name: ReactNode;
  status: ReactNode;
  playing?: boolean;
}) {
  return (
    <span className="grow friend-lines">
      <b className="ellipsis">{name}</b>
      <span className={cx("ellipsis", playing && "playing")}>{status}</span>
    </span>
  );
}

export function FriendSummary({
  friend,
  status = presenceText(friend),
}: {
  friend: FriendEntry;
  status?: ReactNode;
}) {
  return <NameAndStatus name={friend.name} status={status} playing={isPlaying(friend)} />;
}

/** With `online` given, a dot shows it. */
export function FriendHead({ uuid, size = 32, online }: { uuid: string; size?: number; online?: boolean }) {
  return (
    <span className="friend-head">
      <PlayerFace player={uuid} size={size} />
      {online !== undefined && <span className={cx("friend-dot", online && "on")} />}
    </span>
  );
}
