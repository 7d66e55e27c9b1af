import { api, type Instance } from "../../host";
import { createStore, play, reloadInstances, toast, toastError, tr, useStore } from "../../runtime";

/** The game versions that the home page offers; the first is the default. */
export const HOME_VERSIONS = ["26.3", "26.2", "26.1.2", "1.21.11", "1.21.10"] as const;

/** The instances of this group are the home page's own. */
export const HOME_GROUP = "Quelmar";

/** By version. It outlives the page, so that leaving and coming back cannot make a second instance. */
const creating = createStore<Record<string, boolean>>({});

export const useHomeVersion = (): string =>
  useStore(({ prefs }) => HOME_VERSIONS.find((version) => version === prefs.homeVersion) ?? HOME_VERSIONS[0]);

/** None until the first PLAY for this version. */
export const useHomeInstance = (version: string): Instance | undefined =>
  useStore(({ instances }) =>
    instances.find((it) => it.group === HOME_GROUP && it.mcVersion === version && it.loader === "fabric"),
  );

export const useIsCreating = (version: string) =>
  creating.useSelected((versions) => versions[version] ?? false);

export async function createAndPlay(version: string) {
  creating.set({ [version]: true });
  toast(
    tr(
      `Připravuji Minecraft ${version} s Quelmar optimalizacemi…`,
      `Setting up Minecraft ${version} with Quelmar optimizations…`,
    ),
  );
  try {
    const wanted = {
      name: `Quelmar ${version}`,
      icon: "zap",
      group: HOME_GROUP,
      mcVersion: version,
      loader: "fabric",
      loaderVersion: "",
    };
    // Also after a failure: an instance that was made by then is the one for the next press.
    const { id } = await api.createInstance(wanted, [], true).finally(reloadInstances);
    await play(id);
  } catch (error) {
    toastError(error);
  } finally {
    creating.set({ [version]: false });
  }
}
