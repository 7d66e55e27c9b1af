import { useState } from "react";
import { tr, useAction } from "../runtime";
import { Button } from "./Button";
import { TextInput } from "./fields";
import { Modal } from "./Modal";

interface TextPromptProps {
  question: string;
  initial?: string;
  confirmLabel: string;
  /** Gets the trimmed answer. A failure is shown, and leaves the dialog open for another try. */
  onAnswer: (answer: string) => Promise<unknown>;
  onClose: () => void;
}

/** Asks for one line of text. The web view's own prompt would halt the whole page while it is open. */
export function TextPrompt({ question, initial = "", confirmLabel, onAnswer, onClose }: TextPromptProps) {
  const [text, setText] = useState(initial);
  const [busy, run] = useAction();
  const confirm = () => run(() => onAnswer(text.trim()).then(onClose));

  const footer = (
    <>
      <Button variant="ghost" onClick={onClose}>
        {tr("Zrušit", "Cancel")}
      </Button>
      <Button variant="primary" busy={busy} onClick={confirm}>
        {confirmLabel}
      </Button>
    </>
  );
  return (
    <Modal title={question} footer={footer} onClose={onClose}>
      <TextInput
        autoFocus
        aria-label={question}
        value={text}
        onChange={setText}
        onFocus={(event) => event.target.select()}
        onEnter={() => busy || confirm()}
      />
    </Modal>
  );
}
