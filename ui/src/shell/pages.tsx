import type { ReactNode } from "react";
import { AccountsPage } from "../pages/accounts/AccountsPage";
import { SettingsPage } from "../pages/settings/SettingsPage";
import type { NavEntry, PageId } from "../runtime";

/** What the page area shows for a navigation entry. */
export const PAGES: Partial<Record<PageId, (nav: NavEntry) => ReactNode>> = {
  accounts: () => <AccountsPage />,
  settings: (nav) => <SettingsPage section={nav.tab} />,
};
