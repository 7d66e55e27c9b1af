import { Callout, Icon } from "../components";
import { api, type OptimizeChange, type OptimizePlan, type OptimizeResult } from "../host";
import { type Bilingual, tr } from "../runtime";
import { EntryText, Headline, PlanDialog, type PlanDialogKind } from "./PlanDialog";
import type { PlanDialogProps } from "./usePlan";

const HARDWARE_TIERS: Record<OptimizePlan["tier"], Bilingual> = {
  low: ["Slabší PC", "Low-end PC"],
  mid: ["Střední PC", "Mid-range PC"],
  high: ["Výkonné PC", "High-end PC"],
};

function Summary({ plan }: { plan: OptimizePlan }) {
  return (
    <>
      <Headline icon="cpu" title={tr(...HARDWARE_TIERS[plan.tier])} text={plan.hardware} />
      {plan.changes.length === 0 && (
        <Callout icon="check">
          {tr(
            "Tahle instance je už optimalizovaná. Není co zlepšit.",
            "This instance is already optimized. Nothing to improve.",
          )}
        </Callout>
      )}
    </>
  );
}

function Row({ entry }: { entry: OptimizeChange }) {
  return (
    <>
      <EntryText entry={entry} />
      {entry.from && entry.to && (
        <span className="inline small nowrap">
          <s className="muted">{entry.from}</s>
          <Icon name="arrow" size={13} />
          <b>{entry.to}</b>
        </span>
      )}
    </>
  );
}

function Names({ label, names }: { label: string; names: string[] }) {
  if (names.length === 0) return null;
  return (
    <p>
      <b>{label}</b> {names.join(", ")}
    </p>
  );
}

function Report({ result: { applied, installed, unavailable } }: { result: OptimizeResult }) {
  return (
    <>
      <Headline
        icon="check"
        title={tr("Hotovo", "Done")}
        text={`${tr("Použito změn", "Changes applied")}: ${applied.length}`}
      />
      <Names label={tr("Nainstalováno:", "Installed:")} names={installed} />
      <Names
        label={tr("Pro tuhle verzi neexistuje:", "Not available for this version:")}
        names={unavailable}
      />
      <p className="small muted">
        {tr(
          "Před změnami se uložila záloha, takže všechno jde vrátit.",
          "A backup was saved first, so everything can be undone.",
        )}
      </p>
    </>
  );
}

const OPTIMIZE: PlanDialogKind<OptimizePlan, OptimizeChange, OptimizeResult> = {
  plan: api.optimizePlan,
  apply: api.optimizeApply,
  undo: api.optimizeUndo,
  entriesOf: ({ changes }) => changes,
  isSuccess: () => true,
  icon: "zap",
  texts: {
    title: ["Optimalizace instance", "Optimize instance"],
    loading: ["Zkoumám instanci a tvoje PC…", "Looking at the instance and your PC…"],
    apply: ["Použít", "Apply"],
    applying: ["Optimalizuju…", "Optimizing…"],
    undoLast: ["Vrátit minulou optimalizaci", "Undo last optimization"],
    undone: ["Změny z poslední optimalizace jsou vrácené", "The last optimization has been undone"],
  },
  groups: {
    mods: { icon: "zap", heading: ["Výkonové mody", "Performance mods"] },
    conflicts: { icon: "alert", heading: ["Konflikty", "Conflicts"] },
    duplicates: { icon: "copy", heading: ["Duplicitní verze modů", "Duplicate mod versions"] },
    video: { icon: "monitor", heading: ["Nastavení grafiky", "Video settings"] },
    sodium: { icon: "cpu", heading: ["Sodium", "Sodium"] },
    memory: { icon: "box", heading: ["Paměť", "Memory"] },
  },
  Summary,
  Row,
  Report,
};

export const OptimizeDialog = (props: PlanDialogProps) => <PlanDialog kind={OPTIMIZE} {...props} />;
