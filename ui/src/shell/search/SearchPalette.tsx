import { Fragment, type KeyboardEvent, useEffect, useState } from "react";
import { DialogFrame, Icon, InstanceIcon, keepInView } from "../../components";
import { diamondRain } from "../../extras/diamonds";
import { social } from "../../host";
import {
  createStore,
  foldText,
  go,
  play,
  playSound,
  tr,
  useAsync,
  useStore,
  useWindowEvent,
} from "../../runtime";
import { type SearchRow, searchRows } from "./rows";
import "./search.css";

const palette = createStore({ open: false });

export const openSearch = () => palette.set({ open: true });
const closeSearch = () => palette.set({ open: false });

function runRow({ instance, opens }: SearchRow, withShift: boolean) {
  closeSearch();
  if (instance && withShift) play(instance.id);
  else go(opens);
}

function KeyHints() {
  return (
    <div className="palette-foot">
      <span>
        <kbd>↑</kbd> <kbd>↓</kbd> {tr("vybrat", "select")}
      </span>
      <span>
        <kbd>Enter</kbd> {tr("otevřít", "open")}
      </span>
      <span>
        <kbd>Shift</kbd> + <kbd>Enter</kbd> {tr("spustit instanci", "play instance")}
      </span>
    </div>
  );
}

function OpenPalette() {
  const instances = useStore((state) => state.instances);
  const { data: friendList } = useAsync(social.friends, []);
  const [query, setQuery] = useState("");
  const [selected, setSelected] = useState(0);
  const rows = searchRows(query, instances, friendList?.friends ?? []);

  useEffect(() => playSound("open"), []);

  function onKeyDown(event: KeyboardEvent) {
    if (event.key === "ArrowDown") setSelected(Math.min(selected + 1, rows.length - 1));
    else if (event.key === "ArrowUp") setSelected(Math.max(selected - 1, 0));
    else if (event.key !== "Enter") return;
    else if (diamondRain(foldText(query.trim()))) closeSearch();
    else runRow(rows[selected] ?? rows[0], event.shiftKey);
    event.preventDefault();
  }

  return (
    <DialogFrame
      className="palette"
      backdropClassName="palette-backdrop"
      aria-label={tr("Hledat", "Search")}
      onClose={closeSearch}
    >
      <label className="palette-input">
        <Icon name="search" />
        <input
          autoFocus
          spellCheck={false}
          value={query}
          placeholder={tr(
            "Hledej instance, stránky, kamarády nebo mody…",
            "Search instances, pages, friends or mods…",
          )}
          aria-activedescendant={`palette-row-${selected}`}
          onKeyDown={onKeyDown}
          onChange={(event) => {
            setQuery(event.target.value);
            setSelected(0);
          }}
        />
        <kbd>Esc</kbd>
      </label>
      <div className="palette-rows" role="listbox">
        {rows.map((row, index) => (
          <Fragment key={row.key}>
            {row.group !== rows[index - 1]?.group && <div className="group-head">{row.group}</div>}
            <button
              ref={index === selected ? keepInView : undefined}
              id={`palette-row-${index}`}
              type="button"
              role="option"
              tabIndex={-1}
              aria-selected={index === selected}
              className="palette-row"
              onPointerMove={() => setSelected(index)}
              onClick={(event) => runRow(row, event.shiftKey)}
            >
              {row.instance ? (
                <InstanceIcon instance={row.instance} size={30} />
              ) : (
                <span className="ico">
                  <Icon name={row.icon} size={16} />
                </span>
              )}
              <span className="grow ellipsis">{row.label}</span>
              <span className="muted small">{row.hint}</span>
            </button>
          </Fragment>
        ))}
      </div>
      <KeyHints />
    </DialogFrame>
  );
}

export function SearchPalette() {
  const open = palette.useSelected((state) => state.open);
  useWindowEvent("keydown", (event) => {
    if (!(event.ctrlKey || event.metaKey) || event.key.toLowerCase() !== "k") return;
    event.preventDefault();
    palette.set({ open: !open });
  });
  return open && <OpenPalette />;
}
