import { Button, Callout, Icon, Modal } from "../components";
import { api, type CrashReport, type GameExit, openOrReveal } from "../host";
import {
  clearCrash,
  conceal,
  go,
  play,
  toast,
  toastError,
  tr,
  useAction,
  useInstance,
  useStore,
} from "../runtime";
import "./health.css";

async function copyLog(instance: string) {
  await navigator.clipboard.writeText((await api.logs(instance)).join("\n"));
  toast(tr("Log zkopírován", "Log copied"), "success");
}

function editMods(instance: string) {
  clearCrash();
  go({ page: "instance", id: instance, tab: "content" });
}

function relaunch(instance: string) {
  clearCrash();
  play(instance);
}

async function fixAndRelaunch(instance: string) {
  const { fixed } = await api.repairCrash(instance);
  if (fixed.length === 0) {
    throw tr(
      "Automatická oprava nic nenašla. Zkus vypnout podezřelý mod v záložce Obsah.",
      "The automatic fix found nothing. Try disabling the suspected mod in the Content tab.",
    );
  }
  toast([tr("Opraveno:", "Fixed:"), ...fixed].join("\n"), "success");
  relaunch(instance);
}

function NextStep({ id, loader }: { id: string; loader: string }) {
  const [fixing, run] = useAction();
  return loader === "fabric" || loader === "quilt" ? (
    <Button variant="primary" icon="wrench" busy={fixing} onClick={() => run(() => fixAndRelaunch(id))}>
      {tr("Automaticky opravit", "Fix automatically")}
    </Button>
  ) : (
    <Button variant="primary" icon="refresh" onClick={() => relaunch(id)}>
      {tr("Zkusit znovu", "Try again")}
    </Button>
  );
}

export function SuspectedMod({ name }: { name: string }) {
  return (
    <span className="selectable">
      {tr("Podezřelý mod", "Suspected mod")}: <b>{name}</b>
    </span>
  );
}

/** The dialog opens unasked, and the game's errors quote server addresses and world names. */
function Excerpt({ lines }: { lines: string[] }) {
  const standIn = tr("Streamer mód výpis z logu skrývá.", "Streamer mode hides the log excerpt.");
  return <pre className="logbox">{conceal(lines.join("\n"), standIn)}</pre>;
}

function Diagnosis({ exit, report }: { exit: GameExit; report: CrashReport }) {
  const instance = useInstance(exit.instance);
  const { title, detail, suspect, crashFile, excerpt } = report;
  const facts = [
    instance?.name,
    `${tr("kód ukončení", "exit code")} ${exit.code ?? "?"}`,
    `${tr("běželo", "ran for")} ${exit.seconds} s`,
  ];
  return (
    <Modal
      className="crash-dialog"
      backdropClassName="crash-backdrop"
      title={
        <span className="inline">
          <Icon name="alert" size={20} className="accent" />
          {title}
        </span>
      }
      onClose={clearCrash}
      footer={
        <>
          <Button icon="copy" onClick={() => copyLog(exit.instance).catch(toastError)}>
            {tr("Kopírovat log", "Copy log")}
          </Button>
          {crashFile && (
            <Button icon="external" onClick={() => openOrReveal(crashFile).catch(toastError)}>
              {tr("Záznam o pádu", "Crash report")}
            </Button>
          )}
          <Button onClick={() => editMods(exit.instance)}>{tr("Upravit mody", "Edit mods")}</Button>
          {instance && <NextStep id={instance.id} loader={instance.loader} />}
        </>
      }
    >
      <div className="stack">
        <p>{detail}</p>
        {suspect && (
          <Callout tone="red" icon="puzzle">
            <SuspectedMod name={suspect} />
          </Callout>
        )}
        {excerpt.length > 0 && <Excerpt lines={excerpt} />}
        <p className="small muted">{facts.filter(Boolean).join(" · ")}</p>
      </div>
    </Modal>
  );
}

/** Shown over any page when a game has ended with a crash. */
export function CrashDialog() {
  const exit = useStore((state) => state.crash);
  return exit?.crash ? <Diagnosis key={exit.instance} exit={exit} report={exit.crash} /> : null;
}
