import { Callout, ErrorNotice, Field, SelectBox } from "../../../components";
import { api, type Instance } from "../../../host";
import { LOADER_LABEL, tr, useAsync } from "../../../runtime";
import { LoaderVersionField, useLoaderVersions } from "../../instances/fields";
import type { DraftProps } from "./useDraft";

export function VersionCard({ saved, draft, edit }: DraftProps & { saved: Instance }) {
  const gameVersions = useAsync(api.gameVersions, [saved.mcVersion]);
  const loaderVersions = useLoaderVersions(draft.loader, draft.mcVersion);
  const listed =
    gameVersions.data?.filter(({ id, kind }) => kind === "release" || id === saved.mcVersion) ?? [];
  // The instance's own version is offered even when the list could not be read.
  const offered = new Set([...listed.map(({ id }) => id), saved.mcVersion]);

  return (
    <div className="card pad stack">
      <h3>{tr("Verze", "Version")}</h3>
      <div className="field-pair">
        <Field label="Minecraft">
          <SelectBox value={draft.mcVersion} onChange={(event) => edit({ mcVersion: event.target.value })}>
            {[...offered].map((id) => (
              <option key={id}>{id}</option>
            ))}
          </SelectBox>
        </Field>
        <Field label="Loader">
          <SelectBox value={draft.loader} onChange={(event) => edit({ loader: event.target.value })}>
            {Object.entries(LOADER_LABEL).map(([loader, label]) => (
              <option key={loader} value={loader}>
                {label}
              </option>
            ))}
          </SelectBox>
        </Field>
      </div>
      {draft.loader !== "vanilla" && (
        <LoaderVersionField
          {...loaderVersions}
          loader={draft.loader}
          value={draft.loaderVersion}
          onChange={(loaderVersion) => edit({ loaderVersion })}
        />
      )}
      <ErrorNotice error={gameVersions.error} onRetry={gameVersions.reload} />
      {(draft.mcVersion !== saved.mcVersion || draft.loader !== saved.loader) && (
        <Callout tone="red">
          {tr(
            "Po změně verze nemusí mody fungovat. Pak je aktualizuj v záložce Obsah (Zkontrolovat aktualizace).",
            "Mods may stop working after a version change. Update them in the Content tab (Check for updates).",
          )}
        </Callout>
      )}
    </div>
  );
}
