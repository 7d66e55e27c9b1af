import { Callout, Icon } from "../components";
import { api, type FixResult, type RepairAction, type RepairPlan } from "../host";
import { tr } from "../runtime";
import { SuspectedMod } from "./CrashDialog";
import { EntryText, Headline, PlanDialog, type PlanDialogKind } from "./PlanDialog";
import type { PlanDialogProps } from "./usePlan";

function Summary({ plan: { supported, crash, actions } }: { plan: RepairPlan }) {
  return (
    <>
      {!supported && (
        <Callout>
          {tr(
            "Automatická oprava umí jen Fabric a Quilt. U téhle instance ukážu jen rozbor pádu.",
            "Automatic repair only works for Fabric and Quilt. For this instance I'll only show the crash analysis.",
          )}
        </Callout>
      )}
      {crash && (
        <div className="trouble crash">
          <b className="inline">
            <Icon name="alert" size={16} />
            {crash.title}
          </b>
          <p>{crash.detail}</p>
          {crash.suspect && <SuspectedMod name={crash.suspect} />}
        </div>
      )}
      {supported && actions.length === 0 && (
        <Callout icon="check">
          {tr("Nic k opravě – mody vypadají v pořádku.", "Nothing to fix – the mods look healthy.")}
        </Callout>
      )}
    </>
  );
}

function Row({ entry }: { entry: RepairAction }) {
  return (
    <>
      <span className={`dot severity-${entry.severity}`} />
      <EntryText entry={entry} />
    </>
  );
}

/** A step that fails, such as a download without a network, is only missing from the result. */
const isSuccess = ({ fixed, remaining }: FixResult) => fixed.length > 0 && remaining.length === 0;

function verdict(result: FixResult) {
  if (result.remaining.length > 0) return tr("Z větší části opraveno", "Mostly fixed");
  return isSuccess(result)
    ? tr("Opraveno", "Fixed")
    : tr("Nic se nepodařilo opravit", "Nothing could be fixed");
}

function Report({ result }: { result: FixResult }) {
  const { fixed, remaining } = result;
  return (
    <>
      <Headline
        icon={isSuccess(result) ? "check" : "alert"}
        title={verdict(result)}
        text={`${tr("Provedeno kroků", "Steps done")}: ${fixed.length}`}
      />
      {fixed.length > 0 && (
        <ul className="fixes">
          {fixed.map((text) => (
            <li key={text} className="inline">
              <Icon name="check" size={14} />
              {text}
            </li>
          ))}
        </ul>
      )}
      {remaining.length > 0 && (
        <div className="trouble">
          <b>{tr("Zůstalo nevyřešené:", "Still unresolved:")}</b>
          {remaining.map(({ text }) => (
            <p key={text}>{text}</p>
          ))}
        </div>
      )}
      <p className="small muted">
        {tr(
          "Před opravou se uložila záloha modů, takže všechno jde vrátit.",
          "A backup of the mods was saved first, so everything can be undone.",
        )}
      </p>
    </>
  );
}

const REPAIR: PlanDialogKind<RepairPlan, RepairAction, FixResult> = {
  plan: api.repairPlan,
  apply: api.repairApply,
  undo: api.repairUndo,
  entriesOf: ({ actions }) => actions,
  isSuccess,
  icon: "wrench",
  texts: {
    title: ["Oprava instance", "Repair instance"],
    loading: ["Procházím mody a poslední log…", "Checking mods and the last log…"],
    apply: ["Opravit", "Repair"],
    applying: ["Opravuju…", "Repairing…"],
    undoLast: ["Vrátit minulou opravu", "Undo last repair"],
    undone: ["Poslední oprava je vrácená", "The last repair has been undone"],
  },
  groups: {
    crash: { icon: "alert", heading: ["Poslední pád", "Last crash"] },
    duplicate: { icon: "copy", heading: ["Duplicitní mody", "Duplicate mods"] },
    missing: { icon: "download", heading: ["Chybějící závislosti", "Missing dependencies"] },
    conflict: { icon: "wrench", heading: ["Konflikty verzí", "Version conflicts"] },
  },
  Summary,
  Row,
  Report,
};

export const RepairDialog = (props: PlanDialogProps) => <PlanDialog kind={REPAIR} {...props} />;
