import { Page, PageHeader } from "../../components";
import { tr } from "../../runtime";

export function SettingsPage({ section }: { section?: string }) {
  return (
    <Page data-section={section}>
      <PageHeader title={tr("Nastavení", "Settings")} />
    </Page>
  );
}
