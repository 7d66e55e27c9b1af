import { storeState } from "../../runtime";

const HOST_AND_PORT = /^(\[[\da-f:.]+\]|[\p{L}\p{N}_][\p{L}\p{N}_.-]*)(:\d{1,5})?$/iu;

/** Empty for any other value, which a peer's launcher is free to send and which cannot be drawn. */
export const textOf = (value: unknown): string => (typeof value === "string" ? value : "");

/** To a launch "world:…" means one of the player's own worlds, which no friend may pick. */
export const isServerAddress = (text: unknown): text is string =>
  typeof text === "string" && HOST_AND_PORT.test(text) && !text.startsWith("world:");

/** Loading any other address would tell its owner who is looking, and from where. */
export function isSharedClip(url: unknown): url is string {
  const { apiUrl, mirrorUrl } = storeState().installation ?? {};
  const places = [apiUrl && `${apiUrl}/u/`, mirrorUrl && `${mirrorUrl}/quelmar/u/`];
  return typeof url === "string" && places.some((place) => place && url.startsWith(place));
}
