import type { ReactNode } from "react";
import { AccountsPage } from "../pages/accounts/AccountsPage";
import { BrowsePage } from "../pages/browse/BrowsePage";
import { ClipsPage } from "../pages/clips/ClipsPage";
import { FriendsPage } from "../pages/friends/FriendsPage";
import { HomePage } from "../pages/home/HomePage";
import { InstancePage } from "../pages/instance/InstancePage";
import { InstancesPage } from "../pages/instances/InstancesPage";
import { RecordingPage } from "../pages/recording/RecordingPage";
import { ServersPage } from "../pages/servers/ServersPage";
import { SettingsPage } from "../pages/settings/SettingsPage";
import type { NavEntry, PageId } from "../runtime";

/** What the page area shows for a navigation entry. */
export const PAGES: Record<PageId, (nav: NavEntry) => ReactNode> = {
  home: () => <HomePage />,
  accounts: () => <AccountsPage />,
  clips: () => <ClipsPage />,
  browse: (nav) => <BrowsePage instanceId={nav.id} initialKind={nav.tab} initialQuery={nav.q} />,
  instance: (nav) => <InstancePage id={nav.id ?? ""} initialTab={nav.tab} />,
  instances: () => <InstancesPage />,
  recording: () => <RecordingPage />,
  servers: () => <ServersPage />,
  friends: () => <FriendsPage />,
  settings: (nav) => <SettingsPage section={nav.tab} request={nav} />,
};
