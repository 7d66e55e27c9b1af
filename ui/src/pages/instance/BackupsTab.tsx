import { useState } from "react";
import { Button, EmptyState, Icon, IconButton } from "../../components";
import { api, type Backup, type Instance } from "../../host";
import {
  conceal,
  concealIn,
  errText,
  fmtSize,
  reloadInstances,
  toast,
  tr,
  useAction,
  useAsync,
  useIsRunning,
} from "../../runtime";
import { ConfirmDialog } from "./ConfirmDialog";
import { LoadedRows, Row } from "./rows";

/** "2025-03-01_18-05-09" reads "2025-03-01 18:05:09". */
const fmtStamp = (stamp: string) => stamp.replace(/_(\d+)-(\d+)-(\d+)/, " $1:$2:$3");

const titleOf = ({ kind, label }: Backup) =>
  kind === "world" ? `${tr("Svět", "World")}: ${conceal(label)}` : `Snapshot: ${label}`;

function restoreWarning({ kind, label }: Backup): string {
  if (kind === "world") {
    return tr(
      `Svět ${conceal(label)} se nahradí zálohou. Aktuální stav světa se nejdřív sám zazálohuje.`,
      `World ${conceal(label)} will be replaced by the backup. Its current state is backed up first.`,
    );
  }
  return tr(
    "Mody a configy se nahradí snapshotem. Aktuální stav se nejdřív sám zazálohuje.",
    "Mods and configs will be replaced by the snapshot. The current state is backed up first.",
  );
}

export function BackupsTab({ instance: { id } }: { instance: Instance }) {
  const backups = useAsync(() => api.listBackups(id), [id, useIsRunning(id)]);
  const [confirming, setConfirming] = useState<Backup | null>(null);
  const worldNames = backups.data?.filter(({ kind }) => kind === "world").map(({ label }) => label) ?? [];
  const [busy, run] = useAction((error) => toast(concealIn(errText(error), ...worldNames), "error"));

  const perform = (work: () => Promise<unknown>, success: string) =>
    run(async () => {
      // A restore that fails may have written its safety backup all the same.
      await work().finally(backups.reload);
      toast(success, "success");
    });
  const snapshot = () => perform(() => api.snapshot(id), tr("Snapshot vytvořen", "Snapshot created"));
  const remove = ({ file }: Backup) =>
    perform(() => api.deleteBackup(id, file), tr("Záloha smazána", "Backup deleted"));

  function restore({ file }: Backup) {
    setConfirming(null);
    // A snapshot brings back the instance's settings too.
    perform(() => api.restoreBackup(id, file).then(reloadInstances), tr("Obnoveno", "Restored"));
  }

  return (
    <div className="stack">
      <div className="inline wrap instance-tools">
        <p className="muted">
          {tr(
            "Snapshot uloží mody, configy a nastavení instance. Před každou aktualizací modů se vytváří automaticky.",
            "A snapshot saves the instance's mods, configs and settings. One is made automatically before every mod update.",
          )}
        </p>
        <Button icon="archive" busy={busy} onClick={snapshot}>
          {tr("Vytvořit snapshot", "Create snapshot")}
        </Button>
      </div>
      <LoadedRows
        list={backups}
        empty={<EmptyState icon="archive" title={tr("Zatím žádné zálohy", "No backups yet")} />}
      >
        {(backup) => (
          <Row
            key={backup.file}
            lead={<Icon name={backup.kind === "world" ? "globe" : "layers"} className="muted" />}
            title={titleOf(backup)}
            detail={[fmtStamp(backup.created), fmtSize(backup.size)].filter(Boolean).join(" · ")}
          >
            <Button small icon="refresh" disabled={busy} onClick={() => setConfirming(backup)}>
              {tr("Obnovit", "Restore")}
            </Button>
            <IconButton
              small
              variant="ghost"
              icon="trash"
              label={tr("Smazat", "Delete")}
              onClick={() => remove(backup)}
            />
          </Row>
        )}
      </LoadedRows>
      {confirming && (
        <ConfirmDialog
          title={tr("Obnovit zálohu?", "Restore backup?")}
          action={
            <Button variant="primary" onClick={() => restore(confirming)}>
              {tr("Obnovit", "Restore")}
            </Button>
          }
          onClose={() => setConfirming(null)}
        >
          {restoreWarning(confirming)}
        </ConfirmDialog>
      )}
    </div>
  );
}
