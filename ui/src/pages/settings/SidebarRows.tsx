import { useState } from "react";
import {
  ErrorNotice,
  Icon,
  IconButton,
  InstanceIcon,
  Segmented,
  SelectBox,
  SettingRow,
} from "../../components";
import { api, type Server } from "../../host";
import {
  cx,
  type Shortcut,
  saveUiPrefs,
  serverName,
  t,
  toggled,
  tr,
  useAsync,
  useStore,
} from "../../runtime";
import { NAV } from "../../shell/nav";

const ROW_BUTTON = { small: true, variant: "ghost" } as const;

export function SidebarPages() {
  const { navOrder, navHidden } = useStore((state) => state.prefs);
  const swap = (one: number, other: number) =>
    saveUiPrefs({ navOrder: navOrder.with(one, navOrder[other]).with(other, navOrder[one]) });

  return (
    <SettingRow
      stacked
      title={tr("Levý panel", "Sidebar")}
      hint={tr(
        "Přeskládej šipkami, okem schováš, co nepoužíváš.",
        "Reorder with the arrows, hide what you don't use with the eye.",
      )}
    >
      <ul className="list settings-list">
        {navOrder.map((page, index) => {
          const hidden = navHidden.includes(page);
          return (
            <li key={page} className={cx("row", hidden && "off")}>
              <Icon name={NAV[page].icon} size={17} />
              <span className="grow">{t(NAV[page].label)}</span>
              <IconButton
                {...ROW_BUTTON}
                className="settings-up"
                icon="down"
                label={tr("Nahoru", "Up")}
                disabled={index === 0}
                onClick={() => swap(index, index - 1)}
              />
              <IconButton
                {...ROW_BUTTON}
                icon="down"
                label={tr("Dolů", "Down")}
                disabled={index === navOrder.length - 1}
                onClick={() => swap(index, index + 1)}
              />
              <IconButton
                {...ROW_BUTTON}
                icon={hidden ? "eyeoff" : "eye"}
                label={hidden ? tr("Zobrazit", "Show") : tr("Skrýt", "Hide")}
                onClick={() => saveUiPrefs({ navHidden: toggled(navHidden, page) })}
              />
            </li>
          );
        })}
      </ul>
    </SettingRow>
  );
}

function ShortcutRow({
  shortcut,
  servers,
  onRemove,
}: {
  shortcut: Shortcut;
  servers: Server[];
  onRemove: () => void;
}) {
  const { kind, id } = shortcut;
  const instances = useStore((state) => state.instances);
  const instance = kind === "instance" ? instances.find((other) => other.id === id) : undefined;
  const server = kind === "server" ? servers.find((other) => other.id === id) : undefined;
  return (
    <li className="row">
      {instance ? (
        <InstanceIcon instance={instance} size={26} />
      ) : (
        <Icon name={kind === "server" ? "server" : "box"} size={17} />
      )}
      <span className="grow ellipsis">{instance?.name ?? (server ? serverName(server) : id)}</span>
      <IconButton {...ROW_BUTTON} icon="x" label={tr("Odebrat", "Remove")} onClick={onRemove} />
    </li>
  );
}

export function SidebarShortcuts() {
  const shortcuts = useStore((state) => state.prefs.shortcuts);
  const instances = useStore((state) => state.instances);
  const { data: servers = [], error, reload } = useAsync(api.listServers, []);
  const [kind, setKind] = useState<Shortcut["kind"]>("instance");

  const joinable = servers
    .filter(({ instance }) => instance)
    .map((server) => ({ id: server.id, name: serverName(server) }));
  const offered = (kind === "instance" ? instances : joinable).filter(
    ({ id }) => !shortcuts.some((shortcut) => shortcut.kind === kind && shortcut.id === id),
  );
  const title = tr("Zkratky v panelu", "Sidebar shortcuts");

  return (
    <SettingRow
      stacked
      title={title}
      hint={tr(
        "Instance (klik = otevřít, dvojklik = hrát) nebo server (klik = připojit).",
        "Instances (click = open, double-click = play) or servers (click = join).",
      )}
    >
      {shortcuts.length > 0 && (
        <ul className="list settings-list">
          {shortcuts.map((shortcut) => (
            <ShortcutRow
              key={`${shortcut.kind}/${shortcut.id}`}
              shortcut={shortcut}
              servers={servers}
              onRemove={() => saveUiPrefs({ shortcuts: toggled(shortcuts, shortcut) })}
            />
          ))}
        </ul>
      )}
      <Segmented
        value={kind}
        onChange={setKind}
        options={
          [
            { value: "instance", label: t("Instance") },
            { value: "server", label: "Server" },
          ] as const
        }
      />
      {kind === "server" && error ? (
        <ErrorNotice error={error} onRetry={reload} />
      ) : (
        <SelectBox
          aria-label={title}
          style={{ width: 220 }}
          value=""
          onChange={({ target }) => saveUiPrefs({ shortcuts: [...shortcuts, { kind, id: target.value }] })}
        >
          <option value="">
            {offered.length > 0 ? tr("+ Přidat…", "+ Add…") : tr("Není co přidat", "Nothing to add")}
          </option>
          {offered.map(({ id, name }) => (
            <option key={id} value={id}>
              {name}
            </option>
          ))}
        </SelectBox>
      )}
    </SettingRow>
  );
}
