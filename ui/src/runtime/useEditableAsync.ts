import { type DependencyList, useState } from "react";
import { useAsync } from "./hooks";

/** `useAsync` with a local copy that events and answers keep current until the next load replaces it. */
export function useEditableAsync<Data>(load: () => Promise<Data>, dependencies: DependencyList) {
  const loaded = useAsync(load, dependencies);
  const [edited, setEdited] = useState<{ from: Data; data: Data }>();
  const from = loaded.data;

  function edit(change: (current: Data) => Data) {
    if (from === undefined) return;
    setEdited((last) => ({ from, data: change(last?.from === from ? last.data : from) }));
  }

  return { ...loaded, data: edited && edited.from === from ? edited.data : from, edit };
}
