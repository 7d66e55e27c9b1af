import { useState } from "react";
import { Button, Callout, EmptyState, Icon, IconButton, TextInput } from "../../components";
import { api, type ContentEntry, type Instance } from "../../host";
import { reloadInstances, toast, tr, trCount, useAction } from "../../runtime";
import { baseName, useReadAfterWork } from "./content/useContent";
import { Row, Rows } from "./rows";

/** The mods of a profile that are installed: what applying it switches on. */
function installedCount(profile: string[], content: ContentEntry[]) {
  const named = new Set(profile.map(baseName));
  const mods = content.filter(({ kind, file }) => kind === "mod" && named.has(baseName(file)));
  return new Set(mods.map(({ file }) => baseName(file))).size;
}

interface ProfilesTabProps {
  instance: Instance;
  /** Takes the instance as it was read with the mods. */
  onSaved: (instance: Instance) => void;
}

/**
 * The mods, and the profiles read with them: an update, a repair or its undo renames the files that the
 * profiles name, and the counts compare the two.
 */
function useModsAndProfiles(id: string, onRead: (instance: Instance) => void) {
  return useReadAfterWork(id, async () => {
    const [content, instance] = await Promise.all([api.listContent(id), api.getInstance(id)]);
    onRead(instance);
    return content;
  });
}

export function ProfilesTab({ instance, onSaved }: ProfilesTabProps) {
  const { id } = instance;
  const [newName, setNewName] = useState("");
  const [busy, run] = useAction();
  const { data: content } = useModsAndProfiles(id, onSaved);

  const perform = (work: () => Promise<unknown>, success: string) =>
    run(async () => {
      await work();
      toast(success, "success");
      await reloadInstances();
    });

  function saveNew() {
    const name = newName.trim();
    if (!name || busy) return;
    const save = () => api.saveModProfile(id, name).then(() => setNewName(""));
    perform(save, tr(`Profil ${name} uložen`, `Profile ${name} saved`));
  }
  const apply = (name: string) =>
    perform(() => api.applyModProfile(id, name), tr(`Přepnuto na ${name}`, `Switched to ${name}`));
  const overwrite = (name: string) =>
    perform(() => api.saveModProfile(id, name), tr(`Profil ${name} přepsán`, `Profile ${name} overwritten`));
  const remove = (name: string) => perform(() => api.deleteModProfile(id, name), tr("Smazáno", "Deleted"));

  const empty = (
    <EmptyState
      icon="layers"
      title={tr("Žádné profily", "No profiles")}
      text={tr(
        "Zapni mody, které chceš, a ulož je jako profil.",
        "Enable the mods you want and save them as a profile.",
      )}
    />
  );

  return (
    <div className="stack">
      <Callout icon="layers">
        {tr(
          "Profil = uložená sada zapnutých modů. Například „Natáčení“ (Flashback, Iris, Distant Horizons) a „Hraní“ (jen FPS mody). Přepneš jedním klikem, nic se nemaže.",
          "A profile is a saved set of enabled mods. For example “Recording” (Flashback, Iris, Distant Horizons) and “Playing” (FPS mods only). Switch with one click, nothing gets deleted.",
        )}
      </Callout>
      <div className="inline wrap instance-tools">
        <TextInput
          placeholder={tr("Název profilu (např. Natáčení)", "Profile name (e.g. Recording)")}
          value={newName}
          onChange={setNewName}
          onEnter={saveNew}
        />
        <Button variant="primary" icon="plus" disabled={!newName.trim() || busy} onClick={saveNew}>
          {tr("Uložit aktuální mody jako profil", "Save current mods as a profile")}
        </Button>
      </div>
      <Rows empty={empty}>
        {Object.entries(instance.modProfiles).map(([name, mods]) => (
          <Row
            key={name}
            lead={<Icon name="layers" className="muted" />}
            title={name}
            detail={
              // Until the mods are read, a space that keeps the row's height.
              content
                ? trCount(
                    installedCount(mods, content),
                    ["{n} zapnutý mod", "{n} zapnuté mody", "{n} zapnutých modů"],
                    ["{n} enabled mod", "{n} enabled mods"],
                  )
                : "\u00a0"
            }
          >
            {name === instance.modProfile ? (
              <span className="badge green">{tr("Aktivní", "Active")}</span>
            ) : (
              <Button small onClick={() => apply(name)}>
                {tr("Přepnout", "Switch")}
              </Button>
            )}
            <IconButton
              small
              variant="ghost"
              icon="refresh"
              label={tr("Přepsat aktuálním stavem", "Overwrite with current state")}
              onClick={() => overwrite(name)}
            />
            <IconButton
              small
              variant="ghost"
              icon="trash"
              label={tr("Smazat", "Delete")}
              onClick={() => remove(name)}
            />
          </Row>
        ))}
      </Rows>
    </div>
  );
}
