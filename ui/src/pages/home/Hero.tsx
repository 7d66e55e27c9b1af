import { type MouseEvent, useRef } from "react";
import { confettiAt, Icon, Spinner, TaskProgress } from "../../components";
import { speedrunTimer } from "../../extras/speedrun";
import { api } from "../../host";
import {
  conceal,
  cx,
  go,
  play,
  toastError,
  tr,
  useHasProgress,
  useHostEvent,
  useIsRunning,
} from "../../runtime";
import { destinationOf, useLastPlace } from "../instances/lastPlace";
import { useVersionArt } from "../instances/versionArt";
import { createAndPlay, useHomeInstance, useIsCreating } from "./homeInstance";
import "./hero.css";

function playLabel(running: boolean, busy: boolean, exists: boolean) {
  if (running) return tr("ZASTAVIT", "STOP");
  if (!busy) return tr("HRÁT", "PLAY");
  return exists ? tr("SPOUŠTÍM", "STARTING") : tr("PŘIPRAVUJI", "SETTING UP");
}

/** The chosen version with the big PLAY button. */
export function Hero({ version }: { version: string }) {
  const art = useVersionArt(version);
  const id = useHomeInstance(version)?.id;
  const place = useLastPlace(id);
  const running = useIsRunning(id ?? "");
  const starting = useHasProgress(id ?? "");
  const busy = (useIsCreating(version) || starting) && !running;
  const title = `${version} Fabric`;
  const gearLabel = id
    ? tr("Mody a nastavení instance", "Mods and instance settings")
    : tr("Instance vznikne při prvním spuštění", "The instance is created on first launch");

  const playButton = useRef<HTMLButtonElement>(null);
  useHostEvent(
    "game-start",
    (started) => started === id && playButton.current && confettiAt(playButton.current, 26),
  );

  function onPlay({ shiftKey }: MouseEvent, destination?: string) {
    if (shiftKey) speedrunTimer(title);
    else if (!id) createAndPlay(version);
    else if (running) api.kill(id).catch(toastError);
    else play(id, destination);
  }

  return (
    <div className="home-headline rise">
      <h1>{title}</h1>
      <p>{art?.name || tr("Minecraft s Quelmar optimalizacemi", "Minecraft with Quelmar optimizations")}</p>
      {id && <TaskProgress task={id} />}
      <div className="home-actions">
        <button
          ref={playButton}
          type="button"
          className={cx("play2", running && "running", busy && "busy")}
          disabled={busy}
          onClick={onPlay}
        >
          {busy ? <Spinner /> : <Icon name={running ? "stop" : "play"} size={18} />}
          {playLabel(running, busy, id !== undefined)}
        </button>
        {place && !running && (
          <button
            type="button"
            className="ghost2"
            disabled={busy}
            onClick={(event) => onPlay(event, destinationOf(place))}
          >
            <Icon name={place.kind === "server" ? "server" : "globe"} size={16} />
            <span className="ellipsis">
              {tr("Pokračovat", "Continue")}: {conceal(place.name)}
            </span>
          </button>
        )}
        <button
          type="button"
          className="ghost2 icon"
          title={gearLabel}
          aria-label={gearLabel}
          disabled={!id}
          onClick={() => go({ page: "instance", id })}
        >
          <Icon name="settings" />
        </button>
      </div>
    </div>
  );
}
