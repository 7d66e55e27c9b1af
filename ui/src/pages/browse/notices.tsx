import { useState } from "react";
import { Button, EmptyState, ErrorNotice } from "../../components";
import { go, reloadInstances, tr, useStore } from "../../runtime";
import { NewInstanceDialog } from "../instances/new/NewInstanceDialog";

export function NoInstance() {
  const error = useStore((state) => state.instancesError);
  const [creating, setCreating] = useState(false);
  if (error !== null) return <ErrorNotice error={error} onRetry={reloadInstances} />;

  function closeDialog() {
    setCreating(false);
    reloadInstances();
  }

  return (
    <EmptyState
      icon="puzzle"
      title={tr("Nejdřív si vytvoř instanci", "Create an instance first")}
      text={tr(
        "Mody se instalují do konkrétní instance, aby seděla verze a loader.",
        "Mods are installed into a specific instance so the version and loader match.",
      )}
    >
      <Button variant="primary" icon="plus" onClick={() => setCreating(true)}>
        {tr("Nová instance", "New instance")}
      </Button>
      {creating && <NewInstanceDialog onClose={closeDialog} />}
    </EmptyState>
  );
}

export function KeyNotice() {
  return (
    <EmptyState
      icon="key"
      title={tr("CurseForge potřebuje API klíč", "CurseForge needs an API key")}
      text={tr(
        "Klíč je zdarma. Vlož ho v Nastavení → Integrace.",
        "The key is free. Add it in Settings → Integrations.",
      )}
    >
      <Button variant="primary" icon="settings" onClick={() => go({ page: "settings", tab: "integrations" })}>
        {tr("Otevřít nastavení", "Open settings")}
      </Button>
    </EmptyState>
  );
}
