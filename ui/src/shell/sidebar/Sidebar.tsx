import { type ReactNode, useEffect, useState } from "react";
import { AccountAvatar, Icon } from "../../components";
import { LogoButton } from "../../extras/LogoButton";
import { cx, fmtBadge, go, t, tr, useStore, useWindowEvent } from "../../runtime";
import { NAV, NAV_SECTIONS, type NavSection } from "../nav";
import { openSearch } from "../search/SearchPalette";
import { MusicNavButton } from "./MusicNavButton";
import { NavButton, NavGroup } from "./NavButton";
import { NotificationBell } from "./NotificationBell";
import { Shortcuts } from "./Shortcuts";
import { useFriendAlerts } from "./useFriendAlerts";
import "./sidebar.css";

const fitsWideSidebar = () => window.innerWidth >= 900;

function useWideSidebar() {
  const [fits, setFits] = useState(fitsWideSidebar);
  useWindowEvent("resize", () => setFits(fitsWideSidebar()));
  return useStore((state) => state.prefs.sidebar === "full") && fits;
}

function Brand() {
  return (
    <div className="brand" data-drag-region>
      <LogoButton />
      <div className="wordmark">
        <b>QUELMAR</b>
        <span>CLIENT</span>
      </div>
    </div>
  );
}

/** A section's pages in the player's order. With children it stays even when all of them are hidden. */
function PageGroup({
  section,
  alerts = 0,
  children,
}: {
  section: NavSection;
  alerts?: number;
  children?: ReactNode;
}) {
  const { navOrder, navHidden } = useStore((state) => state.prefs);
  const current = useStore(({ nav }) => (nav.page === "instance" ? "instances" : nav.page));
  const pages = navOrder.filter((page) => section.pages.includes(page) && !navHidden.includes(page));
  if (pages.length === 0 && !children) return null;
  return (
    <NavGroup heading={section.heading && tr(...section.heading)}>
      {pages.map((page) => (
        <NavButton
          key={page}
          icon={<Icon name={NAV[page].icon} />}
          label={t(NAV[page].label)}
          active={page === current}
          onClick={() => go({ page })}
        >
          {alerts > 0 && <span className="count-badge">{fmtBadge(alerts)}</span>}
        </NavButton>
      ))}
      {children}
    </NavGroup>
  );
}

function SettingsGroup() {
  const { page, tab } = useStore((state) => state.nav);
  return (
    <NavGroup heading={tr("Přizpůsobení", "Personalization")}>
      <NavButton
        icon={<Icon name="palette" />}
        label={tr("Vzhled", "Appearance")}
        active={page === "settings" && tab === "appearance"}
        onClick={() => go({ page: "settings", tab: "appearance" })}
      />
      <NavButton
        icon={<Icon name="settings" />}
        label={t("Nastavení")}
        active={page === "settings" && tab !== "appearance"}
        onClick={() => go({ page: "settings" })}
      />
    </NavGroup>
  );
}

function AccountCard() {
  const account = useStore((state) => state.activeAccount);
  const name = account?.username ?? tr("Přidat účet", "Add account");
  const kinds = { msa: "Microsoft", offline: tr("Offline účet", "Offline account") };
  return (
    <button
      type="button"
      className="account-card"
      title={name}
      aria-label={name}
      onClick={() => go({ page: "accounts" })}
    >
      {account ? (
        <AccountAvatar account={account} size={34} />
      ) : (
        <span className="avatar">
          <Icon name="user" size={18} />
        </span>
      )}
      <span className="account-card-text">
        <b className="ellipsis">{name}</b>
        <span className="ellipsis">{account ? kinds[account.kind] : tr("Nepřihlášen", "Signed out")}</span>
      </span>
    </button>
  );
}

export function Sidebar() {
  const wide = useWideSidebar();
  const friendAlerts = useFriendAlerts();
  // The narrow bar is taller than a small window: the current page stays in view when the bar changes.
  useEffect(() => {
    if (!wide) document.querySelector(".sidebar .navbtn.active")?.scrollIntoView({ block: "nearest" });
  }, [wide]);
  return (
    <div className="sidebar-slot">
      <aside className={cx("sidebar", wide ? "wide" : "narrow")}>
        <Brand />
        <nav>
          <NavButton
            icon={<Icon name="search" />}
            label={tr("Hledat", "Search")}
            tip={tr("Hledat (Ctrl K)", "Search (Ctrl K)")}
            onClick={openSearch}
          >
            <kbd>Ctrl K</kbd>
          </NavButton>
          <PageGroup section={NAV_SECTIONS.start} />
          <PageGroup section={NAV_SECTIONS.play} />
          <PageGroup section={NAV_SECTIONS.create} />
          <PageGroup section={NAV_SECTIONS.community} alerts={friendAlerts}>
            <MusicNavButton />
          </PageGroup>
          <SettingsGroup />
          <Shortcuts />
        </nav>
        <div className="sidebar-foot">
          <AccountCard />
          <NotificationBell />
        </div>
      </aside>
    </div>
  );
}
