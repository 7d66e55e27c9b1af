import { useState } from "react";
import { CONTENT_KINDS, sourceName } from "../../catalogues/contentKinds";
import { Button, Callout, IconButton, Page, PageHeader, Segmented, SelectBox } from "../../components";
import type { ContentKind, ContentSource, Instance, SearchHit } from "../../host";
import { fmtGame, go, tr, useSettled, useStore } from "../../runtime";
import { ModAssistantDialog } from "./assistant/ModAssistantDialog";
import { CategoryChips, KindTabs, SearchBar } from "./filters";
import { ManualDownloadDialog } from "./ManualDownloadDialog";
import { KeyNotice, NoInstance } from "./notices";
import { ProjectDialog } from "./ProjectDialog";
import { RecordingPicks } from "./RecordingPicks";
import { Results } from "./Results";
import { useInstalling } from "./useInstalling";
import { type Filters, useSearch } from "./useSearch";
import "./browse.css";

const TYPING_PAUSE_MS = 300;
const SOURCES = (["modrinth", "curseforge"] as const).map((value) => ({ value, label: sourceName(value) }));

const pageTitle = () => tr("Mody a modpacky", "Mods and modpacks");

interface BrowsePageProps {
  instanceId?: string;
  initialKind?: string;
  initialQuery?: string;
}

export function BrowsePage(props: BrowsePageProps) {
  const instances = useStore((state) => state.instances);
  const [chosenId, choose] = useState(props.instanceId);
  const instance =
    instances.find(({ id }) => id === chosenId) ??
    instances.find(({ loader }) => loader !== "vanilla") ??
    instances[0];
  // The list is reordered by every new instance, and a finished modpack must not become the target unasked.
  if (instance && instance.id !== chosenId) choose(instance.id);
  return (
    <Page className="browse">
      {instance ? (
        <Catalogue {...props} instance={instance} onChoose={choose} />
      ) : (
        <>
          <PageHeader title={pageTitle()} />
          <NoInstance />
        </>
      )}
    </Page>
  );
}

const kindNamed = (name = "") => (Object.hasOwn(CONTENT_KINDS, name) ? (name as ContentKind) : "mod");

function Catalogue({
  instanceId,
  initialKind,
  initialQuery = "",
  instance,
  onChoose,
}: BrowsePageProps & { instance: Instance; onChoose: (id: string) => void }) {
  const [source, setSource] = useState<ContentSource>("modrinth");
  const [{ kind, category }, setShelf] = useState({ kind: kindNamed(initialKind), category: "" });
  const [sort, setSort] = useState<Filters["sort"]>("relevance");
  const [typed, setTyped] = useState(initialQuery);
  const [openHit, setOpenHit] = useState<SearchHit | null>(null);
  const hasKey = useStore(({ settings, system }) =>
    Boolean(settings?.curseforgeKey.trim() || system?.hasCfKey),
  );

  const query = useSettled(typed, TYPING_PAUSE_MS);
  const isModpack = kind === "modpack";
  const onModrinth = source === "modrinth";
  const needsKey = !onModrinth && !hasKey;
  const fit = isModpack
    ? { gameVersion: "", loader: "" }
    : { gameVersion: instance.mcVersion, loader: instance.loader };
  const search = useSearch(
    needsKey ? null : { source, query, kind, sort, category: onModrinth ? category : "", ...fit },
  );
  const installing = useInstalling(instance.id, kind);

  const game = fmtGame(instance.loader, instance.mcVersion);
  const showsPicks = kind === "mod" && !query && onModrinth && ["fabric", "quilt"].includes(instance.loader);
  return (
    <>
      <div className="browse-head">
        {instanceId && (
          <IconButton
            icon="left"
            label={tr("Zpět", "Back")}
            onClick={() => go({ page: "instance", id: instanceId, tab: "content" })}
          />
        )}
        <PageHeader
          className="grow"
          title={pageTitle()}
          subtitle={
            isModpack
              ? tr("Modpack si vytvoří vlastní instanci", "A modpack creates its own instance")
              : tr(`Pro ${game}`, `For ${game}`)
          }
        >
          {isModpack ? <AssistantButton /> : <InstancePicker value={instance.id} onChange={onChoose} />}
          <Segmented value={source} options={SOURCES} onChange={setSource} />
        </PageHeader>
      </div>

      <div className="stack">
        <KindTabs value={kind} onChange={(next) => setShelf({ kind: next, category: "" })} />
        <SearchBar source={source} text={typed} onType={setTyped} sort={sort} onSort={setSort} />
        {onModrinth && (
          <CategoryChips
            kind={kind}
            value={category}
            onChange={(next) => setShelf({ kind, category: next })}
          />
        )}
        {kind === "mod" && instance.loader === "vanilla" && (
          <Callout tone="red">
            {tr(
              `Instance ${instance.name} je Vanilla — mody v ní nepoběží. Vyber jinou instanci nebo změň loader v nastavení instance.`,
              `Instance ${instance.name} is Vanilla — mods won't run in it. Pick another instance or change the loader in the instance settings.`,
            )}
          </Callout>
        )}
        {showsPicks && <RecordingPicks installing={installing} />}
        {needsKey ? (
          <KeyNotice />
        ) : (
          <Results search={search} kind={kind} game={game} installing={installing} onOpen={setOpenHit} />
        )}
      </div>

      {openHit && (
        <ProjectDialog
          hit={openHit}
          kind={kind}
          instance={instance}
          installing={installing}
          onClose={() => setOpenHit(null)}
        />
      )}
      {installing.manual.length > 0 && (
        <ManualDownloadDialog files={installing.manual} onClose={installing.dismissManual} />
      )}
    </>
  );
}

function AssistantButton() {
  const [open, setOpen] = useState(false);
  return (
    <>
      <Button
        variant="primary"
        icon="sparkles"
        title={tr("Nech si poradit a sestavit modpack od Stribou", "Let Stribo suggest and build a modpack")}
        onClick={() => setOpen(true)}
      >
        {tr("Sestavit s Striboem", "Build with Stribo")}
      </Button>
      {open && <ModAssistantDialog onClose={() => setOpen(false)} />}
    </>
  );
}

function InstancePicker({ value, onChange }: { value: string; onChange: (id: string) => void }) {
  const instances = useStore((state) => state.instances);
  const label = tr("Instalovat do", "Install into");
  return (
    <SelectBox
      className="browse-instance"
      title={label}
      aria-label={label}
      value={value}
      onChange={({ target }) => onChange(target.value)}
    >
      {instances.map(({ id, name, loader, mcVersion }) => (
        <option key={id} value={id}>{`${name} — ${fmtGame(loader, mcVersion)}`}</option>
      ))}
    </SelectBox>
  );
}
