import { maxGameRamMb, useStore } from "../runtime";

interface MemorySliderProps {
  label: string;
  ramMb: number;
  onChange: (ramMb: number) => void;
}

/** How much of this computer's memory a game gets. */
export function MemorySlider({ label, ramMb, onChange }: MemorySliderProps) {
  const totalRamMb = useStore((state) => state.system?.totalRamMb);
  return (
    <input
      type="range"
      aria-label={label}
      min={1024}
      max={maxGameRamMb(totalRamMb)}
      step={512}
      value={ramMb}
      onChange={(event) => onChange(event.target.valueAsNumber)}
    />
  );
}
