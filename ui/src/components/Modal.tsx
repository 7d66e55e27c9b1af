import { type ReactNode, useId, useRef } from "react";
import { createPortal } from "react-dom";
import { cx, tr } from "../runtime";
import { IconButton } from "./Button";
import { useEscape, useFocusTrap } from "./layers";

interface DialogFrameProps {
  onClose: () => void;
  className: string;
  backdropClassName?: string;
  "aria-label"?: string;
  "aria-labelledby"?: string;
  children: ReactNode;
}

/** The behaviour of a dialog (backdrop, Escape, focus) for those that do not look like a `Modal`. */
export function DialogFrame({ onClose, backdropClassName, ...frameProps }: DialogFrameProps) {
  const backdrop = useRef<HTMLDivElement>(null);
  const frame = useRef<HTMLDivElement>(null);
  useEscape(onClose, backdrop);
  useFocusTrap(frame);
  return createPortal(
    <div
      ref={backdrop}
      className={cx("overlay", backdropClassName)}
      onPointerDown={(event) => event.target === event.currentTarget && onClose()}
    >
      <div className="overlay-handle" data-drag-region />
      <div ref={frame} role="dialog" aria-modal tabIndex={-1} {...frameProps} />
    </div>,
    document.body,
  );
}

export function CloseButton({ onClose }: { onClose: () => void }) {
  return (
    <IconButton
      small
      variant="ghost"
      icon="x"
      iconSize={18}
      label={tr("Zavřít", "Close")}
      onClick={() => onClose()}
    />
  );
}

interface ModalProps {
  title: ReactNode;
  /** A dialog that must not be closed while it works passes an action that does nothing. */
  onClose: () => void;
  footer?: ReactNode;
  wide?: boolean;
  className?: string;
  backdropClassName?: string;
  children: ReactNode;
}

export function Modal({ title, onClose, footer, wide, className, backdropClassName, children }: ModalProps) {
  const titleId = useId();
  return (
    <DialogFrame
      onClose={onClose}
      className={cx("modal", wide && "wide", className)}
      backdropClassName={backdropClassName}
      aria-labelledby={titleId}
    >
      <div className="modal-head">
        <h2 id={titleId}>{title}</h2>
        <CloseButton onClose={onClose} />
      </div>
      <div className="modal-body">{children}</div>
      {footer && <div className="modal-foot">{footer}</div>}
    </DialogFrame>
  );
}
