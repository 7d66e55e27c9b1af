import type { ComponentProps } from "react";
import { TextInput } from "../../components";

const LONGEST_NAME = 16;

/** For a name that went through `PlayerNameInput`, only the length is left to check. */
export const isLongEnough = (name: string) => name.length >= 3;

/** Takes only what a player name may contain. */
export function PlayerNameInput({ onChange, ...input }: ComponentProps<typeof TextInput>) {
  return (
    <TextInput
      className="grow"
      aria-label={input.placeholder}
      maxLength={LONGEST_NAME}
      onChange={(text) => onChange(text.replace(/\W/g, ""))}
      {...input}
    />
  );
}
