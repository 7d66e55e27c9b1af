import { useRef, useState } from "react";
import { api, type Instance } from "../../host";
import { useAsync, useStore } from "../../runtime";

/**
 * The page's instance: read again whenever a game starts or ends, or the list of instances is reloaded, while the
 * list has it. One that has left the list was deleted, and is asked nothing more.
 */
export function useShownInstance(id: string) {
  const runningCount = useStore((state) => state.running.length);
  const listed = useStore((state) => state.instances);
  const reason = useRef({ id, runningCount, listed });
  if (reason.current.id !== id || listed.some((instance) => instance.id === id)) {
    reason.current = { id, runningCount, listed };
  }
  const { current } = reason;
  const { data, error, reload } = useAsync(
    () => api.getInstance(id),
    [current.id, current.runningCount, current.listed],
  );

  // What a save answered stands in for the reading that it outdates.
  const [saved, setSaved] = useState<{ instance: Instance; outdates: Instance | undefined }>();
  const instance = saved && saved.outdates === data ? saved.instance : data;
  return { instance, error, reload, show: (instance: Instance) => setSaved({ instance, outdates: data }) };
}
