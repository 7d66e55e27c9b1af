import type { ReactNode } from "react";
import { Button, Modal } from "../../components";
import { tr } from "../../runtime";

interface ConfirmDialogProps {
  title: string;
  /** The button that goes ahead. */
  action: ReactNode;
  onClose: () => void;
  children: string;
}

export function ConfirmDialog({ title, action, onClose, children }: ConfirmDialogProps) {
  const footer = (
    <>
      <Button variant="ghost" onClick={onClose}>
        {tr("Zrušit", "Cancel")}
      </Button>
      {action}
    </>
  );
  return (
    <Modal title={title} footer={footer} onClose={onClose}>
      <p>{children}</p>
    </Modal>
  );
}
