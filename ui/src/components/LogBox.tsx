import { memo, useLayoutEffect, useRef } from "react";
import { cx, type LogLine } from "../runtime";

const LINES_PER_BLOCK = 100;

type ToneOf = (text: string) => "err" | "warn" | undefined;

function inBlocks(lines: readonly LogLine[]): Map<number, LogLine[]> {
  const blocks = new Map<number, LogLine[]>();
  for (const line of lines) {
    const key = Math.floor(line.key / LINES_PER_BLOCK);
    const block = blocks.get(key) ?? [];
    block.push(line);
    blocks.set(key, block);
  }
  return blocks;
}

/** Lines come in blocks so that the browser can skip laying out those that are scrolled away. */
const Block = memo(
  ({ lines, toneOf }: { lines: LogLine[]; toneOf: ToneOf }) => (
    <div className="logbox-block" style={{ containIntrinsicHeight: `auto ${lines.length}lh` }}>
      {lines.map(({ key, text }) => (
        <div key={key} className={toneOf(text)}>
          {text || "\n"}
        </div>
      ))}
    </div>
  ),
  (old, next) =>
    old.lines.length === next.lines.length && old.lines.every((line, at) => line === next.lines[at]),
);

interface LogBoxProps {
  lines: readonly LogLine[];
  toneOf: ToneOf;
  /** Scrolls to the end whenever the lines change. */
  follow: boolean;
  /** Shown while there are no lines. */
  placeholder: string;
  className?: string;
}

/** A game's output, with errors and warnings in colour. */
export function LogBox({ lines, toneOf, follow, placeholder, className }: LogBoxProps) {
  const box = useRef<HTMLDivElement>(null);
  useLayoutEffect(() => {
    if (follow && lines.length > 0) box.current?.scrollTo({ top: box.current.scrollHeight });
  }, [lines, follow]);

  return (
    <div ref={box} className={cx("logbox", className)} role="log" aria-live="off">
      {lines.length === 0 && <span className="muted">{placeholder}</span>}
      {[...inBlocks(lines)].map(([key, block]) => (
        <Block key={key} lines={block} toneOf={toneOf} />
      ))}
    </div>
  );
}
