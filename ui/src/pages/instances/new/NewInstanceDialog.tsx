import { useState } from "react";
import { Button, Modal, Tabs } from "../../../components";
import type { Instance } from "../../../host";
import { go, reloadInstances, toast, tr, useAction } from "../../../runtime";
import { CreateTab } from "./CreateTab";
import { ImportTab } from "./ImportTab";
import { useNewInstance } from "./useNewInstance";
import "./new-instance.css";

const announceCreated = (name: string) => tr(`Instance ${name} je připravená`, `Instance ${name} is ready`);
const announceImported = (name: string) => `${tr("Importováno", "Imported")}: ${name}`;

export function NewInstanceDialog({ onClose }: { onClose: () => void }) {
  const form = useNewInstance();
  const [tab, setTab] = useState("new");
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
    <Modal
      wide
      title={tr("Nová instance", "New instance")}
      footer={tab === "new" && footer}
      onClose={() => busy || onClose()}
    >
      <Tabs
        value={tab}
        onChange={setTab}
        options={[
          { value: "new", label: tr("Vytvořit novou", "Create new"), disabled: busy },
          { value: "import", label: tr("Importovat", "Import"), disabled: busy },
        ]}
      />
      {tab === "new" ? (
        <CreateTab form={form} />
      ) : (
        <ImportTab busy={busy} onImport={(make) => add(make, announceImported)} />
      )}
    </Modal>
  );
}
