import { Button, Modal } from "../../../components";
import type { Instance } from "../../../host";
import { go, reloadInstances, toast, tr, useAction } from "../../../runtime";
import { CreateTab } from "./CreateTab";
import { useNewInstance } from "./useNewInstance";
import "./new-instance.css";

const announceCreated = (name: string) => tr(`Instance ${name} je připravená`, `Instance ${name} is ready`);

export function NewInstanceDialog({ onClose }: { onClose: () => void }) {
  const form = useNewInstance();
  const [busy, run] = useAction();

  /** Waits for a new instance, however it is made, and leads the player to it. */
  const add = (make: () => Promise<Instance>, announce: (name: string) => string) =>
    run(async () => {
      const { id, name } = await make();
      await reloadInstances();
      toast(announce(name), "success");
      onClose();
      go({ page: "instance", id });
    });

  const footer = (
    <>
      {busy && (
        <span className="grow small muted">
          {tr("Stahuji mody — může to chvíli trvat…", "Downloading mods — this can take a moment…")}
        </span>
      )}
      <Button variant="ghost" disabled={busy} onClick={onClose}>
        {tr("Zrušit", "Cancel")}
      </Button>
      <Button
        variant="primary"
        icon="plus"
        busy={busy}
        disabled={!form.canCreate}
        onClick={() => add(form.create, announceCreated)}
      >
        {tr("Vytvořit", "Create")}
      </Button>
    </>
  );

  return (
    <Modal wide title={tr("Nová instance", "New instance")} footer={footer} onClose={() => busy || onClose()}>
      <CreateTab form={form} />
    </Modal>
  );
}
