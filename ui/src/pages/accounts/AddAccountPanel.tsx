import { useState } from "react";
import { Button, ErrorNotice, Spinner } from "../../components";
import { api, type DeviceCode, opener } from "../../host";
import { errText, reloadAccounts, toast, toastError, tr, useAction } from "../../runtime";
import { isLongEnough, PlayerNameInput } from "./PlayerNameInput";
import "./add-account.css";

const openSignInPage = (code: DeviceCode) => opener.openUrl(code.verificationUri).catch(toastError);

function useAddAccount() {
  const [code, setCode] = useState<DeviceCode | null>(null);
  const [error, setError] = useState<string | null>(null);
  const [busy, run] = useAction((failure) => setError(errText(failure)));

  function attempt(work: () => Promise<unknown>) {
    setError(null);
    return run(work);
  }

  async function signIn() {
    const started = await api.msLoginStart();
    setCode(started);
    try {
      // The code is on the screen too, so a refused clipboard does no harm.
      navigator.clipboard?.writeText(started.userCode).catch(() => {});
      openSignInPage(started);
      const { username } = await api.msLoginPoll(started.deviceCode, started.interval);
      await reloadAccounts();
      toast(`${tr("Přihlášen jako", "Signed in as")} ${username}`, "success");
    } finally {
      setCode(null);
    }
  }

  return { code, error, busy, attempt, signIn };
}

export function AddAccountPanel() {
  const { code, error, busy, attempt, signIn } = useAddAccount();
  return (
    <div className="stack tight">
      {code ? (
        <DeviceCodeCard code={code} />
      ) : (
        <>
          <Button
            variant="primary"
            className="add-account-microsoft"
            disabled={busy}
            onClick={() => attempt(signIn)}
          >
            <MicrosoftMark />
            {tr("Přihlásit přes Microsoft", "Sign in with Microsoft")}
          </Button>
          <OfflineForm busy={busy} attempt={attempt} />
        </>
      )}
      <ErrorNotice error={error} />
    </div>
  );
}

function MicrosoftMark() {
  return (
    <svg width="18" height="18" viewBox="0 0 18 18" fill="currentColor" aria-hidden="true">
      <path d="M0 0h8.4v8.4H0zM9.6 0H18v8.4H9.6zM0 9.6h8.4V18H0zM9.6 9.6H18V18H9.6z" />
    </svg>
  );
}

function DeviceCodeCard({ code }: { code: DeviceCode }) {
  return (
    <div className="card pad stack">
      <p>
        {tr(
          "1. V prohlížeči se otevřela stránka Microsoftu. 2. Vlož tento kód (už je ve schránce):",
          "1. A Microsoft page opened in your browser. 2. Enter this code (it's already in your clipboard):",
        )}
      </p>
      <div className="add-account-code selectable">{code.userCode}</div>
      <div className="inline wrap">
        <span className="inline add-account-waiting muted small">
          <Spinner />
          {tr("Čekám na přihlášení v prohlížeči…", "Waiting for you to sign in in the browser…")}
        </span>
        <Button small onClick={() => openSignInPage(code)}>
          {tr("Otevřít znovu", "Open again")}
        </Button>
        <Button small variant="ghost" onClick={() => api.msLoginCancel().catch(toastError)}>
          {tr("Zrušit", "Cancel")}
        </Button>
      </div>
    </div>
  );
}

function OfflineForm({ busy, attempt }: Pick<ReturnType<typeof useAddAccount>, "busy" | "attempt">) {
  const [open, setOpen] = useState(false);
  const [name, setName] = useState("");
  const canAdd = isLongEnough(name) && !busy;

  async function add() {
    await api.addOffline(name);
    await reloadAccounts();
    toast(tr(`Offline účet ${name} přidán`, `Offline account ${name} added`), "success");
    setName("");
    setOpen(false);
  }

  if (!open) {
    return (
      <Button variant="ghost" className="add-account-offline" disabled={busy} onClick={() => setOpen(true)}>
        {tr("Nemáš koupený Minecraft? Přidat offline účet", "Don't own Minecraft? Add an offline account")}
      </Button>
    );
  }
  return (
    <div className="card pad stack tight">
      <b>{tr("Offline účet", "Offline account")}</b>
      <p className="muted small">
        {tr(
          "Bez koupeného Minecraftu: singleplayer, LAN, sdílené světy a servery bez ověření. Přátelé a chat fungují s heslem k Quelmar účtu.",
          "Without owning Minecraft: singleplayer, LAN, shared worlds and servers without authentication. Friends and chat work with a Quelmar account password.",
        )}
      </p>
      <div className="inline wrap add-account-name">
        <PlayerNameInput
          autoFocus
          placeholder={tr("Herní jméno (3–16 znaků)", "Player name (3–16 characters)")}
          value={name}
          onChange={setName}
          onEnter={() => canAdd && attempt(add)}
        />
        <Button variant="primary" disabled={!canAdd} onClick={() => attempt(add)}>
          {tr("Přidat", "Add")}
        </Button>
        <Button variant="ghost" disabled={busy} onClick={() => setOpen(false)}>
          {tr("Zpět", "Back")}
        </Button>
      </div>
    </div>
  );
}
