import { CONTENT_KINDS } from "../../catalogues/contentKinds";
import { Button, EmptyState, ErrorNotice, Icon, SkeletonList, Thumb } from "../../components";
import type { ContentKind, SearchHit } from "../../host";
import { fmtNum, fmtSince, tr } from "../../runtime";
import { categoryLabel } from "./catalogue";
import { InstallButton } from "./InstallButton";
import type { Installing } from "./useInstalling";
import type { Search } from "./useSearch";

const SHOWN_CATEGORIES = 3;

interface HitProps {
  kind: ContentKind;
  installing: Installing;
  onOpen: (hit: SearchHit) => void;
}

export function Results({ search, game, ...hitProps }: HitProps & { search: Search; game: string }) {
  const { hits, loading, error } = search;
  if (hits.length === 0 && loading) return <SkeletonList rows={6} />;
  if (hits.length === 0 && error === null) {
    const text =
      hitProps.kind === "modpack"
        ? tr("Zkus jiné hledání.", "Try another search.")
        : tr(`Pro ${game} se nic nenašlo.`, `Nothing found for ${game}.`);
    return <EmptyState icon="search" title={tr("Žádné výsledky", "No results")} text={text} />;
  }
  return (
    <>
      {hits.length > 0 && (
        <div className="browse-hits">
          {hits.map((hit) => (
            <HitCard key={hit.id} hit={hit} {...hitProps} />
          ))}
        </div>
      )}
      <ErrorNotice error={error} onRetry={search.loadMore} />
      {search.hasMore && error === null && (
        <Button className="browse-more" busy={loading} onClick={search.loadMore}>
          {tr("Načíst další", "Load more")}
        </Button>
      )}
    </>
  );
}

function HitCard({ hit, kind, installing, onOpen }: HitProps & { hit: SearchHit }) {
  return (
    <article className="card browse-hit" aria-label={hit.title}>
      <Thumb large src={hit.iconUrl} icon={CONTENT_KINDS[kind].icon} />
      <div className="grow">
        <div className="browse-hit-name">
          <button type="button" className="ellipsis" onClick={() => onOpen(hit)}>
            {hit.title}
          </button>
          {hit.author && <span className="small muted ellipsis">{`${tr("od", "by")} ${hit.author}`}</span>}
        </div>
        <p>{hit.description}</p>
        <div className="browse-hit-stats small muted">
          <span>
            <Icon name="download" size={13} /> {fmtNum(hit.downloads)}
          </span>
          <span>
            <Icon name="clock" size={13} /> {fmtSince(hit.updated)}
          </span>
          {hit.categories.slice(0, SHOWN_CATEGORIES).map((category) => (
            <span key={category} className="badge">
              {categoryLabel(category, kind)}
            </span>
          ))}
        </div>
      </div>
      <InstallButton
        kind={kind}
        installed={installing.hasProject(hit.id)}
        busy={installing.isPending(hit.id)}
        onClick={() => installing.install(hit)}
      />
    </article>
  );
}
