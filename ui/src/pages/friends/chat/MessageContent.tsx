import type { ReactNode } from "react";
import { Button, Icon, type IconName } from "../../../components";
import { type ChatMessage, type MessageMeta, social } from "../../../host";
import { conceal, fmtClock, fmtSize, go, isLinux, toast, tr, useAction } from "../../../runtime";
import { installSharedPack, joinInvite, joinWorld } from "../joining";
import { isSharedClip, textOf } from "../untrusted";

interface AttachmentProps {
  icon: IconName;
  title: string;
  detail: string;
  action?: false | { label: string; busyLabel?: string; run: () => Promise<unknown> };
  children?: ReactNode;
}

function Attachment({ icon, title, detail, action, children }: AttachmentProps) {
  const [busy, run] = useAction();
  return (
    <>
      <div className="inline">
        <span className="thumb">
          <Icon name={icon} size={18} />
        </span>
        <span className="grow">
          <b>{title}</b>
          <div className="small muted">{detail}</div>
        </span>
      </div>
      {children}
      {action && (
        <Button small variant="primary" busy={busy} onClick={() => run(action.run)}>
          {(busy && action.busyLabel) || action.label}
        </Button>
      )}
    </>
  );
}

function Clip({ name, clip: { url, size, duration } }: { name: string; clip: MessageMeta["clip"] }) {
  const sizeText = fmtSize(size ?? 0);
  if (isSharedClip(url) && !isLinux()) {
    return (
      <>
        {/* biome-ignore lint/a11y/useMediaCaption: a recording of a game has no captions */}
        <video src={url} controls preload="metadata" />
        <span className="inline small">
          <Icon name="clips" size={14} /> {name} · {sizeText}
        </span>
      </>
    );
  }
  // The back end refuses to open what is not a shared clip, and says so.
  const action = {
    label: tr("Přehrát", "Play"),
    busyLabel: tr("Stahuji…", "Downloading…"),
    run: () => social.openClip(url),
  };
  return (
    <Attachment
      icon="clips"
      title={name}
      detail={duration ? `${fmtClock(duration)} · ${sizeText}` : sizeText}
      action={action}
    />
  );
}

async function installPack(code: string) {
  const { id, name } = await installSharedPack(code);
  toast(tr(`Instance „${name}“ nainstalována`, `Instance “${name}” installed`), "success");
  go({ page: "instance", id });
}

export function MessageContent({ message, own }: { message: ChatMessage; own: boolean }) {
  const { kind, meta } = message;
  const body = textOf(message.body);
  if (!meta) return body;
  switch (kind) {
    case "clip":
      return <Clip name={body} clip={meta} />;
    case "pack":
      return (
        <Attachment
          icon="layers"
          title={textOf(meta.name) || body}
          detail={`${meta.loader} ${meta.mc} · modpack`}
          action={!own && { label: tr("Nainstalovat", "Install"), run: () => installPack(meta.code) }}
        />
      );
    case "world":
      return (
        <Attachment
          icon="globe"
          title={conceal(body)}
          detail={`${tr("Singleplayer svět", "Singleplayer world")} · Minecraft ${meta.mc}`}
          action={!own && { label: tr("Připojit do světa", "Join the world"), run: () => joinWorld(meta) }}
        />
      );
    case "invite":
      return (
        <Attachment
          icon="gamepad"
          title={tr("Pozvánka do hry", "Game invite")}
          detail={`${conceal(textOf(meta.server))} · ${meta.instance} ${meta.mc}`}
          action={!own && { label: tr("Připojit se", "Join"), run: () => joinInvite(meta) }}
        >
          {body && <p>{body}</p>}
        </Attachment>
      );
    default:
      return body;
  }
}
