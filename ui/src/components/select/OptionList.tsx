import { Fragment, type KeyboardEvent, type RefObject, useEffect, useId, useRef, useState } from "react";
import { createPortal } from "react-dom";
import { clamp, cx, isTabKey, layoutRect, tr, useWindowEvent } from "../../runtime";
import { SearchField } from "../fields";
import { Icon } from "../Icon";
import { keepInView, useDismiss } from "../layers";
import type { SelectOption } from "./options";

const MOST_WITHOUT_SEARCH = 10;
const WINDOW_MARGIN = 12;
const GAP = 6;

function placeBeside(button: Element) {
  const anchor = layoutRect(button);
  const view = layoutRect(document.body);
  const below = view.height - anchor.bottom - WINDOW_MARGIN;
  const above = anchor.top - WINDOW_MARGIN;
  const upwards = below < 240 && above > below;
  const width = Math.max(anchor.width, 180);
  const style = {
    ...(upwards ? { bottom: view.height - anchor.top + GAP } : { top: anchor.bottom + GAP }),
    left: Math.min(anchor.left, view.width - width - WINDOW_MARGIN),
    width,
    maxHeight: clamp(upwards ? above : below, 160, 340),
  };
  return { upwards, style, anchorTop: anchor.top };
}

interface OptionListProps {
  anchor: RefObject<HTMLElement | null>;
  options: SelectOption[];
  current: SelectOption | undefined;
  onChoose: (option: SelectOption) => void;
  onClose: () => void;
}

/** The open list of a `SelectBox`, drawn at the root of the document so that nothing clips it. */
export function OptionList({ anchor, options, current, onChoose, onClose }: OptionListProps) {
  const popup = useRef<HTMLDivElement>(null);
  const id = useId();
  const [place] = useState(() => placeBeside(anchor.current as Element));
  const [search, setSearch] = useState("");
  const [highlight, setHighlight] = useState(current ? options.indexOf(current) : 0);
  const searchable = options.length > MOST_WITHOUT_SEARCH;
  const shown = options.filter(({ text }) => text.toLowerCase().includes(search.toLowerCase()));

  useDismiss([anchor, popup], onClose);
  useWindowEvent("resize", onClose);
  useWindowEvent("scroll", () => {
    // Only a scroll that moved the button: one from before the opening is reported a frame late.
    if (anchor.current && Math.abs(layoutRect(anchor.current).top - place.anchorTop) > 2) onClose();
  });
  useEffect(() => popup.current?.querySelector<HTMLElement>("input, [role=listbox]")?.focus(), []);

  function choose(option: SelectOption | undefined) {
    if (option && !option.disabled) onChoose(option);
  }

  function jumpTo(letter: string) {
    const match = shown.findIndex(({ text }) => text.toLowerCase().startsWith(letter.toLowerCase()));
    if (match >= 0) setHighlight(match);
  }

  function onKeyDown(event: KeyboardEvent) {
    if (event.key === "ArrowDown") setHighlight(Math.min(highlight + 1, shown.length - 1));
    else if (event.key === "ArrowUp") setHighlight(Math.max(highlight - 1, 0));
    else if (event.key === "Enter") choose(shown[highlight]);
    else if (isTabKey(event)) onClose();
    else if (event.key.length === 1 && !searchable) jumpTo(event.key);
    else return;
    event.preventDefault();
    event.stopPropagation();
  }

  const keyboard = { onKeyDown, "aria-activedescendant": `${id}-${highlight}` };
  return createPortal(
    <div ref={popup} className={cx("select-popup", place.upwards && "up")} style={place.style}>
      {searchable && (
        <SearchField
          value={search}
          placeholder={tr("Hledat…", "Search…")}
          onChange={(text) => {
            setSearch(text);
            setHighlight(0);
          }}
          {...keyboard}
        />
      )}
      <div className="select-options" role="listbox" tabIndex={-1} {...keyboard}>
        {shown.map((option, index) => (
          <Fragment key={`${option.group}/${option.value}`}>
            {option.group && option.group !== shown[index - 1]?.group && (
              <div className="group-head">{option.group}</div>
            )}
            <button
              ref={index === highlight ? keepInView : undefined}
              id={`${id}-${index}`}
              type="button"
              role="option"
              tabIndex={-1}
              aria-selected={option === current}
              aria-disabled={option.disabled}
              className={cx("select-option", index === highlight && "highlighted")}
              onPointerMove={() => setHighlight(index)}
              onClick={() => choose(option)}
            >
              <span className="grow ellipsis">{option.label}</span>
              {option === current && <Icon name="check" size={15} />}
            </button>
          </Fragment>
        ))}
        {shown.length === 0 && <div className="select-none">{tr("Nic nenalezeno", "Nothing found")}</div>}
      </div>
    </div>,
    document.body,
  );
}
