import { type RefObject, useEffect, useRef, useState } from "react";
import { Icon, type IconName, PixelIcon, useDismiss } from "../../components";
import { cx, fmtAgo, fmtBadge, markNotificationsRead, type ToastKind, tr, useStore } from "../../runtime";
import "./notifications.css";

const KIND_ICONS: Record<ToastKind, IconName> = { info: "bell", success: "check", error: "alert" };

function NotificationList({ anchor, onClose }: { anchor: RefObject<Element | null>; onClose: () => void }) {
  const notifications = useStore((state) => state.notifications);
  const list = useRef<HTMLDivElement>(null);
  useDismiss([anchor, list], onClose);
  return (
    <div ref={list} className="notifications">
      <b className="notifications-head">{tr("Oznámení", "Notifications")}</b>
      {notifications.length === 0 ? (
        <div className="notifications-none">
          <Icon name="bell" size={26} stroke={1.5} />
          {tr("Zatím nic nového", "Nothing new yet")}
        </div>
      ) : (
        <ul>
          {notifications.map(({ id, text, kind, icon, at }) => (
            <li key={id} className={kind}>
              {icon ? <PixelIcon name={icon} size={16} /> : <Icon name={KIND_ICONS[kind]} size={16} />}
              <div className="grow">
                <p className="selectable">{text}</p>
                <time>{fmtAgo(at / 1000)}</time>
              </div>
            </li>
          ))}
        </ul>
      )}
    </div>
  );
}

export function NotificationBell() {
  const anchor = useRef<HTMLDivElement>(null);
  const [open, setOpen] = useState(false);
  const unread = useStore((state) => state.notifications.filter(({ read }) => !read).length);

  useEffect(() => {
    if (open && unread > 0) markNotificationsRead();
  }, [open, unread]);

  return (
    <div ref={anchor}>
      <button
        type="button"
        className={cx("bell", unread > 0 && "unread")}
        aria-label={tr("Oznámení", "Notifications")}
        aria-expanded={open}
        onClick={() => setOpen(!open)}
      >
        {/* A new key swings the bell again. */}
        <Icon key={unread} name="bell" size={18} />
        {unread > 0 && <span className="count-badge">{fmtBadge(unread)}</span>}
      </button>
      {open && <NotificationList anchor={anchor} onClose={() => setOpen(false)} />}
    </div>
  );
}
