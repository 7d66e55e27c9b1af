import { Button, Field, TextInput } from "../../../components";
import { api, type Instance } from "../../../host";
import { reloadInstances, toast, tr, useAction } from "../../../runtime";
import { IconField } from "../../instances/fields";
import { DeleteButton, DuplicateButton } from "./actions";
import { GameCard } from "./GameCard";
import { SharingCard } from "./SharingCard";
import { type DraftProps, useDraft } from "./useDraft";
import { VersionCard } from "./VersionCard";
import "./instance-settings.css";

function IdentityCard({ draft, edit }: DraftProps) {
  return (
    <div className="card pad stack">
      <div className="field-pair">
        <Field label={tr("Název", "Name")}>
          <TextInput value={draft.name} onChange={(name) => edit({ name })} />
        </Field>
        <Field label={tr("Složka (skupina)", "Folder (group)")}>
          <TextInput
            placeholder={tr("např. Natáčení", "e.g. Recording")}
            value={draft.group}
            onChange={(group) => edit({ group })}
          />
        </Field>
      </div>
      <IconField
        icon={draft.icon}
        template={draft.template}
        instanceId={draft.id}
        size={56}
        action={tr("Změnit ikonu", "Change icon")}
        hint={tr(
          "Minecraft ikony, barva, vlastní obrázek nebo screenshot",
          "Minecraft icons, colour, your own picture or a screenshot",
        )}
        onChange={(icon) => edit({ icon })}
      />
    </div>
  );
}

function JavaCard({ draft, edit }: DraftProps) {
  return (
    <div className="card pad stack">
      <h3>Java</h3>
      <Field
        label={tr(
          "Vlastní cesta k Javě (nech prázdné = launcher stáhne správnou Javu sám)",
          "Custom Java path (leave empty = the launcher downloads the right Java itself)",
        )}
      >
        <TextInput
          className="mono small"
          value={draft.javaPath}
          onChange={(javaPath) => edit({ javaPath })}
        />
      </Field>
      <Field label={tr("Extra JVM argumenty", "Extra JVM arguments")}>
        <TextInput
          className="mono small"
          placeholder="-Dnecojineho=true"
          value={draft.jvmArgs}
          onChange={(jvmArgs) => edit({ jvmArgs })}
        />
      </Field>
    </div>
  );
}

interface InstanceSettingsTabProps {
  instance: Instance;
  onSaved: (instance: Instance) => void;
}

export function InstanceSettingsTab({ instance, onSaved }: InstanceSettingsTabProps) {
  const { draft, edit, isDirty, discard, settle } = useDraft(instance);
  const [saving, run] = useAction();

  async function save() {
    onSaved(await api.updateInstance(draft));
    settle();
    toast(tr("Uloženo", "Saved"), "success");
    await reloadInstances();
  }

  return (
    <div className="stack instance-settings">
      <IdentityCard draft={draft} edit={edit} />
      <GameCard draft={draft} edit={edit} />
      <VersionCard saved={instance} draft={draft} edit={edit} />
      <JavaCard draft={draft} edit={edit} />
      <SharingCard instance={instance} />
      <div className="inline wrap">
        <DuplicateButton instance={instance} />
        <DeleteButton instance={instance} />
        {isDirty && (
          <div className="inline instance-save">
            <Button variant="ghost" onClick={discard}>
              {tr("Zrušit", "Cancel")}
            </Button>
            <Button variant="primary" icon="check" busy={saving} onClick={() => run(save)}>
              {tr("Uložit", "Save")}
            </Button>
          </div>
        )}
      </div>
    </div>
  );
}
