export const isLinux = () => /Linux/.test(navigator.userAgent) && !/Android/.test(navigator.userAgent);

export const pageQuery = () => new URLSearchParams(location.search);

/** Whether this web view gets reduced effects whatever the player's preferences are. */
export const needsLowFx = () => isLinux() || pageQuery().has("lowfx");

export const isLowFx = () => document.documentElement.classList.contains("lowfx");

/**
 * An element's box in the pixels that styles are written in. Under the interface scale some engines
 * measure in screen pixels instead, which would misplace anything positioned from the result.
 */
export function layoutRect(element: Element): DOMRect {
  const zoom = document.body.getBoundingClientRect().width / document.body.offsetWidth;
  const { x, y, width, height } = element.getBoundingClientRect();
  return new DOMRect(x / zoom, y / zoom, width / zoom, height / zoom);
}
