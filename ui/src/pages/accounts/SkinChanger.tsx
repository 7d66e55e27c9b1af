import { useState } from "react";
import { Button, Chip } from "../../components";
import { type AccountInfo, api } from "../../host";
import { reloadAccounts, toast, tr, useAction } from "../../runtime";
import { isLongEnough, PlayerNameInput } from "./PlayerNameInput";
import { pickSkinFile, variantOf } from "./skins";

export function SkinChanger({ account }: { account: AccountInfo }) {
  const [variant, setVariant] = useState(variantOf(account));
  const [player, setPlayer] = useState("");
  const [busy, run] = useAction();
  const canCopy = isLongEnough(player) && !busy;

  async function change(command: Promise<void>, success: string) {
    await command;
    await reloadAccounts();
    toast(success, "success");
  }

  async function upload() {
    const path = await pickSkinFile();
    if (path) await change(api.uploadSkin(account.id, path, variant), tr("Skin změněn", "Skin changed"));
  }

  async function copyFromPlayer() {
    const success = tr(`Máš skin hráče ${player}`, `You now wear ${player}'s skin`);
    await change(api.skinFromPlayer(account.id, player), success);
    setPlayer("");
  }

  const reset = () =>
    change(api.resetSkin(account.id), tr("Skin vrácen na výchozí", "Skin reset to default"));

  return (
    <fieldset className="card pad stack tight accounts-card" disabled={busy}>
      <h2>{tr("Změnit skin", "Change skin")}</h2>
      {account.kind !== "msa" && (
        <p className="muted small">
          {tr(
            "Skin offline účtu uvidíš ty a ostatní hráči s Quelmar Clientem (když jsi přihlášený do přátel). Ostatní klienti ukazují výchozí skin.",
            "Your offline skin is shown to you and other Quelmar Client players (while you're signed in to friends). Other clients show the default skin.",
          )}
        </p>
      )}
      <div className="inline wrap">
        <Chip small on={variant === "classic"} onClick={() => setVariant("classic")}>
          {tr("Klasický (Steve)", "Classic (Steve)")}
        </Chip>
        <Chip small on={variant === "slim"} onClick={() => setVariant("slim")}>
          Slim (Alex)
        </Chip>
      </div>
      <Button icon="upload" onClick={() => run(upload)}>
        {tr("Nahrát .png skin", "Upload .png skin")}
      </Button>
      <div className="inline">
        <PlayerNameInput
          placeholder={tr("Skin podle jména hráče", "Skin from a player name")}
          value={player}
          onChange={setPlayer}
          onEnter={() => canCopy && run(copyFromPlayer)}
        />
        <Button disabled={!canCopy} onClick={() => run(copyFromPlayer)}>
          {tr("Použít", "Use")}
        </Button>
      </div>
      {account.skinUrl && (
        <Button small variant="ghost" onClick={() => run(reset)}>
          {tr("Vrátit výchozí skin", "Reset to the default skin")}
        </Button>
      )}
    </fieldset>
  );
}
