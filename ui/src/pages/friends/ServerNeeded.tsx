import type { ReactNode } from "react";
import { EmptyState, type IconName } from "../../components";
import { tr, useStore } from "../../runtime";

/** Shows its children only in an installation that has a social server, and otherwise says so. */
export function ServerNeeded({ icon, children }: { icon: IconName; children: ReactNode }) {
  const hasServer = useStore((state) => state.installation?.apiUrl !== "");
  if (hasServer) return children;
  return (
    <EmptyState
      icon={icon}
      title={tr("Tohle potřebuje server Quelmar", "This needs a Quelmar server")}
      text={tr(
        "Tahle instalace žádný nemá. Jeho adresa patří do klíče apiUrl v souboru installation.json.",
        "This installation has none. Its address goes into the key apiUrl of installation.json.",
      )}
    />
  );
}
