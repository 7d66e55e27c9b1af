import { fileUrl, type Instance } from "../host";
import { cx } from "../runtime";
import { Icon } from "./Icon";
import { defaultInstanceIcon, parseIconText } from "./iconText";
import { Picture } from "./Picture";
import { PixelIcon } from "./PixelIcon";

interface InstanceIconProps {
  instance: Pick<Instance, "icon" | "template">;
  size?: number;
  glyphSize?: number;
}

export function InstanceIcon({ instance, size = 42, glyphSize = Math.round(size / 2) }: InstanceIconProps) {
  const { picture, base, color } = parseIconText(instance.icon);
  const glyph = base.startsWith("mc:") ? (
    <PixelIcon name={base.slice("mc:".length)} size={Math.round(glyphSize * 1.15)} />
  ) : (
    <Icon name={defaultInstanceIcon(base, instance.template)} size={glyphSize} />
  );
  const background = color
    ? `linear-gradient(135deg, ${color}, color-mix(in srgb, ${color} 55%, #000))`
    : undefined;
  return (
    <span className={cx("ico", color && "tinted")} style={{ width: size, height: size, background }}>
      <Picture src={picture && fileUrl(picture)} fallback={glyph} />
    </span>
  );
}
