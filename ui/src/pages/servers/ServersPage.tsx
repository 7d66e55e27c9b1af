import { useState } from "react";
import { Button, EmptyState, ErrorNotice, IconButton, Page, PageHeader } from "../../components";
import { api, type Server } from "../../host";
import { toastError, tr, useAsync } from "../../runtime";
import { ServerCard } from "./ServerCard";
import { ServerDialog } from "./ServerDialog";
import "./servers.css";

const NEW_SERVER: Server = { id: "", name: "", address: "", instance: "", pinned: true };

export function ServersPage() {
  const { data: servers, error, reload } = useAsync(api.listServers, []);
  const [editing, setEditing] = useState<Server | null>(null);

  const addButton = (
    <Button variant="primary" icon="plus" onClick={() => setEditing(NEW_SERVER)}>
      {tr("Přidat server", "Add server")}
    </Button>
  );

  return (
    <Page>
      <PageHeader
        title={tr("Servery", "Servers")}
        subtitle={tr(
          "Připojení jedním klikem s vybranou instancí",
          "One-click join with the chosen instance",
        )}
      >
        <div className="inline">
          <IconButton icon="refresh" label={tr("Obnovit", "Refresh")} onClick={reload} />
          {addButton}
        </div>
      </PageHeader>
      <ErrorNotice error={error} onRetry={reload} />
      {servers?.length === 0 && (
        <EmptyState
          icon="server"
          title={tr("Žádné servery", "No servers")}
          text={tr(
            "Přidej si oblíbené servery — uvidíš počet hráčů a připojíš se jedním klikem.",
            "Add your favourite servers — see the player count and join with one click.",
          )}
        >
          {addButton}
        </EmptyState>
      )}
      <div className="card-grid rise server-grid">
        {servers?.map((server) => (
          <ServerCard
            key={server.id}
            server={server}
            onEdit={() => setEditing(server)}
            onRemove={() => api.removeServer(server.id).then(reload, toastError)}
          />
        ))}
      </div>
      {editing && <ServerDialog server={editing} onSaved={reload} onClose={() => setEditing(null)} />}
    </Page>
  );
}
