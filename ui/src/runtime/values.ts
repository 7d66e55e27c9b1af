export const clamp = (value: number, min: number, max: number) => Math.min(max, Math.max(min, value));

export const randomBetween = (min: number, max: number) => min + Math.random() * (max - min);

/** The list with the item added, or taken out when it is there. */
export const toggled = <Item>(list: readonly Item[], item: Item) =>
  list.includes(item) ? list.filter((other) => other !== item) : [...list, item];

export function withoutKey<Value>(record: Record<string, Value>, key: string): Record<string, Value> {
  const { [key]: _dropped, ...rest } = record;
  return rest;
}

export const isRecord = (value: unknown): value is Record<string, unknown> =>
  typeof value === "object" && value !== null && !Array.isArray(value);

/** Joins the class names that apply: `cx("chip", selected && "on")`. */
export const cx = (...names: (string | false | null | undefined)[]) => names.filter(Boolean).join(" ");

/** The most memory that the sliders offer a game, in MiB: it leaves 2 GiB to the system. */
export const maxGameRamMb = (totalRamMb = 16_384) => clamp(totalRamMb - 2048, 4096, 32_768);

/** The keys of a record whose values are of one type. */
export type KeysOf<Record, Value> = {
  [Key in keyof Record]-?: Record[Key] extends Value ? Key : never;
}[keyof Record];
