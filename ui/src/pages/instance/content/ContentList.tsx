import { memo } from "react";
import { sourceName } from "../../../catalogues/contentKinds";
import { EmptyState, Icon, IconButton, Switch, Thumb } from "../../../components";
import { api, type ContentEntry, type ContentUpdate } from "../../../host";
import { cx, fmtSize, toastError, tr } from "../../../runtime";
import { baseName, type Updates } from "./useContent";

interface ContentListProps {
  instance: string;
  entries: ContentEntry[];
  filter: string;
  updates: Updates;
  /** While the instance's work runs, which may be replacing a file of the list. */
  busy: boolean;
  reload: () => void;
}

/** A row stays the same, and keeps the focus, when its file is switched; only a file that lies both ways needs its whole name. */
function rowKeys(entries: ContentEntry[]): string[] {
  const counts = new Map<string, number>();
  for (const { file } of entries) counts.set(baseName(file), (counts.get(baseName(file)) ?? 0) + 1);
  return entries.map(({ file }) => (counts.get(baseName(file)) === 1 ? baseName(file) : file));
}

export function ContentList({ entries, filter, updates, ...rowProps }: ContentListProps) {
  const matches = ({ title }: ContentEntry) => title.toLowerCase().includes(filter.toLowerCase());
  if (!entries.some(matches)) return <EmptyState icon="search" title={tr("Žádné výsledky", "No results")} />;
  const keys = rowKeys(entries);
  // Rows are hidden rather than left out: building hundreds of them again would hold up the next key.
  return (
    <div className="list content-list">
      {entries.map((entry, index) => (
        <div key={keys[index]} className={cx("row", !entry.enabled && "off")} hidden={!matches(entry)}>
          <EntryCells entry={entry} update={updates.of(entry)} onUpdate={updates.apply} {...rowProps} />
        </div>
      ))}
    </div>
  );
}

interface EntryCellsProps extends Pick<ContentListProps, "instance" | "busy" | "reload"> {
  entry: ContentEntry;
  update: ContentUpdate | undefined;
  onUpdate: Updates["apply"];
}

const EntryCells = memo(function EntryCells({
  instance,
  entry,
  update,
  onUpdate,
  busy,
  reload,
}: EntryCellsProps) {
  const { kind, file, title } = entry;
  const thenReload = (change: Promise<unknown>) => change.then(reload, toastError);
  return (
    <>
      <Thumb src={entry.iconUrl} icon="puzzle" />
      <div className="grow">
        <div className="inline">
          <b className="ellipsis">{title}</b>
          {entry.source && <span className="badge">{sourceName(entry.source)}</span>}
          {update && <span className="badge amber">→ {update.newVersion}</span>}
          {entry.pinned && (
            <LockBadge onUnlock={() => thenReload(api.setPinned(instance, kind, file, false))} />
          )}
        </div>
        <div className="small muted ellipsis">
          {[entry.version, file, fmtSize(entry.size)].filter(Boolean).join(" · ")}
        </div>
      </div>
      {update && (
        <IconButton
          small
          icon="download"
          label={tr("Aktualizovat", "Update")}
          disabled={busy}
          onClick={() => onUpdate([update])}
        />
      )}
      <Switch
        label={title}
        on={entry.enabled}
        disabled={busy}
        onChange={(on) => thenReload(api.toggleContent(instance, kind, file, on))}
      />
      <IconButton
        small
        variant="ghost"
        icon="trash"
        label={tr("Smazat", "Delete")}
        disabled={busy}
        onClick={() => thenReload(api.removeContent(instance, kind, file))}
      />
    </>
  );
});

function LockBadge({ onUnlock }: { onUnlock: () => void }) {
  return (
    <button
      type="button"
      className="badge"
      title={tr(
        "Verzi zamkla oprava kompatibility — aktualizace ji přeskočí. Klikni pro odemčení.",
        "Locked by the compatibility fix — updates skip it. Click to unlock.",
      )}
      onClick={onUnlock}
    >
      <Icon name="lock" size={11} />
      {tr("zamčeno", "locked")}
    </button>
  );
}
