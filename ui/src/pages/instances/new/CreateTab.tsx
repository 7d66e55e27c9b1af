import { useState } from "react";
import { Chip, ErrorNotice, Field, Icon, SelectBox, Switch, TextInput } from "../../../components";
import { cx, LOADER_LABEL, tr } from "../../../runtime";
import { IconField, LoaderVersionField } from "../fields";
import { installsMods, LEGACY_PVP, switchOptimize, TEMPLATES, toggleTemplate } from "./choices";
import type { NewInstance } from "./useNewInstance";

function Templates({ choices, change }: NewInstance) {
  return (
    <div className="field">
      <span className="field-label">
        {tr("Balíčky modů — můžeš jich vybrat víc najednou", "Mod packs — you can pick several")}
      </span>
      <div className="create-templates">
        {TEMPLATES.map((template) => {
          const on = choices.templates.includes(template);
          return (
            <button
              key={template.id}
              type="button"
              className={cx("card create-template", on && "on")}
              aria-pressed={on}
              onClick={() => change(toggleTemplate(choices, template))}
            >
              <Icon name={template.icon} className={on ? "accent" : "muted"} />
              {on && <Icon name="check" size={16} className="create-tick accent" />}
              <b>{template.title}</b>
              <span className="small muted">{tr(...template.text)}</span>
            </button>
          );
        })}
      </div>
    </div>
  );
}

function Optimization({ choices, change }: NewInstance) {
  const title = tr("Optimalizace (Max FPS)", "Optimization (Max FPS)");
  return (
    <div className="card create-optimize">
      <Icon name="zap" className={choices.optimize ? "accent" : "muted"} />
      <div className="grow">
        <b>{title}</b>
        <div className="small muted">
          Sodium, Lithium, FerriteCore, ImmediatelyFast, EntityCulling, ModernFix, Dynamic FPS
        </div>
      </div>
      <Switch label={title} on={choices.optimize} onChange={(on) => change(switchOptimize(choices, on))} />
    </div>
  );
}

function Loaders({ choices, change }: NewInstance) {
  const modded = installsMods(choices);
  const lacksMods =
    modded && !["fabric", "quilt"].includes(choices.loader) && !choices.templates.includes(LEGACY_PVP);
  const chosenLabel = LOADER_LABEL[choices.loader];
  return (
    <div className="field">
      <span className="field-label">Loader</span>
      <div className="inline wrap">
        {Object.entries(LOADER_LABEL).map(([loader, label]) => (
          <Chip
            key={loader}
            on={loader === choices.loader}
            disabled={modded && loader === "vanilla"}
            onClick={() => change({ loader })}
          >
            {label}
          </Chip>
        ))}
      </div>
      {lacksMods && (
        <span className="field-hint">
          {tr(
            `Flashback, Iris a většina cinematic modů jsou pro Fabric — na ${chosenLabel} se nainstaluje jen to, co existuje.`,
            `Flashback, Iris and most cinematic mods are Fabric-only — on ${chosenLabel} only what exists will be installed.`,
          )}
        </span>
      )}
    </div>
  );
}

function GameVersionField({ choices, change, gameVersions }: NewInstance) {
  const [snapshots, setSnapshots] = useState(false);
  const title = tr("Verze Minecraftu", "Minecraft version");
  const offered = gameVersions.data?.filter(
    ({ id, kind }) => snapshots || kind === "release" || id === choices.mcVersion,
  );
  return (
    <div className="field">
      <div className="inline spread">
        <span className="field-label">{title}</span>
        <label className="check create-snapshots">
          <input
            type="checkbox"
            checked={snapshots}
            onChange={(event) => setSnapshots(event.target.checked)}
          />
          {tr("snapshoty", "snapshots")}
        </label>
      </div>
      <SelectBox
        aria-label={title}
        value={choices.mcVersion}
        onChange={(event) => change({ mcVersion: event.target.value })}
      >
        {offered?.map(({ id, kind }) => (
          <option key={id} value={id}>
            {kind === "release" ? id : `${id} (${kind})`}
          </option>
        ))}
      </SelectBox>
    </div>
  );
}

export function CreateTab({ form }: { form: NewInstance }) {
  const { choices, change, gameVersions, loaderVersions } = form;
  return (
    <div className="stack">
      <ErrorNotice error={gameVersions.error} onRetry={gameVersions.reload} />
      <Templates {...form} />
      <Optimization {...form} />
      <div className="field-pair">
        <Field label={tr("Název", "Name")}>
          <TextInput
            placeholder={tr("Moje instance", "My instance")}
            value={choices.name}
            onChange={(name) => change({ name })}
          />
        </Field>
        <IconField
          icon={choices.icon || "mc:diamond"}
          template={choices.templates[0]?.id ?? ""}
          size={38}
          action={tr("Vybrat ikonu", "Choose icon")}
          onChange={(icon) => change({ icon })}
        />
      </div>
      <Loaders {...form} />
      <div className="field-pair">
        <GameVersionField {...form} />
        <LoaderVersionField
          {...loaderVersions}
          loader={choices.loader}
          value={choices.loaderVersion}
          onChange={(loaderVersion) => change({ loaderVersion })}
        />
      </div>
    </div>
  );
}
