import { type RefObject, useRef, useState } from "react";
import { Icon, IconButton, LinkButton, ProgressBar, useDismiss } from "../../components";
import { api, type DownloadEntry } from "../../host";
import {
  cx,
  fmtDuration,
  fmtSize,
  isActiveDownload,
  percentOf,
  toastError,
  tr,
  useStore,
} from "../../runtime";
import "./downloads.css";

const sum = (entries: DownloadEntry[], field: "done" | "total" | "speed") =>
  entries.reduce((total, entry) => total + entry[field], 0);

const fmtPercent = (done: number, total: number) => `${Math.round(percentOf(done, total))}%`;
const fmtSpeed = (bytesPerSecond: number) => `${fmtSize(bytesPerSecond)}/s`;

function statusLine({ status, done, total, speed, etaSecs }: DownloadEntry): string {
  switch (status) {
    case "running":
      return [
        total > 0 ? `${fmtSize(done)} / ${fmtSize(total)}` : fmtSize(done),
        speed > 0 && fmtSpeed(speed),
        etaSecs && tr(`zbývá ${fmtDuration(etaSecs)}`, `${fmtDuration(etaSecs)} left`),
      ]
        .filter(Boolean)
        .join(" · ");
    case "paused":
      return `${tr("Pozastaveno", "Paused")} · ${fmtPercent(done, total)}`;
    case "done":
      return tr("Hotovo", "Done");
    case "canceled":
      return tr("Zrušeno", "Canceled");
    case "error":
      return tr("Chyba", "Error");
  }
}

function DownloadRow({ entry }: { entry: DownloadEntry }) {
  const { id, name, status, done, total } = entry;
  const active = isActiveDownload(entry);
  const control = (command: (id: number) => Promise<void>) => () => command(id).catch(toastError);
  return (
    <li className={cx("download", status, !active && "finished")}>
      <div className="inline">
        <b className="grow ellipsis">{name}</b>
        {status === "running" && (
          <IconButton
            icon="pause"
            iconSize={11}
            label={tr("Pozastavit", "Pause")}
            onClick={control(api.downloadPause)}
          />
        )}
        {status === "paused" && (
          <IconButton
            icon="play"
            iconSize={11}
            label={tr("Pokračovat", "Resume")}
            onClick={control(api.downloadResume)}
          />
        )}
        {active && (
          <IconButton
            className="cancel"
            icon="x"
            iconSize={13}
            label={tr("Zrušit", "Cancel")}
            onClick={control(api.downloadCancel)}
          />
        )}
      </div>
      {status === "running" && total === 0 ? (
        <ProgressBar done={0} total={0} />
      ) : (
        <ProgressBar done={status === "done" ? 100 : percentOf(done, total)} total={100} />
      )}
      <span className="download-status" title={entry.error ?? undefined}>
        {statusLine(entry)}
      </span>
    </li>
  );
}

function DownloadList({ anchor, onClose }: { anchor: RefObject<Element | null>; onClose: () => void }) {
  const downloads = useStore((state) => state.downloads);
  const list = useRef<HTMLDivElement>(null);
  useDismiss([anchor, list], onClose);
  return (
    <div ref={list} className="downloads">
      <div className="inline spread">
        <b>{tr("Stahování", "Downloads")}</b>
        {!downloads.every(isActiveDownload) && (
          <LinkButton onClick={() => api.downloadClear().catch(toastError)}>
            {tr("Uklidit hotové", "Clear finished")}
          </LinkButton>
        )}
      </div>
      <ul>
        {downloads.map((entry) => (
          <DownloadRow key={entry.id} entry={entry} />
        ))}
      </ul>
    </div>
  );
}

export function DownloadsPill() {
  const downloads = useStore((state) => state.downloads);
  const anchor = useRef<HTMLDivElement>(null);
  const [open, setOpen] = useState(false);
  if (downloads.length === 0) {
    if (open) setOpen(false);
    return null;
  }

  const active = downloads.filter(isActiveDownload);
  const sized = active.filter(({ total }) => total > 0);
  const speed = sum(
    active.filter(({ status }) => status === "running"),
    "speed",
  );
  const label = tr("Stahování", "Downloads");
  return (
    <div ref={anchor} className="downloads-anchor">
      <button
        type="button"
        className={cx("pill downloads-pill", active.length > 0 && "busy")}
        title={label}
        aria-expanded={open}
        onClick={() => setOpen(!open)}
      >
        <Icon name="download" size={14} />
        <span className="titlebar-label">{label}</span>
        {sized.length > 0 && <span>{fmtPercent(sum(sized, "done"), sum(sized, "total"))}</span>}
        {speed > 0 && <span className="titlebar-label downloads-speed">{fmtSpeed(speed)}</span>}
        {downloads.length > 1 && <span className="count-badge">{downloads.length}</span>}
      </button>
      {open && <DownloadList anchor={anchor} onClose={() => setOpen(false)} />}
    </div>
  );
}
