import { useState } from "react";
import { Button } from "../../../components";
import { api, type Instance } from "../../../host";
import { forgetInstance, go, reloadInstances, tr, useAction } from "../../../runtime";
import { refreshLastPlace } from "../../instances/lastPlace";
import { ConfirmDialog } from "../ConfirmDialog";

export function DuplicateButton({ instance }: { instance: Instance }) {
  const [busy, run] = useAction();

  async function duplicate() {
    const { id } = await api.duplicateInstance(instance.id);
    await reloadInstances();
    go({ page: "instance", id });
  }

  return (
    <Button icon="copy" busy={busy} onClick={() => run(duplicate)}>
      {tr("Duplikovat", "Duplicate")}
    </Button>
  );
}

export function DeleteButton({ instance: { id, name } }: { instance: Instance }) {
  const [confirming, setConfirming] = useState(false);
  const [busy, run] = useAction();

  async function remove() {
    try {
      await api.deleteInstance(id);
    } finally {
      // A refusal says why in its toast, over the page that it leaves as it was.
      setConfirming(false);
    }
    await reloadInstances();
    go({ page: "instances" });
    forgetInstance(id);
    // A later instance may get the same id. Dropped once the page is left, or the page would ask for it again.
    refreshLastPlace(id);
  }

  return (
    <>
      <Button variant="danger" icon="trash" onClick={() => setConfirming(true)}>
        {tr("Smazat instanci", "Delete instance")}
      </Button>
      {confirming && (
        <ConfirmDialog
          title={tr(`Smazat ${name}?`, `Delete ${name}?`)}
          action={
            <Button variant="primary" icon="trash" busy={busy} onClick={() => run(remove)}>
              {tr("Smazat navždy", "Delete forever")}
            </Button>
          }
          onClose={() => setConfirming(false)}
        >
          {tr(
            "Smaže se instance včetně světů, modů a screenshotů. Zálohy ve složce backups zůstanou.",
            "The instance is deleted including its worlds, mods and screenshots. Backups in the backups folder stay.",
          )}
        </ConfirmDialog>
      )}
    </>
  );
}
