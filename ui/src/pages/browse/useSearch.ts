import { useEffect, useState } from "react";
import { api, type SearchHit, type SearchQuery } from "../../host";
import { errText, useLatestOnly } from "../../runtime";

export type Filters = Omit<SearchQuery, "offset">;
export type Search = ReturnType<typeof useSearch>;

interface Results {
  hits: SearchHit[];
  total: number;
  /** How many the service has sent; a project that moved between two pages is shown only once. */
  received: number;
  loading: boolean;
  error: string | null;
}

const NO_RESULTS: Results = { hits: [], total: 0, received: 0, loading: false, error: null };

/** Searches anew whenever the filters change; null searches nothing. */
export function useSearch(filters: Filters | null) {
  const [results, setResults] = useState({ ...NO_RESULTS, loading: true });
  const begin = useLatestOnly();

  async function loadAfter(shown: Results) {
    const isNewest = begin();
    if (!filters) return setResults(NO_RESULTS);
    setResults({ ...shown, loading: true, error: null });
    try {
      const page = await api.search({ ...filters, offset: shown.received });
      const fresh = page.hits.filter((hit) => !shown.hits.some(({ id }) => id === hit.id));
      const received = shown.received + page.hits.length;
      const total = page.hits.length > 0 ? page.total : received;
      if (isNewest()) setResults({ ...NO_RESULTS, hits: [...shown.hits, ...fresh], total, received });
    } catch (error) {
      if (isNewest()) setResults({ ...shown, loading: false, error: errText(error) });
    }
  }

  // biome-ignore lint/correctness/useExhaustiveDependencies: the filters count by their content
  useEffect(() => void loadAfter(NO_RESULTS), [JSON.stringify(filters)]);

  return { ...results, hasMore: results.received < results.total, loadMore: () => loadAfter(results) };
}
