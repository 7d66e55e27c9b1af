import { MARK_PATH } from "../art/mark";

export function LogoMark({ size = 20, className }: { size?: number; className?: string }) {
  return (
    <svg width={size} height={size} viewBox="0 0 1024 1024" className={className} aria-hidden="true">
      <rect x="32" y="32" width="960" height="960" rx="200" fill="var(--bg-2)" />
      <rect
        x="52"
        y="52"
        width="920"
        height="920"
        rx="180"
        fill="none"
        stroke="var(--red-2)"
        strokeWidth="40"
      />
      <path d={MARK_PATH} fill="var(--red)" />
    </svg>
  );
}
