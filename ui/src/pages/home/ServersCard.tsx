import { type CSSProperties, useState } from "react";
import { type QuickServer, useFeaturedServers } from "../../catalogues/featuredServers";
import { Icon, LinkButton, Picture } from "../../components";
import { api, type Instance, type ServerStatus } from "../../host";
import { conceal, go, play, saveSettings, storeState, toast, tr, useAsync } from "../../runtime";
import { QuickJoinPicker } from "./QuickJoinPicker";

/** Null when no address answers. */
async function ping({ address, fallback }: QuickServer): Promise<ServerStatus | null> {
  for (const candidate of [address, fallback]) {
    const status = candidate && (await api.pingServer(candidate).catch(() => null));
    if (status) return status;
  }
  return null;
}

function Status({ status }: { status: ServerStatus | null | undefined }) {
  if (!status) return <span className="home-server-status muted">{status === null ? "offline" : "…"}</span>;
  return (
    <span className="home-server-status online">
      ● {status.pingMs} ms · {status.online}/{status.max}
    </span>
  );
}

function ServerRow({ server }: { server: QuickServer & { addressKey: string } }) {
  const { id, address, addressKey } = server;
  const { data: status } = useAsync(() => ping(server), [address, server.fallback]);
  const [picking, setPicking] = useState(false);

  function join() {
    const { settings, instances } = storeState();
    const remembered = instances.find((instance) => instance.id === settings?.quickServers[id]);
    if (!address) {
      toast(
        tr(
          `Adresa serveru chybí: nastav ${addressKey} v installation.json`,
          `The server's address is missing: set ${addressKey} in installation.json`,
        ),
        "error",
      );
    } else if (remembered) play(remembered.id, address);
    else setPicking(true);
  }

  function joinWith(instance: Instance) {
    saveSettings({ quickServers: { ...storeState().settings?.quickServers, [id]: instance.id } });
    setPicking(false);
    play(instance.id, address);
  }

  return (
    <>
      <button
        type="button"
        className="home-server"
        style={{ "--server": server.accent } as CSSProperties}
        title={tr("Připojit", "Join")}
        onClick={join}
      >
        <span className="home-server-logo">
          <Picture src={server.logo ?? status?.icon} fallback={<Icon name="server" />} />
        </span>
        <span className="grow">
          <b className="ellipsis">{server.name}</b>
          <span className="muted small ellipsis">{address && conceal(address)}</span>
        </span>
        {address && <Status status={status} />}
      </button>
      {picking && <QuickJoinPicker server={server} onClose={() => setPicking(false)} onPicked={joinWith} />}
    </>
  );
}

export function ServersCard() {
  return (
    <section className="card pad">
      <div className="section-head">
        <h2>{tr("Servery", "Servers")}</h2>
        <LinkButton onClick={() => go({ page: "servers" })}>{tr("Všechny", "All")} →</LinkButton>
      </div>
      {useFeaturedServers().map((server) => (
        <ServerRow key={server.id} server={server} />
      ))}
    </section>
  );
}
