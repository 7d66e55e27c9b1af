import { useState } from "react";
import { api } from "../../../host";
import { LOADER_LABEL, tr, useAsync } from "../../../runtime";
import { useLoaderVersions } from "../fields";
import { type Choices, describeInstance, FIRST_CHOICES, installsMods, withChange } from "./choices";

export type NewInstance = ReturnType<typeof useNewInstance>;

/** The state of the create tab. It lives in the dialog, so that it survives a look at the other tab. */
export function useNewInstance() {
  const [chosen, setChosen] = useState(FIRST_CHOICES);
  const gameVersions = useAsync(api.gameVersions, []);
  const newestRelease = gameVersions.data?.find(({ kind }) => kind === "release")?.id ?? "";
  const choices = { ...chosen, mcVersion: chosen.mcVersion || newestRelease };
  const { loader, mcVersion, templates, optimize } = choices;
  const isVanilla = loader === "vanilla";

  const loaderVersions = useLoaderVersions(loader, mcVersion);
  const label = LOADER_LABEL[loader];
  const loaderError =
    loaderVersions.list?.length === 0
      ? tr(`${label} pro ${mcVersion} zatím neexistuje`, `${label} doesn't exist for ${mcVersion} yet`)
      : loaderVersions.error;

  return {
    choices,
    change: (change: Partial<Choices>) => setChosen((before) => withChange(before, change)),
    gameVersions,
    loaderVersions: { list: loaderVersions.list, error: loaderError },
    // Mods need a loader.
    canCreate: mcVersion !== "" && loaderError === null && !(isVanilla && installsMods(choices)),
    create: () =>
      api.createInstance(
        describeInstance(choices),
        isVanilla ? [] : templates.map(({ id }) => id),
        optimize && !isVanilla,
      ),
  };
}
