import { type ReactNode, useRef, useState } from "react";
import { customQuickServers, type QuickServer, useFeaturedServers } from "../../catalogues/featuredServers";
import { Button, IconButton, SelectBox, ServerLogo, SettingRow, Switch, TextInput } from "../../components";
import type { Settings } from "../../host";
import {
  type CustomServer,
  conceal,
  isStreamerMode,
  MAX_CUSTOM_SERVERS,
  saveSettings,
  saveUiPrefs,
  serverName,
  storeState,
  toggled,
  tr,
  useStore,
  withoutKey,
} from "../../runtime";

interface QuickServerRowProps {
  server: QuickServer;
  quickServers: Settings["quickServers"];
  children: ReactNode;
}

function QuickServerRow({ server, quickServers, children }: QuickServerRowProps) {
  const instances = useStore((state) => state.instances);
  const hidden = useStore((state) => state.prefs.quickHidden.includes(server.id));
  // A remembered instance that was deleted means asking again.
  const chosen = instances.find(({ id }) => id === quickServers[server.id])?.id ?? "";
  const choose = (instance: string) =>
    saveSettings({
      quickServers: instance
        ? { ...quickServers, [server.id]: instance }
        : withoutKey(quickServers, server.id),
    });

  return (
    <div className="setting">
      <span className="settings-server-logo">
        <ServerLogo server={server} scale={1.3} />
      </span>
      <div className="setting-text settings-server-text">
        <b>{serverName(server)}</b>
        {server.address && <div className="setting-hint ellipsis">{conceal(server.address)}</div>}
      </div>
      <div className="setting-controls settings-server-controls">
        <SelectBox
          aria-label={serverName(server)}
          disabled={hidden}
          value={chosen}
          onChange={({ target }) => choose(target.value)}
        >
          <option value="">{tr("Zeptat se při kliknutí", "Ask when clicked")}</option>
          {instances.map(({ id, name, mcVersion }) => (
            <option key={id} value={id}>
              {name} — {mcVersion}
            </option>
          ))}
        </SelectBox>
        {children}
      </div>
    </div>
  );
}

function AddServerRow() {
  const [name, setName] = useState("");
  const [address, setAddress] = useState("");
  const adding = useRef(Promise.resolve());

  /** The back end reads the address as it reads a saved server's; a refused one comes back to be mended. */
  async function store(server: CustomServer) {
    const { quickCustom } = storeState().prefs;
    if (quickCustom.length >= MAX_CUSTOM_SERVERS) return;
    if (await saveUiPrefs({ quickCustom: [...quickCustom, server] }, { checked: true })) return;
    setName((typed) => typed || server.name);
    setAddress((typed) => typed || server.address);
  }

  function add() {
    if (!address.trim()) return;
    const server = { id: `custom-${Date.now().toString(36)}`, name: name.trim(), address: address.trim() };
    setName("");
    setAddress("");
    // One after the other, each onto the list that the one before it left.
    adding.current = adding.current.then(() => store(server));
  }

  return (
    <SettingRow
      stacked
      title={tr("Přidat vlastní server", "Add your own server")}
      hint={tr("Až 3 servery navíc v horní liště.", "Up to 3 extra servers in the title bar.")}
    >
      <TextInput
        className="settings-fluid"
        placeholder={tr("Název", "Name")}
        maxLength={24}
        value={name}
        onChange={setName}
      />
      <TextInput
        className="settings-fluid"
        type={isStreamerMode() ? "password" : "text"}
        aria-label={tr("Adresa", "Address")}
        placeholder="play.example.com"
        value={address}
        onChange={setAddress}
        onEnter={add}
      />
      <Button icon="plus" disabled={!address.trim()} onClick={add}>
        {tr("Přidat", "Add")}
      </Button>
    </SettingRow>
  );
}

export function QuickJoin({ settings: { quickServers } }: { settings: Settings }) {
  const prefs = useStore((state) => state.prefs);
  const featured = useFeaturedServers();
  const { quickHidden, quickCustom } = prefs;

  const remove = (id: string) =>
    saveSettings({
      quickServers: withoutKey(quickServers, id),
      ui: { ...prefs, quickCustom: quickCustom.filter((server) => server.id !== id) },
    });

  return (
    <div className="card setting-rows">
      {featured.map((server) => (
        <QuickServerRow key={server.id} server={server} quickServers={quickServers}>
          <Switch
            title={tr("Zobrazit tlačítko v horní liště", "Show the button in the title bar")}
            on={!quickHidden.includes(server.id)}
            onChange={() => saveUiPrefs({ quickHidden: toggled(quickHidden, server.id) })}
          />
        </QuickServerRow>
      ))}
      {customQuickServers(prefs).map((server) => (
        <QuickServerRow key={server.id} server={server} quickServers={quickServers}>
          <IconButton
            variant="danger"
            icon="trash"
            label={tr("Odebrat z horní lišty", "Remove from the title bar")}
            onClick={() => remove(server.id)}
          />
        </QuickServerRow>
      ))}
      {quickCustom.length < MAX_CUSTOM_SERVERS && <AddServerRow />}
    </div>
  );
}
