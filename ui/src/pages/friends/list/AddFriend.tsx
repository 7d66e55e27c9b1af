import { useState } from "react";
import { IconButton, TextInput } from "../../../components";
import { social } from "../../../host";
import { toast, tr, useAction } from "../../../runtime";

export function AddFriend({ onSent }: { onSent: () => void }) {
  const [text, setText] = useState("");
  const [busy, run] = useAction();
  const name = text.trim();

  async function send() {
    const { status } = await social.request(name);
    toast(
      status === "friends"
        ? tr(`Teď jste s ${name} přátelé`, `You and ${name} are now friends`)
        : tr(`Žádost poslána hráči ${name}`, `Request sent to ${name}`),
      "success",
    );
    setText("");
    onSent();
  }

  return (
    <div className="inline">
      <TextInput
        placeholder={tr("Přidat přítele (MC jméno)", "Add friend (MC name)")}
        maxLength={16}
        value={text}
        onChange={setText}
        onEnter={() => name && !busy && run(send)}
      />
      <IconButton
        icon="plus"
        label={tr("Přidat", "Add")}
        busy={busy}
        disabled={!name}
        onClick={() => run(send)}
      />
    </div>
  );
}
