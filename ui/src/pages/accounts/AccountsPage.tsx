import { EmptyState, Page, PageHeader } from "../../components";
import { tr, useStore } from "../../runtime";
import { AccountList } from "./AccountList";
import { AddAccountPanel } from "./AddAccountPanel";
import { SkinChanger } from "./SkinChanger";
import { SkinLibrary } from "./SkinLibrary";
import { SkinCard } from "./viewer/SkinCard";
import "./accounts.css";

export function AccountsPage() {
  const account = useStore((state) => state.activeAccount);
  return (
    <Page>
      <PageHeader title={tr("Účty a skiny", "Accounts and skins")} />
      <div className="accounts-columns">
        {account ? (
          <div key={account.id} className="stack">
            <SkinCard account={account} />
            <SkinChanger account={account} />
            <SkinLibrary account={account} />
          </div>
        ) : (
          <div className="card">
            <EmptyState icon="user" title={tr("Žádný účet", "No account")} />
          </div>
        )}
        <div>
          <h2 className="section-title">{tr("Tvoje účty", "Your accounts")}</h2>
          <AccountList />
          <h2 className="section-title">{tr("Přidat účet", "Add account")}</h2>
          <AddAccountPanel />
        </div>
      </div>
    </Page>
  );
}
