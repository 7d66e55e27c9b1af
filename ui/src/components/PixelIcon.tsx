import source from "../art/pixel-icons.txt?raw";
import { cx } from "../runtime";

const LETTERS = "abcdef";
const GREY_PALETTE = ["#2a2a2e", "#7a7a84", "#a0a0aa", "#c0c0c8", "#e0e0e6", "#9a9aa4"];

/** A drawing is a line with its name and palette, then rows in which "a" paints the first colour. */
function parseDrawing(block: string) {
  const [head, ...rows] = block.split(/\r?\n/);
  const [name, ...palette] = head.split(" ");
  return [name, { palette, rows }] as const;
}

export const PIXEL_ICONS = Object.fromEntries(
  source
    .trim()
    .split(/\r?\n\r?\n/)
    .map(parseDrawing),
);

/** One path per colour. */
function layers(name: string, gray = false) {
  const { palette, rows } = Object.hasOwn(PIXEL_ICONS, name) ? PIXEL_ICONS[name] : PIXEL_ICONS.diamond;
  const paths = new Map<string, string>();
  rows.forEach((row, y) => {
    for (const { 0: run, index: x } of row.matchAll(/(\w)\1*/g)) {
      const fill = (gray ? GREY_PALETTE : palette)[LETTERS.indexOf(run[0])] ?? "#000";
      paths.set(fill, `${paths.get(fill) ?? ""}M${x} ${y}h${run.length}v1H${x}z`);
    }
  });
  return [...paths];
}

interface PixelIconProps {
  /** An unknown name draws the diamond. */
  name: string;
  size?: number;
  gray?: boolean;
  className?: string;
}

export function PixelIcon({ name, size = 20, gray, className }: PixelIconProps) {
  return (
    <svg
      width={size}
      height={size}
      viewBox="0 0 16 16"
      shapeRendering="crispEdges"
      className={cx("mc-icon", className)}
      aria-hidden="true"
    >
      {layers(name, gray).map(([fill, path]) => (
        <path key={fill} fill={fill} d={path} />
      ))}
    </svg>
  );
}

/** The same drawing as text, for effects that build their elements by hand. */
export function pixelIconSvg(name: string, size = 20): string {
  const paths = layers(name).map(([fill, path]) => `<path fill="${fill}" d="${path}"/>`);
  return `<svg width="${size}" height="${size}" viewBox="0 0 16 16" shape-rendering="crispEdges">${paths.join("")}</svg>`;
}
