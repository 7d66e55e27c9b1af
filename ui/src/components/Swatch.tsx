import { Icon } from "./Icon";

interface SwatchProps {
  /** Without one the swatch stands for "no colour". */
  color?: string;
  label: string;
  on: boolean;
  onClick: () => void;
}

export function Swatch({ color, label, on, onClick }: SwatchProps) {
  return (
    <button
      type="button"
      className="swatch"
      style={{ background: color }}
      title={label}
      aria-label={label}
      aria-pressed={on}
      onClick={onClick}
    >
      {!color && <Icon name="x" size={16} />}
    </button>
  );
}

/** A swatch that opens the system's colour picker. */
export function CustomColor({
  label,
  value,
  onChange,
}: {
  label: string;
  value: string;
  onChange: (color: string) => void;
}) {
  return (
    <label className="swatch" title={label}>
      <Icon name="palette" size={16} />
      <input
        type="color"
        aria-label={label}
        value={value}
        onChange={(event) => onChange(event.target.value)}
      />
    </label>
  );
}
