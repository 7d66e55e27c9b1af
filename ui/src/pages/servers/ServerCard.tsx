import { Button, Icon, IconButton, Picture } from "../../components";
import { api, type Server, type ServerStatus } from "../../host";
import {
  conceal,
  concealIn,
  cx,
  fmtCount,
  percentOf,
  play,
  serverName,
  storeState,
  toast,
  tr,
  trCount,
  useAsync,
  useInstance,
} from "../../runtime";
import { MotdText } from "./MotdText";

/** Undefined until the first answer, and null for a server that does not answer. */
type Status = ServerStatus | null | undefined;

function Latency({ status }: { status: Status }) {
  if (status) return <span className="server-ping online">{status.pingMs} ms</span>;
  return <span className="server-ping">{status === null ? "offline" : "…"}</span>;
}

function Description({ status, address }: { status: Status; address: string }) {
  if (status) return <MotdText text={concealIn(status.motd, address.trim())} />;
  return status === null
    ? tr("Server je offline nebo neodpovídá", "The server is offline or not responding")
    : tr("Pinguji…", "Pinging…");
}

/** "7 / 20" reads as "7 of 20": the noun goes with the second number, in Czech in the genitive. */
function playerCount(status: Status): string {
  if (!status) return tr("— hráčů", "— players");
  const count = [status.online, status.max].map(fmtCount).join(" / ");
  return trCount(
    status.max,
    [`${count} hráče`, `${count} hráčů`, `${count} hráčů`],
    [`${count} player`, `${count} players`],
  );
}

function Players({ status }: { status: Status }) {
  return (
    <div className="server-players small muted">
      <div className="server-fill">
        <div style={{ width: `${status ? percentOf(status.online, status.max) : 0}%` }} />
      </div>
      <div className="ellipsis">
        {playerCount(status)}
        {status?.version && ` · ${status.version.replace(/§./g, "")}`}
      </div>
    </div>
  );
}

interface ServerCardProps {
  /** Every new record is pinged; the last status stays until its answer comes. */
  server: Server;
  onEdit: () => void;
  onRemove: () => void;
}

export function ServerCard({ server, onEdit, onRemove }: ServerCardProps) {
  const status = useAsync(() => api.pingServer(server.address).catch(() => null), [server]).data;
  const instance = useInstance(server.instance);

  function join() {
    const chosen = instance ?? storeState().instances[0];
    if (chosen) play(chosen.id, server.address);
    else toast(tr("Nejdřív si vytvoř instanci", "Create an instance first"), "error");
  }

  return (
    <article className={cx("card server-card", status === null && "offline")}>
      <div className="server-backdrop">
        <Picture src={status?.icon} />
      </div>
      <div className="server-top">
        <span className="thumb lg">
          <Picture src={status?.icon} fallback={<Icon name="server" size={24} />} />
        </span>
        <div className="grow">
          <div className="inline">
            <b className="server-name ellipsis">{serverName(server)}</b>
            {server.pinned && <Icon name="pin" size={13} className="accent server-pin" />}
          </div>
          <div className="small muted mono ellipsis">{conceal(server.address)}</div>
        </div>
        <Latency status={status} />
      </div>
      <div className="server-motd">
        <Description status={status} address={server.address} />
      </div>
      <Players status={status} />
      <div className="inline server-foot">
        <span className="chip sm" title={tr("Instance pro připojení", "Instance used to join")}>
          <Icon name="box" size={12} />
          <span className="ellipsis">{instance?.name ?? tr("První instance", "First instance")}</span>
        </span>
        <IconButton small variant="ghost" icon="edit" label={tr("Upravit", "Edit")} onClick={onEdit} />
        <IconButton small variant="ghost" icon="trash" label={tr("Odebrat", "Remove")} onClick={onRemove} />
        <Button small variant="primary" icon="play" iconSize={12} onClick={join}>
          {tr("Připojit", "Join")}
        </Button>
      </div>
    </article>
  );
}
