import { useRef, useState } from "react";
import { IconButton, TextInput } from "../../../components";
import { type Player, social } from "../../../host";
import { toastError, tr } from "../../../runtime";
import { InviteDialog } from "./InviteDialog";
import { SendClipDialog, SendPackDialog } from "./sendDialogs";

const TYPING_SIGNAL_MS = 2500;

const ATTACHMENTS = [
  { icon: "clips", label: ["Poslat klip", "Send a clip"], Dialog: SendClipDialog },
  { icon: "layers", label: ["Poslat modpack", "Send a modpack"], Dialog: SendPackDialog },
  { icon: "gamepad", label: ["Pozvat do hry", "Invite to play"], Dialog: InviteDialog },
] as const;

export function Composer({ friend }: { friend: Player }) {
  const [text, setText] = useState("");
  const [attaching, setAttaching] = useState<(typeof ATTACHMENTS)[number] | null>(null);
  const lastSignal = useRef(0);
  const body = text.trim();

  function type(typed: string) {
    setText(typed);
    if (Date.now() - lastSignal.current <= TYPING_SIGNAL_MS) return;
    lastSignal.current = Date.now();
    social.typing(friend.uuid).catch(() => {});
  }

  function send() {
    if (!body) return;
    setText("");
    social.send(friend.uuid, "text", body).catch((error) => {
      toastError(error);
      setText((typedSince) => (typedSince ? `${body} ${typedSince}` : body));
    });
  }

  return (
    <footer className="inline chat-composer">
      {ATTACHMENTS.map((attachment) => (
        <IconButton
          key={attachment.icon}
          variant="ghost"
          icon={attachment.icon}
          label={tr(attachment.label[0], attachment.label[1])}
          onClick={() => setAttaching(attachment)}
        />
      ))}
      <TextInput
        autoFocus
        maxLength={2000}
        placeholder={tr(`Zpráva pro ${friend.name}`, `Message ${friend.name}`)}
        value={text}
        onChange={type}
        onEnter={send}
      />
      <IconButton
        variant="primary"
        icon="arrow"
        label={tr("Odeslat", "Send")}
        disabled={!body}
        onClick={send}
      />
      {attaching && <attaching.Dialog to={friend.uuid} onClose={() => setAttaching(null)} />}
    </footer>
  );
}
