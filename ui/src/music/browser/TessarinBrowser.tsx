import { type ComponentType, useState } from "react";
import { Icon, type IconName } from "../../components";
import { type Bilingual, tr } from "../../runtime";
import { useTessarin } from "../tessarin";
import { Lyrics } from "./Lyrics";
import { Playlists, Queue, Search } from "./lists";
import { Note } from "./parts";
import "./browser.css";

interface Tab {
  scope: string;
  icon: IconName;
  label: Bilingual;
  Content: ComponentType;
  /** Keeps what it has fetched while another tab is open. */
  kept?: boolean;
}

const TABS: Tab[] = [
  { scope: "queue:read", icon: "list", label: ["Fronta", "Queue"], Content: Queue },
  { scope: "search", icon: "search", label: ["Hledat", "Search"], Content: Search },
  {
    scope: "library:read",
    icon: "layers",
    label: ["Playlisty", "Playlists"],
    Content: Playlists,
    kept: true,
  },
  { scope: "lyrics:read", icon: "music", label: ["Text", "Lyrics"], Content: Lyrics },
];

/** As much of Tessarin's music as the player has allowed the launcher to see. */
export function TessarinBrowser() {
  const granted = useTessarin((state) => state.status?.grantedScopes);
  const [visited, setVisited] = useState<string[]>([]);
  const tabs = TABS.filter(({ scope }) => granted?.includes(scope));
  const open = tabs.find(({ scope }) => scope === visited.at(-1)) ?? tabs.at(0);

  if (!open) {
    return (
      <Note>
        {tr(
          "Tessarin povolil jen přehrávání. Frontu, hledání a texty povolíš po odpojení a novém připojení.",
          "Tessarin only allowed playback. Disconnect and connect again to allow queue, search and lyrics.",
        )}
      </Note>
    );
  }
  return (
    <>
      <div className="music-browser-tabs" role="tablist">
        {tabs.map(({ scope, icon, label }) => (
          <button
            key={scope}
            type="button"
            role="tab"
            className="music-tab"
            aria-selected={scope === open.scope}
            onClick={() => setVisited([...visited, open.scope, scope])}
          >
            <Icon name={icon} size={13} />
            {tr(...label)}
          </button>
        ))}
      </div>
      {tabs.map((tab) => (
        <div key={tab.scope} className="music-browser" role="tabpanel" hidden={tab !== open}>
          {(tab === open || (tab.kept && visited.includes(tab.scope))) && <tab.Content />}
        </div>
      ))}
    </>
  );
}
