import { store } from "./store/state";

const MASK = "••••••";

/** The shell redraws every page when the settings change, so this may be asked while drawing. */
export const isStreamerMode = () => store.get().settings?.streamerMode ?? false;

/** Every server address and world name is shown through this: streamer mode puts `standIn` in its place. */
export const conceal = (privateText: string, standIn = MASK) => (isStreamerMode() ? standIn : privateText);

const asPattern = (text: string) => text.replace(/[.*+?^${}()|[\]\\]/g, "\\$&");

/**
 * For texts that may quote an address or a world name, such as the back end's errors. All are looked for at
 * once, the longer first: of "Base" and "Base coords 1200 -340", hiding the one would leave the rest of the other.
 */
export function concealIn(text: string, ...privateTexts: (string | null | undefined)[]): string {
  const secrets = [...new Set(privateTexts.filter((secret): secret is string => !!secret))];
  if (!isStreamerMode() || secrets.length === 0) return text;
  secrets.sort((one, other) => other.length - one.length);
  return text.replace(new RegExp(secrets.map(asPattern).join("|"), "g"), () => MASK);
}

/** A server is often named after its address, or not at all. */
export const serverName = ({ name, address }: { name: string; address: string }) =>
  concealIn(name || address, address);
