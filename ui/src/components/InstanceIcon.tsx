import { fileUrl, type Instance } from "../host";
import { cx, storeState } from "../runtime";
import { Icon } from "./Icon";
import { defaultInstanceIcon, parseIconText } from "./iconText";
import { Picture } from "./Picture";
import { PixelIcon } from "./PixelIcon";

/** An instance that is only being created has no id yet. */
type IconOwner = Pick<Instance, "icon" | "template"> & { id?: string };

/** A custom picture is stored by its name in the instance's folder, so that it survives a move or a copy. */
export function iconPictureUrl({ id, icon }: IconOwner): string | null {
  const { picture } = parseIconText(icon);
  if (!picture) return null;
  const isFullPath = /[/\\]/.test(picture);
  return fileUrl(isFullPath ? picture : `${storeState().settings?.dataDir}/instances/${id}/${picture}`);
}

interface InstanceIconProps {
  instance: IconOwner;
  size?: number;
  glyphSize?: number;
}

export function InstanceIcon({ instance, size = 42, glyphSize = Math.round(size / 2) }: InstanceIconProps) {
  const { base, color } = parseIconText(instance.icon);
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
      <Picture src={iconPictureUrl(instance)} fallback={glyph} />
    </span>
  );
}
