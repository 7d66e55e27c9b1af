import { type DependencyList, useCallback, useEffect, useEffectEvent, useState } from "react";
import { type HostEvents, listen } from "../host";
import { errText } from "./format";
import { latestOnly } from "./latest";
import { toastError } from "./store/toasts";

export interface Async<Data> {
  /** Undefined until the first success; a later failure leaves it. */
  data: Data | undefined;
  loading: boolean;
  error: string | null;
  reload: () => void;
}

/** Loads when the dependencies change. A reply to an older run is dropped. */
export function useAsync<Data>(load: () => Promise<Data>, dependencies: DependencyList): Async<Data> {
  const [state, setState] = useState<Omit<Async<Data>, "reload">>({
    data: undefined,
    loading: true,
    error: null,
  });
  const [run, setRun] = useState(0);

  // biome-ignore lint/correctness/useExhaustiveDependencies: the caller names what `load` depends on
  useEffect(() => {
    let current = true;
    setState((last) => (last.loading ? last : { ...last, loading: true }));
    load().then(
      (data) => current && setState({ data, loading: false, error: null }),
      (error) => current && setState(({ data }) => ({ data, loading: false, error: errText(error) })),
    );
    return () => {
      current = false;
    };
  }, [...dependencies, run]);

  return { ...state, reload: useCallback(() => setRun((count) => count + 1), []) };
}

/** `const [busy, run] = useAction()`: `run(work)` is busy meanwhile and shows a failure as a toast. */
export function useAction(onError: (error: unknown) => void = toastError) {
  const [pending, setPending] = useState(0);

  async function run(work: () => Promise<unknown>) {
    setPending((count) => count + 1);
    try {
      await work();
    } catch (error) {
      onError(error);
    } finally {
      setPending((count) => count - 1);
    }
  }

  return [pending > 0, run] as const;
}

/** `latestOnly` for one component; going away supersedes its last request too. */
export function useLatestOnly() {
  const [begin] = useState(latestOnly);
  useEffect(() => () => void begin(), [begin]);
  return begin;
}

/** Listens while the component is shown. The handler always sees the newest props and state. */
export function useHostEvent<Name extends keyof HostEvents>(
  event: Name,
  handler: (payload: HostEvents[Name]) => void,
) {
  const handle = useEffectEvent(handler);
  useEffect(() => listen(event, (payload) => handle(payload)), [event]);
}

export function useWindowEvent<Name extends keyof WindowEventMap>(
  name: Name,
  handler: (event: WindowEventMap[Name]) => void,
) {
  const handle = useEffectEvent(handler);
  useEffect(() => {
    // While capturing, so that events which do not bubble (scrolling) or are stopped arrive too.
    const listener = (event: WindowEventMap[Name]) => handle(event);
    window.addEventListener(name, listener, true);
    return () => window.removeEventListener(name, listener, true);
  }, [name]);
}

/** Calls `tick` every `ms`, the first time after one period; null pauses it. */
export function useInterval(tick: () => void, ms: number | null) {
  const onTick = useEffectEvent(tick);
  useEffect(() => {
    if (ms === null) return;
    const timer = setInterval(() => onTick(), ms);
    return () => clearInterval(timer);
  }, [ms]);
}

/** The value as it was when it last stood still for a while. */
export function useSettled<Value>(value: Value, ms: number): Value {
  const [settled, setSettled] = useState(value);
  useEffect(() => {
    const timer = setTimeout(() => setSettled(value), ms);
    return () => clearTimeout(timer);
  }, [value, ms]);
  return settled;
}
