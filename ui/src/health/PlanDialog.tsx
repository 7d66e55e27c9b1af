import type { ReactNode } from "react";
import { Button, Icon, type IconName, Modal, Spinner, TaskProgress } from "../components";
import { type Bilingual, cx, tr } from "../runtime";
import { type PlanDialogProps, type PlanEntry, type PlanTool, usePlan } from "./usePlan";
import "./health.css";

/** All in which the optimize dialog and the repair dialog differ. */
export interface PlanDialogKind<Plan, Entry extends PlanEntry, Result> extends PlanTool<Plan, Entry, Result> {
  icon: IconName;
  texts: Record<"title" | "loading" | "apply" | "applying" | "undoLast" | "undone", Bilingual>;
  /** In the order in which they are shown. */
  groups: Record<Entry["group"], { icon: IconName; heading: Bilingual }>;
  Summary: (props: { plan: Plan }) => ReactNode;
  /** What follows an entry's checkbox. */
  Row: (props: { entry: Entry }) => ReactNode;
  Report: (props: { result: Result }) => ReactNode;
}

export function PlanDialog<Plan extends { undoAvailable: boolean }, Entry extends PlanEntry, Result>({
  kind,
  ...props
}: PlanDialogProps & { kind: PlanDialogKind<Plan, Entry, Result> }) {
  const { plan, entries, chosen, result, working, toggle, apply, undo } = usePlan(kind, props);
  const { texts, Summary, Row, Report } = kind;
  const close = () => working || props.onClose();

  const undoButton = (label: Bilingual) => (
    <Button
      className="plan-undo"
      variant="ghost"
      icon="undo"
      disabled={working}
      onClick={() => undo(tr(...texts.undone))}
    >
      {tr(...label)}
    </Button>
  );

  const planFooter = (
    <>
      {plan?.undoAvailable && undoButton(texts.undoLast)}
      <Button variant="ghost" disabled={working} onClick={close}>
        {tr("Zrušit", "Cancel")}
      </Button>
      <Button
        variant="primary"
        icon={kind.icon}
        busy={working}
        disabled={chosen.length === 0}
        onClick={apply}
      >
        {working ? tr(...texts.applying) : `${tr(...texts.apply)} (${chosen.length})`}
      </Button>
    </>
  );

  const reportFooter = (
    <>
      {undoButton(["Vrátit zpět", "Undo"])}
      <Button variant="primary" disabled={working} onClick={close}>
        {tr("Hotovo", "Done")}
      </Button>
    </>
  );

  const groups = (Object.keys(kind.groups) as Entry["group"][]).map((key) => {
    const members = entries.filter(({ group }) => group === key);
    if (members.length === 0) return null;
    return (
      <section key={key}>
        <h3 className="group-head inline">
          <Icon name={kind.groups[key].icon} size={14} />
          {tr(...kind.groups[key].heading)}
        </h3>
        <div className="list">
          {members.map((entry) => (
            <label key={entry.id + entry.title} className={cx("row", !chosen.includes(entry.id) && "off")}>
              <input
                type="checkbox"
                checked={chosen.includes(entry.id)}
                disabled={working}
                onChange={() => toggle(entry.id)}
              />
              <Row entry={entry} />
            </label>
          ))}
        </div>
      </section>
    );
  });

  return (
    <Modal
      className="plan-dialog"
      title={tr(...texts.title)}
      onClose={close}
      footer={result ? reportFooter : planFooter}
    >
      <div className="stack">
        {result && <Report result={result} />}
        {!result && plan && (
          <>
            <Summary plan={plan} />
            {working && <TaskProgress task={props.instance} />}
            {groups}
          </>
        )}
        {!plan && (
          <div className="plan-loading inline muted">
            <Spinner />
            {tr(...texts.loading)}
          </div>
        )}
      </div>
    </Modal>
  );
}

export function EntryText({ entry }: { entry: PlanEntry }) {
  return (
    <span className="plan-text grow">
      <b>{entry.title}</b>
      {entry.detail && <span className="small muted">{entry.detail}</span>}
    </span>
  );
}

/** A card with an icon, a verdict in bold and a line below it. */
export function Headline({ icon, title, text }: { icon: IconName; title: string; text: string }) {
  return (
    <div className={cx("plan-headline", icon === "check" && "good")}>
      <Icon name={icon} size={22} />
      <span className="plan-text">
        <b>{title}</b>
        <span className="small muted">{text}</span>
      </span>
    </div>
  );
}
