import { useState } from "react";
import { Button, Field, Modal, SelectBox, TextInput } from "../../../components";
import { api, type Instance, social } from "../../../host";
import { conceal, errText, isStreamerMode, toast, tr, useAction, useStore } from "../../../runtime";
import type { SendDialogProps } from "./sendDialogs";

export function InviteDialog({ to, onClose }: SendDialogProps) {
  const instances = useStore((state) => state.instances);
  const usualServer = useStore((state) => state.installation?.gameServer ?? "");
  const [server, setServer] = useState(usualServer);
  const [chosenId, setChosenId] = useState("");
  const [withMods, setWithMods] = useState(true);
  const [note, setNote] = useState("");
  const [busy, run] = useAction();
  const chosen = instances.find(({ id }) => id === chosenId) ?? instances.at(0);

  async function send({ id, name, mcVersion, loader }: Instance) {
    let unshared: unknown = null;
    // A friend who has the instance needs no code, so the invite goes out without one too.
    const code = withMods
      ? await api.shareCode(id).catch((error: unknown) => {
          unshared = error;
          return "";
        })
      : "";
    await social.send(to, "invite", note.trim(), {
      server: server.trim(),
      instance: name,
      mc: mcVersion,
      loader,
      code,
    });
    if (unshared !== null) {
      const reason = errText(unshared);
      toast(
        tr(
          `Mody se nepodařilo přiložit, pozvánka odešla bez nich: ${reason}`,
          `Couldn't attach the mods, so the invite went without them: ${reason}`,
        ),
        "error",
      );
    }
    onClose();
  }

  const footer = (
    <Button
      variant="primary"
      busy={busy}
      disabled={!chosen || !server.trim()}
      onClick={() => chosen && run(() => send(chosen))}
    >
      {tr("Poslat pozvánku", "Send invite")}
    </Button>
  );
  return (
    <Modal title={tr("Pozvat do hry", "Invite to play")} footer={footer} onClose={onClose}>
      <div className="stack">
        <Field label="Server">
          <TextInput
            type={isStreamerMode() ? "password" : "text"}
            placeholder={conceal(usualServer)}
            value={server}
            onChange={setServer}
          />
        </Field>
        <Field label="Instance">
          <SelectBox value={chosen?.id ?? ""} onChange={(event) => setChosenId(event.target.value)}>
            {instances.map(({ id, name, loader, mcVersion }) => (
              <option key={id} value={id}>{`${name} · ${loader} ${mcVersion}`}</option>
            ))}
          </SelectBox>
        </Field>
        <label className="check">
          <input type="checkbox" checked={withMods} onChange={(event) => setWithMods(event.target.checked)} />
          {tr(
            "Přiložit mody (když přítel instanci nemá, nainstaluje se sama)",
            "Attach the mods (if your friend lacks the instance, it installs itself)",
          )}
        </label>
        <Field label={tr("Zpráva (nepovinné)", "Message (optional)")}>
          <TextInput
            maxLength={200}
            placeholder={tr("Pojď na Quelmar SMP!", "Join me on Quelmar SMP!")}
            value={note}
            onChange={setNote}
          />
        </Field>
      </div>
    </Modal>
  );
}
