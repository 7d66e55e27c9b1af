import { CONTENT_KINDS } from "../../../catalogues/contentKinds";
import { Button, Callout, EmptyState, Icon } from "../../../components";
import { type ContentEntry, type ContentKind, type Instance, opener } from "../../../host";
import { toastError, tr } from "../../../runtime";
import type { Updates } from "./useContent";

const OPTIFINE_PAGE = "https://optifine.net/downloads";

export function DropOverlay() {
  return (
    <div className="content-drop">
      <div>
        <Icon name="download" size={40} />
        <b>{tr("Pusť soubory sem", "Drop files here")}</b>
        <span className="muted">
          {tr(".jar → mody, .zip → resource packy / shadery", ".jar → mods, .zip → resource packs / shaders")}
        </span>
      </div>
    </div>
  );
}

export function OptiFineCallout({ instance, entries }: { instance: Instance; entries: ContentEntry[] }) {
  const applies = instance.mcVersion.startsWith("1.8") && instance.loader === "forge";
  if (!applies || entries.some(({ title, file }) => /optifine/i.test(title + file))) return null;
  const open = (
    <Button small icon="external" onClick={() => opener.openUrl(OPTIFINE_PAGE).catch(toastError)}>
      OptiFine
    </Button>
  );
  return (
    <Callout icon="zap" action={open}>
      {tr("Pro nejvíc FPS na 1.8.9 přidej", "For the most FPS on 1.8.9 add")} <b>OptiFine 1.8.9 HD U M5</b>.{" "}
      {tr(
        "Automaticky stáhnout nejde (autor to zakazuje) — stáhni ho a přetáhni .jar sem do okna.",
        "It can't be downloaded automatically (its author forbids it) — download it and drag the .jar into this window.",
      )}
    </Callout>
  );
}

export function UpdatesCallout({ updates: { available, applying, apply } }: { updates: Updates }) {
  if (available.length === 0) return null;
  const updateAll = (
    <Button small variant="primary" busy={applying} onClick={() => apply(available)}>
      {tr("Aktualizovat vše", "Update all")}
    </Button>
  );
  return (
    <Callout icon="download" action={updateAll}>
      {tr("Dostupné aktualizace", "Updates available")}: <b>{available.length}</b>.{" "}
      {tr("Před aktualizací se automaticky udělá záloha.", "A backup is made automatically before updating.")}
    </Callout>
  );
}

/** What the last check could not ask about. */
export function UncheckedCallout({ updates: { unchecked } }: { updates: Updates }) {
  if (unchecked.length === 0) return null;
  return (
    <Callout tone="warn">
      {tr("Tohle se zkontrolovat nepodařilo:", "These couldn't be checked:")}
      {unchecked.map((line) => (
        <div key={line} className="selectable">
          {line}
        </div>
      ))}
    </Callout>
  );
}

export function NoContent({
  kind,
  loader,
  onBrowse,
}: {
  kind: ContentKind;
  loader: string;
  onBrowse: () => void;
}) {
  if (kind === "mod" && loader === "vanilla") {
    return (
      <EmptyState
        icon="puzzle"
        title={tr("Vanilla nepodporuje mody", "Vanilla doesn't support mods")}
        text={tr(
          "V nastavení instance přepni loader na Fabric (doporučeno) nebo jiný.",
          "Switch the loader to Fabric (recommended) or another one in the instance settings.",
        )}
      />
    );
  }
  const { icon, label } = CONTENT_KINDS[kind];
  return (
    <EmptyState
      icon={icon}
      title={`${tr("Žádné", "No")} ${tr(...label).toLowerCase()}`}
      text={tr(
        "Přidej je z Modrinthu / CurseForge, nebo sem přetáhni soubory.",
        "Add them from Modrinth / CurseForge, or drag files in here.",
      )}
    >
      <Button icon="search" onClick={onBrowse}>
        {tr("Procházet", "Browse")}
      </Button>
    </EmptyState>
  );
}
