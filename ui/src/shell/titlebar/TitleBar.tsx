import { Icon, IconButton, WindowButtons } from "../../components";
import { back, forward, isStreamerMode, tr, useStore } from "../../runtime";
import { openSearch } from "../search/SearchPalette";
import { DownloadsPill } from "./DownloadsPill";
import { UpdatePill } from "./UpdatePill";
import "./titlebar.css";

function HistoryButtons() {
  const canBack = useStore((state) => state.cursor > 0);
  const canForward = useStore((state) => state.cursor < state.history.length - 1);
  return (
    <div className="history-buttons">
      <IconButton
        variant="ghost"
        icon="left"
        iconSize={18}
        label={tr("Zpět", "Back")}
        disabled={!canBack}
        onClick={back}
      />
      <IconButton
        variant="ghost"
        icon="right"
        iconSize={18}
        label={tr("Vpřed", "Forward")}
        disabled={!canForward}
        onClick={forward}
      />
    </div>
  );
}

export function TitleBar() {
  return (
    <header className="titlebar" data-drag-region>
      <HistoryButtons />
      <button type="button" className="titlebar-search" onClick={openSearch}>
        <Icon name="search" size={16} />
        <span className="grow ellipsis">
          {tr("Hledat instance, mody, kamarády…", "Search instances, mods, friends…")}
        </span>
        <kbd>Ctrl K</kbd>
      </button>
      <div className="titlebar-stretch" data-drag-region />
      {isStreamerMode() && (
        <span className="badge red" title={tr("Streamer mód je zapnutý", "Streamer mode is on")}>
          <Icon name="eyeoff" size={12} />
          <span className="titlebar-label">STREAMER</span>
        </span>
      )}
      <DownloadsPill />
      <UpdatePill />
      <WindowButtons />
    </header>
  );
}
