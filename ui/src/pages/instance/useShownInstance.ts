import { useState } from "react";
import { api, type Instance } from "../../host";
import { useAsync, useStore } from "../../runtime";

/** The page's instance: read again whenever a game starts or ends, or the list of instances is reloaded. */
export function useShownInstance(id: string) {
  const runningCount = useStore((state) => state.running.length);
  const listed = useStore((state) => state.instances);
  const { data, error, reload } = useAsync(() => api.getInstance(id), [id, runningCount, listed]);

  // What a save answered stands in for the reading that it outdates.
  const [saved, setSaved] = useState<{ instance: Instance; outdates: Instance | undefined }>();
  const instance = saved && saved.outdates === data ? saved.instance : data;
  return { instance, error, reload, show: (instance: Instance) => setSaved({ instance, outdates: data }) };
}
