import { Button, Icon, IconButton, Picture } from "../../components";
import { api, type Server, type ServerStatus } from "../../host";
import {
  type Bilingual,
  conceal,
  concealIn,
  cx,
  errText,
  fmtCount,
  joinServer,
  percentOf,
  serverName,
  tr,
  trCount,
  useAsync,
  useInstance,
} from "../../runtime";
import { MotdText } from "./MotdText";

/** The ping's refusal of an address that it cannot read, in either language, as the back end words it. */
const UNREADABLE: Bilingual = ["Neplatná adresa serveru", "That isn't a server address"];

/**
 * Undefined until the first answer, null for a server that does not answer, and "unreadable" for an address
 * that is none (kept from before such addresses were refused).
 */
type Status = ServerStatus | "unreadable" | null | undefined;

async function pingStatus(address: string): Promise<Status> {
  try {
    return await api.pingServer(address);
  } catch (error) {
    return UNREADABLE.includes(errText(error)) ? "unreadable" : null;
  }
}

const isAnswer = (status: Status): status is ServerStatus => typeof status === "object" && status !== null;

function Latency({ status }: { status: Status }) {
  if (isAnswer(status)) return <span className="server-ping online">{status.pingMs} ms</span>;
  if (status === "unreadable") return null;
  return <span className="server-ping">{status === null ? "offline" : "…"}</span>;
}

function Description({ status, address }: { status: Status; address: string }) {
  if (isAnswer(status)) return <MotdText text={concealIn(status.motd, address.trim())} />;
  if (status === "unreadable") return <span className="error-text">{tr(...UNREADABLE)}</span>;
  return status === null
    ? tr("Server je offline nebo neodpovídá", "The server is offline or not responding")
    : tr("Pinguji…", "Pinging…");
}

/** "7 / 20" reads as "7 of 20": the noun goes with the second number, in Czech in the genitive. */
function playerCount(status: Status): string {
  if (!isAnswer(status)) return tr("— hráčů", "— players");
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
        <div style={{ width: `${isAnswer(status) ? percentOf(status.online, status.max) : 0}%` }} />
      </div>
      <div className="ellipsis">
        {playerCount(status)}
        {isAnswer(status) && status.version && ` · ${status.version.replace(/§./g, "")}`}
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
  const status = useAsync(() => pingStatus(server.address), [server]).data;
  const icon = isAnswer(status) ? status.icon : undefined;
  const instance = useInstance(server.instance);

  return (
    <article className={cx("card server-card", status === null && "offline")}>
      <div className="server-backdrop">
        <Picture src={icon} />
      </div>
      <div className="server-top">
        <span className="thumb lg">
          <Picture src={icon} fallback={<Icon name="server" size={24} />} />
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
        <Button small variant="primary" icon="play" iconSize={12} onClick={() => joinServer(server)}>
          {tr("Připojit", "Join")}
        </Button>
      </div>
    </article>
  );
}
