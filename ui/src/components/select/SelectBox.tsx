import { type CSSProperties, type KeyboardEvent, type ReactNode, useRef, useState } from "react";
import { cx } from "../../runtime";
import { Icon } from "../Icon";
import { OptionList } from "./OptionList";
import { readOptions, type SelectOption } from "./options";
import "./select.css";

interface SelectBoxProps {
  value?: string | number;
  onChange: (event: { target: { value: string } }) => void;
  disabled?: boolean;
  className?: string;
  style?: CSSProperties;
  title?: string;
  "aria-label"?: string;
  /** `<option>` and `<optgroup>` elements. */
  children: ReactNode;
}

/** Stands in for a native select, whose list can neither be styled nor searched. */
export function SelectBox({ value, onChange, className, children, ...rest }: SelectBoxProps) {
  const button = useRef<HTMLButtonElement>(null);
  const [open, setOpen] = useState(false);
  const options = readOptions(children);
  const current = value === undefined ? options[0] : options.find((option) => option.value === String(value));

  function close() {
    setOpen(false);
    button.current?.focus({ preventScroll: true });
  }

  function choose(option: SelectOption) {
    close();
    if (option.value !== current?.value) onChange({ target: { value: option.value } });
  }

  function openOnArrow(event: KeyboardEvent) {
    if (event.key !== "ArrowDown" && event.key !== "ArrowUp") return;
    event.preventDefault();
    setOpen(true);
  }

  return (
    <>
      <button
        ref={button}
        type="button"
        role="combobox"
        aria-haspopup="listbox"
        aria-expanded={open}
        className={cx("select", className)}
        onClick={() => setOpen(!open)}
        onKeyDown={openOnArrow}
        {...rest}
      >
        <span className={cx("grow ellipsis", !current && "muted")}>{current ? current.label : "—"}</span>
        <Icon name="down" size={15} />
      </button>
      {open && (
        <OptionList anchor={button} options={options} current={current} onChoose={choose} onClose={close} />
      )}
    </>
  );
}
