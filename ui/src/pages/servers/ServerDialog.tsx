import { useState } from "react";
import { Button, Field, Modal, SelectBox, TextInput } from "../../components";
import { api, type Server } from "../../host";
import { fmtGame, isStreamerMode, tr, useAction, useStore } from "../../runtime";

interface ServerDialogProps {
  /** Without an id for a new server. */
  server: Server;
  onSaved: () => void;
  onClose: () => void;
}

export function ServerDialog({ server, onSaved, onClose }: ServerDialogProps) {
  const instances = useStore((state) => state.instances);
  const [draft, setDraft] = useState(() => {
    const instance = instances.find(({ id }) => id === server.instance) ?? instances[0];
    return { ...server, instance: instance?.id ?? "" };
  });
  const [busy, run] = useAction();
  const edit = (change: Partial<Server>) => setDraft({ ...draft, ...change });
  const canSave = !busy && draft.address.trim() !== "";

  function save() {
    if (canSave) run(() => api.saveServer(draft).then(onSaved).then(onClose));
  }

  const footer = (
    <>
      <Button variant="ghost" onClick={onClose}>
        {tr("Zrušit", "Cancel")}
      </Button>
      <Button variant="primary" disabled={!canSave} onClick={save}>
        {tr("Uložit", "Save")}
      </Button>
    </>
  );

  return (
    <Modal
      title={server.id ? tr("Upravit server", "Edit server") : tr("Přidat server", "Add server")}
      footer={footer}
      onClose={onClose}
    >
      <div className="stack">
        <Field label={tr("Název", "Name")}>
          <TextInput
            placeholder={tr("Můj server", "My server")}
            value={draft.name}
            onChange={(name) => edit({ name })}
            onEnter={save}
          />
        </Field>
        <Field label={tr("Adresa", "Address")}>
          <TextInput
            className="mono"
            type={isStreamerMode() ? "password" : "text"}
            placeholder="play.example.com"
            value={draft.address}
            onChange={(address) => edit({ address })}
            onEnter={save}
          />
        </Field>
        <Field label={tr("Spouštět s instancí", "Launch with instance")}>
          <SelectBox value={draft.instance} onChange={(event) => edit({ instance: event.target.value })}>
            {instances.map(({ id, name, loader, mcVersion }) => (
              <option key={id} value={id}>
                {name} — {fmtGame(loader, mcVersion)}
              </option>
            ))}
          </SelectBox>
        </Field>
        <label className="check">
          <input
            type="checkbox"
            checked={draft.pinned}
            onChange={(event) => edit({ pinned: event.target.checked })}
          />
          {tr("Připnout na hlavní stránku", "Pin to the home page")}
        </label>
      </div>
    </Modal>
  );
}
