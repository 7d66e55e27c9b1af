import { Icon, InstanceIcon } from "../../components";
import { api, type Server } from "../../host";
import { go, joinServer, play, serverName, tr, useAsync, useInstance, useStore } from "../../runtime";
import { NavButton, NavGroup } from "./NavButton";

function InstanceShortcut({ id }: { id: string }) {
  const instance = useInstance(id);
  if (!instance) return null;
  const tip = `${instance.name} · ${tr("dvojklik = hrát", "double-click = play")}`;
  return (
    <NavButton
      className="shortcut"
      icon={<InstanceIcon instance={instance} size={22} glyphSize={16} />}
      label={instance.name}
      tip={tip}
      title={tip}
      onClick={(event) => event.detail < 2 && go({ page: "instance", id })}
      onDoubleClick={() => play(id)}
    />
  );
}

function ServerShortcut({ server }: { server: Server | undefined }) {
  if (!server) return null;
  const name = serverName(server);
  const tip = `${name} · ${tr("připojit", "join")}`;
  return (
    <NavButton
      className="shortcut"
      icon={<Icon name="server" />}
      label={name}
      tip={tip}
      title={tip}
      onClick={() => joinServer(server)}
    />
  );
}

export function Shortcuts() {
  const shortcuts = useStore((state) => state.prefs.shortcuts);
  const page = useStore((state) => state.nav.page);
  const hasServers = shortcuts.some(({ kind }) => kind === "server");
  // No event tells of an edited server, so the list is read again on every change of page.
  const { data: servers } = useAsync(async () => (hasServers ? api.listServers() : []), [hasServers, page]);
  if (shortcuts.length === 0) return null;
  return (
    <NavGroup heading={tr("Zkratky", "Shortcuts")}>
      {shortcuts.map(({ kind, id }) =>
        kind === "instance" ? (
          <InstanceShortcut key={`instance/${id}`} id={id} />
        ) : (
          <ServerShortcut key={`server/${id}`} server={servers?.find((server) => server.id === id)} />
        ),
      )}
    </NavGroup>
  );
}
