import { store } from "./store/state";

const MASK = "••••••";

/** The shell redraws every page when the settings change, so this may be asked while drawing. */
export const isStreamerMode = () => store.get().settings?.streamerMode ?? false;

/** Every server address and world name is shown through this: streamer mode puts `standIn` in its place. */
export const conceal = (privateText: string, standIn = MASK) => (isStreamerMode() ? standIn : privateText);

/** For texts that may quote an address or a world name, such as the back end's errors. */
export function concealIn(text: string, ...privateTexts: (string | null | undefined)[]): string {
  return privateTexts.reduce<string>(
    (shown, secret) => (secret ? shown.replaceAll(secret, () => conceal(secret)) : shown),
    text,
  );
}

/** A server is often named after its address, or not at all. */
export const serverName = ({ name, address }: { name: string; address: string }) =>
  concealIn(name || address, address);
