import { type ComponentProps, type ReactNode, useState } from "react";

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
