import type { MouseEvent } from "react";
import { api, type Instance } from "../host";
import { play, toastError, tr, useHasProgress, useIsRunning } from "../runtime";
import { Button } from "./Button";

interface PlayButtonProps {
  instance: Instance;
  big?: boolean;
  server?: string;
}

/** Starts the instance, or stops it while it runs. */
export function PlayButton({ instance, big, server }: PlayButtonProps) {
  const running = useIsRunning(instance.id);
  const busy = useHasProgress(instance.id);

  function onClick(event: MouseEvent) {
    event.stopPropagation();
    if (running) api.kill(instance.id).catch(toastError);
    else play(instance.id, server);
  }

  const shared = { className: big ? "play" : undefined, small: !big, onClick };
  return running ? (
    <Button {...shared} icon="stop" iconSize={big ? 16 : 12}>
      {tr("Zastavit", "Stop")}
    </Button>
  ) : (
    <Button {...shared} variant="primary" icon="play" iconSize={big ? 18 : 12} busy={busy}>
      {tr("Hrát", "Play")}
    </Button>
  );
}
