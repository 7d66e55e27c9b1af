import { useState } from "react";
import { Button, ErrorNotice, IconButton, TextPrompt } from "../../components";
import { type AccountInfo, api, fileUrl, type LibrarySkin } from "../../host";
import { cssUrl, reloadAccounts, toast, tr, useAction, useAsync } from "../../runtime";
import { pickSkinFile, variantOf } from "./skins";

function useSkinLibrary(account: AccountInfo) {
  const skins = useAsync(api.skinlibList, []);
  const [busy, run] = useAction();
  const act = (work: () => Promise<unknown>) => run(work).then(skins.reload);
  const confirmAdded = () => toast(tr("Přidáno do knihovny", "Added to the library"), "success");

  return {
    skins,
    busy,
    saveCurrent: () =>
      act(async () => {
        await api.skinlibAddCurrent(account.id, tr("Můj skin", "My skin"));
        toast(tr("Aktuální skin uložen", "Current skin saved"), "success");
      }),
    addFile: () =>
      act(async () => {
        const path = await pickSkinFile();
        if (path) await api.skinlibAddFile(path, "", variantOf(account)).then(confirmAdded);
      }),
    addPlayer: async (player: string) => {
      if (player) await api.skinlibAddPlayer(player, "").then(confirmAdded).then(skins.reload);
    },
    apply: ({ id, name }: LibrarySkin) =>
      act(async () => {
        await api.skinlibApply(account.id, id);
        await reloadAccounts();
        toast(tr(`Skin „${name}" nasazen`, `Skin "${name}" applied`), "success");
      }),
    rename: async (skin: LibrarySkin, name: string) => {
      if (name && name !== skin.name) await api.skinlibRename(skin.id, name).then(skins.reload);
    },
    remove: ({ id }: LibrarySkin) => act(() => api.skinlibRemove(id)),
  };
}

type Library = ReturnType<typeof useSkinLibrary>;

export function SkinLibrary({ account }: { account: AccountInfo }) {
  const library = useSkinLibrary(account);
  const [askingPlayer, setAskingPlayer] = useState(false);
  const { data: skins, error, reload } = library.skins;
  return (
    <fieldset className="card pad stack tight accounts-card" disabled={library.busy}>
      <h2>{tr("Knihovna skinů", "Skin library")}</h2>
      <div className="inline wrap">
        <Button
          small
          title={tr("Uložit skin tohoto účtu do knihovny", "Save this account's skin to the library")}
          onClick={library.saveCurrent}
        >
          {tr("Uložit aktuální", "Save current")}
        </Button>
        <Button small onClick={library.addFile}>
          {tr("Z PC", "From file")}
        </Button>
        <Button small onClick={() => setAskingPlayer(true)}>
          {tr("Podle jména", "From a name")}
        </Button>
      </div>
      <ErrorNotice error={error} onRetry={reload} />
      {skins?.length === 0 ? (
        <p className="muted small">
          {tr(
            "Zatím prázdné. Ulož si sem skiny a přepínej mezi nimi jedním klikem.",
            "Empty for now. Save skins here and switch between them in one click.",
          )}
        </p>
      ) : (
        <div className="accounts-skins">
          {skins?.map((skin) => (
            <SkinTile key={skin.id} skin={skin} library={library} />
          ))}
        </div>
      )}
      {askingPlayer && (
        <TextPrompt
          question={tr("Jméno hráče, jehož skin chceš uložit:", "Player whose skin to save:")}
          confirmLabel={tr("Uložit", "Save")}
          onAnswer={library.addPlayer}
          onClose={() => setAskingPlayer(false)}
        />
      )}
    </fieldset>
  );
}

function SkinTile({ skin, library }: { skin: LibrarySkin; library: Library }) {
  const [renaming, setRenaming] = useState(false);
  const applyLabel = tr("Nasadit tenhle skin", "Apply this skin");
  return (
    <div className="accounts-skin">
      <button
        type="button"
        className="accounts-skin-face"
        style={{ backgroundImage: cssUrl(fileUrl(skin.file)) }}
        title={applyLabel}
        aria-label={applyLabel}
        onClick={() => library.apply(skin)}
      />
      <button
        type="button"
        className="accounts-skin-name small ellipsis"
        title={tr("Přejmenovat", "Rename")}
        onClick={() => setRenaming(true)}
      >
        {skin.name}
      </button>
      <IconButton
        small
        className="accounts-skin-delete"
        icon="trash"
        iconSize={12}
        label={tr("Smazat", "Delete")}
        onClick={() => library.remove(skin)}
      />
      {renaming && (
        <TextPrompt
          question={tr("Nový název:", "New name:")}
          initial={skin.name}
          confirmLabel={tr("Přejmenovat", "Rename")}
          onAnswer={(name) => library.rename(skin, name)}
          onClose={() => setRenaming(false)}
        />
      )}
    </div>
  );
}
