import { useEffect, useState } from "react";
import {
  Button,
  EmptyState,
  ErrorNotice,
  Icon,
  Page,
  PageHeader,
  SearchField,
  Segmented,
} from "../../components";
import type { Instance } from "../../host";
import { LOADER_LABEL, locale, reloadInstances, tr, trCount, useStore } from "../../runtime";
import { InstanceCard, NewInstanceCard } from "./InstanceCard";
import { NewInstanceDialog } from "./new/NewInstanceDialog";
import "./instances.css";

const CARDS_PER_FRAME = 24;

const matches = ({ name, mcVersion }: Instance, search: string) =>
  name.toLowerCase().includes(search.toLowerCase()) || mcVersion.includes(search);

/** By name, and the instances without a group last. */
function groupNames(instances: Instance[]): string[] {
  const names = [...new Set(instances.map(({ group }) => group))];
  return names.sort((a, b) => Number(!a) - Number(!b) || a.localeCompare(b, locale()));
}

/** Hundreds of cards at once would hold up the window, so a long list grows frame by frame. */
function useGradually<Item>(items: Item[]): Item[] {
  const [count, setCount] = useState(CARDS_PER_FRAME);
  useEffect(() => {
    if (count >= items.length) return;
    const frame = requestAnimationFrame(() => setCount(count + CARDS_PER_FRAME));
    return () => cancelAnimationFrame(frame);
  }, [count, items.length]);
  return items.slice(0, count);
}

function Groups({ instances, onNew }: { instances: Instance[]; onNew: () => void }) {
  const names = groupNames(instances);
  const drawn = useGradually(names.flatMap((name) => instances.filter(({ group }) => group === name)));
  return names.map((name) => (
    <section key={name} className="instances-group">
      {names.length > 1 && (
        <h2 className="section-title">
          <Icon name="folder" size={16} className="muted" />
          <span className="ellipsis">{name || tr("Bez složky", "No folder")}</span>
        </h2>
      )}
      <div className="card-grid rise">
        {drawn.map(
          (instance) => instance.group === name && <InstanceCard key={instance.id} instance={instance} />,
        )}
        {name === names.at(-1) && <NewInstanceCard onClick={onNew} />}
      </div>
    </section>
  ));
}

export function InstancesPage() {
  const instances = useStore((state) => state.instances);
  const error = useStore((state) => state.instancesError);
  const [search, setSearch] = useState("");
  const [chosenLoader, setLoader] = useState("");
  const [creating, setCreating] = useState(false);

  const usedLoaders = Object.entries(LOADER_LABEL)
    .filter(([loader]) => instances.some((instance) => instance.loader === loader))
    .map(([value, label]) => ({ value, label }));
  const loader = usedLoaders.some(({ value }) => value === chosenLoader) ? chosenLoader : "";
  const shown = instances.filter(
    (instance) => matches(instance, search) && (!loader || instance.loader === loader),
  );

  const newButton = (
    <Button variant="primary" icon="plus" onClick={() => setCreating(true)}>
      {tr("Nová instance", "New instance")}
    </Button>
  );

  return (
    <Page>
      <PageHeader
        title={tr("Instance", "Instances")}
        subtitle={trCount(
          instances.length,
          [
            "{n} instance · klikni pro detail, ▶ pro spuštění",
            "{n} instance · klikni pro detail, ▶ pro spuštění",
            "{n} instancí · klikni pro detail, ▶ pro spuštění",
          ],
          ["{n} instance · click for details, ▶ to play", "{n} instances · click for details, ▶ to play"],
        )}
      >
        <SearchField
          className="instances-search"
          placeholder={tr("Hledat", "Search")}
          value={search}
          onChange={setSearch}
        />
        {newButton}
      </PageHeader>
      <ErrorNotice error={error} onRetry={reloadInstances} />
      <Segmented
        value={loader}
        options={[{ value: "", label: tr("Vše", "All") }, ...usedLoaders]}
        onChange={setLoader}
      />
      <Groups instances={shown} onNew={() => setCreating(true)} />
      {instances.length === 0 && !error && (
        <EmptyState
          icon="box"
          title={tr("Zatím žádná instance", "No instances yet")}
          text={tr(
            "Instance = samostatná verze Minecraftu s vlastními mody, světy a nastavením.",
            "An instance is a separate copy of Minecraft with its own mods, worlds and settings.",
          )}
        >
          {newButton}
        </EmptyState>
      )}
      {creating && <NewInstanceDialog onClose={() => setCreating(false)} />}
    </Page>
  );
}
