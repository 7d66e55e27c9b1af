import { type ComponentProps, type ReactNode, useState } from "react";
import { cx } from "../runtime";
import { Icon } from "./Icon";

/** A label above one control, with an optional hint below. */
export function Field({
  label,
  hint,
  className,
  children,
}: {
  label: ReactNode;
  hint?: ReactNode;
  className?: string;
  children: ReactNode;
}) {
  return (
    // biome-ignore lint/a11y/noLabelWithoutControl: the control is the child
    <label className={cx("field", className)}>
      <span className="field-label">{label}</span>
      {children}
      {hint && <span className="field-hint">{hint}</span>}
    </label>
  );
}

interface TextInputProps extends Omit<ComponentProps<"input">, "onChange"> {
  onChange: (text: string) => void;
  onEnter?: () => void;
}

export function TextInput({ onChange, onEnter, className, ...rest }: TextInputProps) {
  return (
    <input
      className={cx("input", className)}
      spellCheck={false}
      autoComplete="off"
      onChange={(event) => onChange(event.target.value)}
      onKeyDown={(event) => event.key === "Enter" && !event.nativeEvent.isComposing && onEnter?.()}
      {...rest}
    />
  );
}

export function SearchField({ className, ...input }: TextInputProps) {
  return (
    <div className={cx("search", className)}>
      <Icon name="search" size={15} />
      <TextInput aria-label={input.placeholder} {...input} />
    </div>
  );
}

interface SliderProps {
  label: string;
  value: number;
  min: number;
  max: number;
  step: number;
  /** Called once, when the pointer or the key is released. */
  onCommit: (value: number) => void;
  /** Told each value on the way, and null at the release. */
  onDrag?: (value: number | null) => void;
  /** Writes the value beside the slider, also while it is being dragged. */
  format?: (value: number) => string;
}

export function Slider({ label, value, onCommit, onDrag, format, ...range }: SliderProps) {
  const [dragged, setDragged] = useState<number | null>(null);
  const shown = dragged ?? value;

  function drag(to: number | null) {
    setDragged(to);
    onDrag?.(to);
  }

  function commit() {
    if (dragged !== null) onCommit(dragged);
    drag(null);
  }

  return (
    <span className="slider">
      <input
        type="range"
        aria-label={label}
        value={shown}
        onChange={(event) => drag(event.target.valueAsNumber)}
        onPointerUp={commit}
        onKeyUp={commit}
        onBlur={commit}
        {...range}
      />
      {format && <span className="slider-value">{format(shown)}</span>}
    </span>
  );
}
