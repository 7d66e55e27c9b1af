import type { ReactNode } from "react";
import { DEFAULT_ACCENT, tr } from "../../runtime";
import { Icon, type IconName } from "../Icon";
import { INSTANCE_ICON_NAMES } from "../iconText";
import { PIXEL_ICONS, PixelIcon } from "../PixelIcon";
import { CustomColor, Swatch } from "../Swatch";

const ICON_COLORS =
  "#e11d38 #f97316 #eab308 #22c55e #14b8a6 #3b82f6 #6366f1 #a855f7 #ec4899 #64748b #18181b".split(" ");

export function GlyphChoices({ current, onPick }: { current: string; onPick: (base: string) => void }) {
  const choice = (base: string, name: string, glyph: ReactNode) => (
    <button
      key={base}
      type="button"
      title={name}
      aria-label={name}
      aria-pressed={base === current}
      onClick={() => onPick(base)}
    >
      {glyph}
    </button>
  );
  return (
    <>
      <div className="group-head">Minecraft</div>
      <div className="icon-picker-grid">
        {Object.keys(PIXEL_ICONS).map((name) =>
          choice(`mc:${name}`, name, <PixelIcon name={name} size={26} />),
        )}
      </div>
      <div className="group-head">{tr("Jednoduché", "Simple")}</div>
      <div className="icon-picker-grid">
        {INSTANCE_ICON_NAMES.map((name) => choice(name, name, <Icon name={name} />))}
      </div>
    </>
  );
}

export function ColorChoices({
  current,
  onPick,
}: {
  current: string | null;
  onPick: (color: string | null) => void;
}) {
  return (
    <div className="swatches">
      <Swatch label={tr("Bez barvy", "No colour")} on={current === null} onClick={() => onPick(null)} />
      {ICON_COLORS.map((color) => (
        <Swatch
          key={color}
          color={color}
          label={color}
          on={color === current}
          onClick={() => onPick(color)}
        />
      ))}
      <CustomColor
        label={tr("Vlastní barva", "Custom colour")}
        value={current ?? DEFAULT_ACCENT}
        onChange={onPick}
      />
    </div>
  );
}

interface PictureSourceProps {
  icon: IconName;
  title: string;
  detail: string;
  disabled: boolean;
  onClick: () => void;
}

export function PictureSource({ icon, title, detail, ...button }: PictureSourceProps) {
  return (
    <button type="button" className="card" {...button}>
      <Icon name={icon} size={24} />
      <b>{title}</b>
      <span className="muted small">{detail}</span>
    </button>
  );
}
