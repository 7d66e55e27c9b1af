import type { ReactNode } from "react";
import { cx } from "../runtime";

interface SwitchProps {
  on: boolean;
  onChange: (on: boolean) => void;
  /** The accessible name; not needed inside a `<label>`. */
  label?: string;
  title?: string;
  disabled?: boolean;
}

export function Switch({ on, onChange, label, ...rest }: SwitchProps) {
  return (
    <input
      type="checkbox"
      className="switch"
      checked={on}
      aria-label={label}
      onChange={(event) => onChange(event.target.checked)}
      {...rest}
    />
  );
}

export interface Choice<Value> {
  value: Value;
  label: ReactNode;
  disabled?: boolean;
}

interface ChoicesProps<Value, Option = Choice<Value>> {
  value: Value;
  options: readonly Option[];
  onChange: (value: Value) => void;
}

export function Segmented<Value extends string | number>({ value, options, onChange }: ChoicesProps<Value>) {
  return (
    <div className="seg">
      {options.map((option) => (
        <button
          key={option.value}
          type="button"
          className={cx(option.value === value && "on")}
          aria-pressed={option.value === value}
          disabled={option.disabled}
          onClick={() => onChange(option.value)}
        >
          {option.label}
        </button>
      ))}
    </div>
  );
}

export function Tabs<Value extends string>({
  value,
  options,
  onChange,
}: ChoicesProps<Value, Choice<Value> & { count?: number }>) {
  return (
    <div className="tabs" role="tablist">
      {options.map((tab) => (
        <button
          key={tab.value}
          type="button"
          role="tab"
          className="tab"
          aria-selected={tab.value === value}
          disabled={tab.disabled}
          onClick={() => onChange(tab.value)}
        >
          {tab.label}
          {tab.count !== undefined && <span className="count">{tab.count}</span>}
        </button>
      ))}
    </div>
  );
}
