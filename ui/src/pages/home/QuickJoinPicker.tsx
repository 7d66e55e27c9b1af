import { useState } from "react";
import type { QuickServer } from "../../catalogues/featuredServers";
import { Button, Callout, Icon, InstanceIcon, Modal, ServerLogo } from "../../components";
import type { Instance } from "../../host";
import { fmtGame, serverName, tr, useStore } from "../../runtime";
import { NewInstanceDialog } from "../instances/new/NewInstanceDialog";

interface QuickJoinPickerProps {
  server: QuickServer;
  onClose: () => void;
  onPicked: (instance: Instance) => void;
}

/** Asks with which instance a server is to be joined. */
export function QuickJoinPicker({ server, onClose, onPicked }: QuickJoinPickerProps) {
  const instances = useStore((state) => state.instances);
  const [creating, setCreating] = useState(false);
  const name = serverName(server);
  const fits = (instance: Instance) => instance.mcVersion === server.version;
  const fittingFirst = [...instances].sort((a, b) => Number(fits(b)) - Number(fits(a)));

  const title = (
    <span className="inline" role="img" aria-label={name}>
      <ServerLogo server={server} scale={1.5} size={28} />
      {!server.wide && name}
    </span>
  );
  const footer = (
    <Button icon="plus" onClick={() => setCreating(true)}>
      {tr("Vytvořit novou instanci", "Create a new instance")}
    </Button>
  );
  return (
    <>
      <Modal title={title} footer={footer} onClose={onClose}>
        <div className="stack">
          <p className="muted">
            {tr(
              `Vyber instanci, se kterou se budeš připojovat na ${name}. Launcher si ji zapamatuje — změnit ji můžeš v Nastavení.`,
              `Pick the instance to join ${name} with. The launcher remembers it — you can change it in Settings.`,
            )}
          </p>
          {instances.length === 0 ? (
            <Callout>{tr("Zatím nemáš žádnou instanci.", "You don't have any instances yet.")}</Callout>
          ) : (
            <div className="list">
              {fittingFirst.map((instance) => (
                <button key={instance.id} type="button" className="row" onClick={() => onPicked(instance)}>
                  <InstanceIcon instance={instance} size={36} />
                  <span className="grow">
                    <b className="ellipsis">{instance.name}</b>
                    <div className="muted small">{fmtGame(instance.loader, instance.mcVersion)}</div>
                  </span>
                  {fits(instance) && <span className="badge green">{tr("Doporučeno", "Recommended")}</span>}
                  <Icon name="right" size={16} />
                </button>
              ))}
            </div>
          )}
        </div>
      </Modal>
      {creating && <NewInstanceDialog onClose={() => setCreating(false)} />}
    </>
  );
}
