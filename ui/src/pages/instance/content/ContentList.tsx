import { memo } from "react";
import { sourceName } from "../../../catalogues/contentKinds";
import { EmptyState, Icon, IconButton, Switch, Thumb } from "../../../components";
import { api, type ContentEntry, type ContentUpdate } from "../../../host";
import { cx, fmtSize, toastError, tr } from "../../../runtime";
import type { Updates } from "./useContent";

interface ContentListProps {
  instance: string;
  entries: ContentEntry[];
  filter: string;
  updates: Updates;
  reload: () => void;
}

export function ContentList({ entries, filter, updates, ...rowProps }: ContentListProps) {
  const shown = entries.filter(({ title }) => title.toLowerCase().includes(filter.toLowerCase()));
  if (shown.length === 0) return <EmptyState icon="search" title={tr("Žádné výsledky", "No results")} />;
  return (
    <div className="list content-list">
      {shown.map((entry) => (
        <ContentRow
          key={entry.file}
          entry={entry}
          update={updates.of(entry)}
          onUpdate={updates.apply}
          applying={updates.applying}
          {...rowProps}
        />
      ))}
    </div>
  );
}

interface ContentRowProps extends Pick<ContentListProps, "instance" | "reload"> {
  entry: ContentEntry;
  update: ContentUpdate | undefined;
  onUpdate: Updates["apply"];
  applying: boolean;
}

const ContentRow = memo(function ContentRow({
  instance,
  entry,
  update,
  onUpdate,
  applying,
  reload,
}: ContentRowProps) {
  const { kind, file, title } = entry;
  const thenReload = (change: Promise<unknown>) => change.then(reload, toastError);
  return (
    <div className={cx("row", !entry.enabled && "off")}>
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
          disabled={applying}
          onClick={() => onUpdate([update])}
        />
      )}
      <Switch
        label={title}
        on={entry.enabled}
        disabled={applying}
        onChange={(on) => thenReload(api.toggleContent(instance, kind, file, on))}
      />
      <IconButton
        small
        variant="ghost"
        icon="trash"
        label={tr("Smazat", "Delete")}
        disabled={applying}
        onClick={() => thenReload(api.removeContent(instance, kind, file))}
      />
    </div>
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
