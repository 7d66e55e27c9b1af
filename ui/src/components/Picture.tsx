import { type ComponentProps, type ReactNode, useState } from "react";
import { cx } from "../runtime";
import { Icon, type IconName } from "./Icon";

interface PictureProps extends Omit<ComponentProps<"img">, "src"> {
  src: string | null | undefined;
  /** Shown when there is no address or the picture does not load. */
  fallback?: ReactNode;
}

/** A picture that never shows as broken. */
export function Picture({ src, fallback = null, alt = "", ...rest }: PictureProps) {
  const [failed, setFailed] = useState<string | null>(null);
  if (!src || failed === src) return fallback;
  return <img src={src} alt={alt} draggable={false} onError={() => setFailed(src)} {...rest} />;
}

/** A project's picture on a tile, or an icon in its place. */
export function Thumb({ src, icon, large }: { src: string; icon: IconName; large?: boolean }) {
  return (
    <span className={cx("thumb", large && "lg")}>
      <Picture src={src} loading="lazy" fallback={<Icon name={icon} size={large ? 26 : 18} />} />
    </span>
  );
}
