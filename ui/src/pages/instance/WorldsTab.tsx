import { Button, EmptyState, Icon, IconButton, Picture } from "../../components";
import { api, fileUrl, type Instance, openOrReveal, type World } from "../../host";
import {
  conceal,
  concealIn,
  errText,
  fmtAgo,
  fmtSize,
  play,
  toast,
  tr,
  useAction,
  useAsync,
  useHasProgress,
  useIsRunning,
} from "../../runtime";
import { LoadedRows, Row } from "./rows";

function WorldRow({ id, world }: { id: string; world: World }) {
  const running = useIsRunning(id);
  const starting = useHasProgress(id);
  const showFailure = (error: unknown) => toast(concealIn(errText(error), world.name), "error");
  const [backingUp, run] = useAction(showFailure);
  const name = conceal(world.name);

  async function backUp() {
    await api.backupWorld(id, world.name);
    toast(tr(`Záloha světa ${name} hotová`, `World ${name} backed up`), "success");
  }

  const icon = (
    <span className="thumb lg instance-world-icon">
      <Picture src={world.icon && fileUrl(world.icon)} fallback={<Icon name="globe" size={24} />} />
    </span>
  );
  return (
    <Row lead={icon} title={name} detail={`${fmtAgo(world.modified)} · ${fmtSize(world.size)}`}>
      <Button
        small
        variant="primary"
        icon="play"
        iconSize={12}
        title={tr("Spustí hru rovnou v tomhle světě", "Starts the game straight into this world")}
        disabled={running || starting}
        onClick={() => play(id, `world:${world.name}`)}
      >
        {tr("Hrát", "Play")}
      </Button>
      <Button small icon="archive" busy={backingUp} onClick={() => run(backUp)}>
        {tr("Zálohovat", "Back up")}
      </Button>
      <IconButton
        small
        variant="ghost"
        icon="folder"
        label={tr("Otevřít složku", "Open folder")}
        onClick={() => openOrReveal(world.path).catch(showFailure)}
      />
    </Row>
  );
}

export function WorldsTab({ instance: { id } }: { instance: Instance }) {
  const worlds = useAsync(() => api.listWorlds(id), [id, useIsRunning(id)]);
  const empty = (
    <EmptyState
      icon="globe"
      title={tr("Žádné světy", "No worlds")}
      text={tr(
        "Světy se objeví, až si nějaký ve hře vytvoříš.",
        "Worlds show up once you create one in the game.",
      )}
    />
  );
  return (
    <LoadedRows list={worlds} empty={empty}>
      {(world) => <WorldRow key={world.name} id={id} world={world} />}
    </LoadedRows>
  );
}
