import { useDeferredValue, useState } from "react";
import { CONTENT_KINDS } from "../../../catalogues/contentKinds";
import { Button, Chip, ErrorNotice, SearchField, SkeletonList, TaskProgress } from "../../../components";
import { OptimizeDialog } from "../../../health/OptimizeDialog";
import { RepairDialog } from "../../../health/RepairDialog";
import type { ContentEntry, ContentKind, Instance } from "../../../host";
import { go, tr } from "../../../runtime";
import { ContentList } from "./ContentList";
import { DropOverlay, NoContent, OptiFineCallout, UncheckedCallout, UpdatesCallout } from "./notices";
import { useContentList, useFileDrop, useUpdates } from "./useContent";
import "./content.css";

const KINDS: ContentKind[] = ["mod", "resourcepack", "shader"];
const NO_ENTRIES: ContentEntry[] = [];

export function ContentTab({ instance }: { instance: Instance }) {
  const [kind, setKind] = useState<ContentKind>("mod");
  const [typed, setTyped] = useState("");
  // The field follows the keys at once, and a long list as soon as it can.
  const filter = useDeferredValue(typed);
  const { data, error, reload, isWorking } = useContentList(instance.id);
  const entries = data ?? NO_ENTRIES;
  const updates = useUpdates(instance.id, entries, reload);
  const dragging = useFileDrop(instance.id, reload);

  const ofKind = (wanted: ContentKind) => entries.filter((entry) => entry.kind === wanted);
  const browse = () => go({ page: "browse", id: instance.id, tab: kind });
  return (
    <div className="content-tab stack">
      {dragging && <DropOverlay />}
      <div className="inline wrap">
        <div className="inline content-kinds">
          {KINDS.map((option) => (
            <Chip key={option} on={option === kind} onClick={() => setKind(option)}>
              {tr(...CONTENT_KINDS[option].label)} <span className="muted">{ofKind(option).length}</span>
            </Chip>
          ))}
        </div>
        <SearchField placeholder={tr("Hledat", "Search")} value={typed} onChange={setTyped} />
        <div className="inline wrap">
          {instance.loader !== "vanilla" && (
            <HealthButtons
              instance={instance.id}
              disabled={updates.applying || isWorking}
              onChange={reload}
            />
          )}
          <Button icon="refresh" busy={updates.checking} disabled={updates.applying} onClick={updates.check}>
            {tr("Zkontrolovat aktualizace", "Check for updates")}
          </Button>
          <Button variant="primary" icon="plus" onClick={browse}>
            {tr("Přidat obsah", "Add content")}
          </Button>
        </div>
      </div>

      <TaskProgress task={instance.id} />
      {data && <OptiFineCallout instance={instance} entries={data} />}
      <UpdatesCallout updates={updates} />
      <UncheckedCallout updates={updates} />
      <ErrorNotice error={error} onRetry={reload} />
      {!data && error === null && <SkeletonList />}
      {data &&
        (ofKind(kind).length === 0 || (kind === "mod" && instance.loader === "vanilla") ? (
          <NoContent kind={kind} loader={instance.loader} onBrowse={browse} />
        ) : (
          <ContentList
            instance={instance.id}
            entries={ofKind(kind)}
            filter={filter}
            updates={updates}
            busy={updates.applying || isWorking}
            reload={reload}
          />
        ))}
      <p className="small muted">
        {tr(
          "Tip: soubory .jar / .zip můžeš do tohohle okna rovnou přetáhnout myší.",
          "Tip: you can drag .jar / .zip files straight into this window.",
        )}
      </p>
    </div>
  );
}

function HealthButtons({
  instance,
  disabled,
  onChange,
}: {
  instance: string;
  disabled: boolean;
  onChange: () => void;
}) {
  const [open, setOpen] = useState<"optimize" | "repair" | null>(null);
  const dialog = { instance, onClose: () => setOpen(null), onDone: onChange };
  return (
    <>
      <Button
        icon="zap"
        disabled={disabled}
        title={tr(
          "Výkonové mody, konflikty, grafika a paměť podle tvého PC",
          "Performance mods, conflicts, video settings and memory for your PC",
        )}
        onClick={() => setOpen("optimize")}
      >
        {tr("Optimalizovat", "Optimize")}
      </Button>
      <Button
        icon="wrench"
        disabled={disabled}
        title={tr(
          "Projde duplicity, závislosti, konflikty verzí a poslední pád – s náhledem a vrácením",
          "Checks duplicates, dependencies, version conflicts and the last crash – with preview and undo",
        )}
        onClick={() => setOpen("repair")}
      >
        {tr("Opravit", "Repair")}
      </Button>
      {open === "optimize" && <OptimizeDialog {...dialog} />}
      {open === "repair" && <RepairDialog {...dialog} />}
    </>
  );
}
