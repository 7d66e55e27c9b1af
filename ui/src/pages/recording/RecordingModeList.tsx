import { ErrorNotice, Switch } from "../../components";
import { api, type Instance } from "../../host";
import { fmtGame, go, reloadInstances, tr, useAction, useStore } from "../../runtime";

function InstanceRow({ instance }: { instance: Instance }) {
  const [busy, run] = useAction();

  async function setMode(recordingMode: boolean) {
    await api.updateInstance({ ...instance, recordingMode });
    await reloadInstances();
  }

  return (
    <div className="row">
      <button
        type="button"
        className="grow recording-instance"
        onClick={() => go({ page: "instance", id: instance.id })}
      >
        <b className="ellipsis">{instance.name}</b>
        <span className="small muted">{fmtGame(instance.loader, instance.mcVersion)}</span>
      </button>
      {instance.recordingMode && <span className="badge red">● REC</span>}
      <Switch
        label={instance.name}
        on={instance.recordingMode}
        disabled={busy}
        onChange={(on) => run(() => setMode(on))}
      />
    </div>
  );
}

export function RecordingModeList() {
  const instances = useStore((state) => state.instances);
  const error = useStore((state) => state.instancesError);
  if (error !== null) return <ErrorNotice error={error} onRetry={reloadInstances} />;
  if (instances.length === 0)
    return <p className="muted">{tr("Nejdřív si vytvoř instanci.", "Create an instance first.")}</p>;
  return (
    <div className="list">
      {instances.map((instance) => (
        <InstanceRow key={instance.id} instance={instance} />
      ))}
    </div>
  );
}
