import { useState } from "react";
import { Button, Field, Icon, IconPicker, InstanceIcon, SelectBox } from "../../components";
import { api, type LoaderVersion } from "../../host";
import { tr, useAsync } from "../../runtime";
import "./fields.css";

// What the creation dialog and the settings tab both ask of an instance.

const OFFERED_LOADER_VERSIONS = 80;

interface IconFieldProps {
  icon: string;
  template: string;
  instanceId?: string;
  size: number;
  action: string;
  hint?: string;
  onChange: (icon: string) => void;
}

export function IconField({ icon, template, instanceId, size, action, hint, onChange }: IconFieldProps) {
  const [picking, setPicking] = useState(false);
  return (
    <div className="field">
      <span className="field-label">{tr("Ikona", "Icon")}</span>
      <div className="inline wrap icon-field">
        <button
          type="button"
          className="icon-field-tile"
          title={action}
          tabIndex={-1}
          aria-hidden
          onClick={() => setPicking(true)}
        >
          <InstanceIcon instance={{ id: instanceId, icon, template }} size={size} />
          <Icon name="edit" size={18} className="icon-field-mark" />
        </button>
        <Button icon="palette" onClick={() => setPicking(true)}>
          {action}
        </Button>
        {hint && <span className="field-hint">{hint}</span>}
      </div>
      {picking && (
        <IconPicker
          value={icon}
          template={template}
          instanceId={instanceId}
          onChange={onChange}
          onClose={() => setPicking(false)}
        />
      )}
    </div>
  );
}

export interface LoaderVersions {
  /** Undefined while there is nothing to ask for, or no answer. */
  list: LoaderVersion[] | undefined;
  error: string | null;
}

export function useLoaderVersions(loader: string, game: string): LoaderVersions {
  const { data, loading, error } = useAsync(
    async () => (loader === "vanilla" || !game ? undefined : api.loaderVersions(loader, game)),
    [loader, game],
  );
  if (loading) return { list: undefined, error: null };
  if (error === null) return { list: data, error };
  return {
    list: undefined,
    error: tr("Nepodařilo se načíst verze loaderu", "Couldn't load loader versions"),
  };
}

interface LoaderVersionFieldProps extends LoaderVersions {
  loader: string;
  value: string;
  onChange: (version: string) => void;
}

export function LoaderVersionField({ loader, list = [], error, value, onChange }: LoaderVersionFieldProps) {
  const offered = list.slice(0, OFFERED_LOADER_VERSIONS);
  const isUnlisted = value !== "" && !offered.some(({ version }) => version === value);
  return (
    <Field
      label={tr("Verze loaderu", "Loader version")}
      hint={error && <span className="error-text">{error}</span>}
    >
      <SelectBox
        value={value}
        disabled={offered.length === 0 && !isUnlisted}
        onChange={(event) => onChange(event.target.value)}
      >
        {loader !== "vanilla" && (
          <option value="">{tr("Doporučená (automaticky)", "Recommended (automatic)")}</option>
        )}
        {isUnlisted && <option value={value}>{value}</option>}
        {offered.map(({ version, stable }) => (
          <option key={version} value={version}>
            {stable ? version : `${version} (beta)`}
          </option>
        ))}
      </SelectBox>
    </Field>
  );
}
