import { AccountAvatar, Button, ErrorNotice, IconButton } from "../../components";
import { type AccountInfo, api } from "../../host";
import { conceal, reloadAccounts, toastError, tr, useStore } from "../../runtime";

export function AccountList() {
  const accounts = useStore((state) => state.accounts);
  const error = useStore((state) => state.accountsError);
  if (error) return <ErrorNotice error={error} onRetry={reloadAccounts} />;
  if (accounts.length === 0) return <p className="muted">{tr("Zatím žádný účet.", "No accounts yet.")}</p>;
  return (
    <div className="list">
      {accounts.map((account) => (
        <AccountRow key={account.id} account={account} />
      ))}
    </div>
  );
}

function describe({ kind, uuid }: AccountInfo): string {
  if (kind !== "msa") return tr("Offline účet", "Offline account");
  return tr("Microsoft účet", "Microsoft account") + conceal(` · ${uuid.slice(0, 8)}…`, "");
}

function AccountRow({ account }: { account: AccountInfo }) {
  const change = (command: Promise<void>) => command.then(reloadAccounts, toastError);
  return (
    <div className="row">
      <AccountAvatar account={account} size={34} />
      <div className="grow">
        <div className="ellipsis">
          <b>{account.username}</b>
        </div>
        <div className="muted small ellipsis">{describe(account)}</div>
      </div>
      {account.active ? (
        <span className="badge green">{tr("Aktivní", "Active")}</span>
      ) : (
        <Button small onClick={() => change(api.setActiveAccount(account.id))}>
          {tr("Použít", "Use")}
        </Button>
      )}
      <IconButton
        small
        variant="ghost"
        icon="logout"
        label={tr("Odebrat", "Remove")}
        onClick={() => change(api.removeAccount(account.id))}
      />
    </div>
  );
}
