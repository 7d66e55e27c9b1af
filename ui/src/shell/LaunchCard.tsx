import { useRef, useState } from "react";
import { Button, Icon, InstanceIcon, PixelIcon, ProgressBar, useEscape, useFocusTrap } from "../components";
import type { Instance } from "../host";
import {
  type Bilingual,
  dismissLaunch,
  fmtGame,
  fmtProgressCounts,
  tr,
  useInstance,
  useInterval,
  useProgress,
  useStore,
} from "../runtime";
import "./launch-card.css";

const TIP_MS = 5000;

const LAUNCH_TIPS: Bilingual[] = [
  [
    "Zapni Režim natáčení v nastavení instance — vypne houpání kamery a zkreslení obrazu.",
    "Turn on Recording mode in the instance settings — it removes view bobbing and screen distortion.",
  ],
  [
    "Lehký režim vypne Distant Horizons a další náročné mody, když jen hraješ.",
    "Light mode turns off Distant Horizons and other heavy mods when you're just playing.",
  ],
  [
    "Soubory .jar a .zip můžeš do launcheru rovnou přetáhnout myší.",
    "You can drag .jar and .zip files straight into the launcher.",
  ],
  [
    "Profily modů přepnou celou sadu modů jedním klikem.",
    "Mod profiles switch a whole set of mods with one click.",
  ],
  ["Flashback replaye najdeš na stránce Natáčení.", "Your Flashback replays are on the Recording page."],
  [
    "Kamarádovi pošleš stejné mody přes sdílecí kód v nastavení instance.",
    "Send a friend the same mods with a share code from the instance settings.",
  ],
  [
    "Když hra spadne, zkus tlačítko Automaticky opravit.",
    "If the game crashes, try the Fix automatically button.",
  ],
];

function Tip() {
  const [index, setIndex] = useState(() => Math.floor(Math.random() * LAUNCH_TIPS.length));
  useInterval(() => setIndex((index + 1) % LAUNCH_TIPS.length), TIP_MS);
  return (
    <p key={index} className="launch-tip">
      <PixelIcon name="torch" size={16} /> {tr(...LAUNCH_TIPS[index])}
    </p>
  );
}

function Step({ task }: { task: string }) {
  const { label = "", done = 0, total = 0 } = useProgress(task) ?? {};
  return (
    <>
      <p className="launch-step ellipsis">
        {label || tr("Připravuji", "Preparing")}… {fmtProgressCounts(done, total)}
      </p>
      <ProgressBar done={done} total={total} />
    </>
  );
}

function Ring({ instance }: { instance: Instance | undefined }) {
  return (
    <div className="launch-ring">
      {instance ? (
        <InstanceIcon instance={instance} size={88} glyphSize={40} />
      ) : (
        <Icon name="play" size={40} />
      )}
    </div>
  );
}

export function LaunchCard() {
  const launching = useStore((state) => state.launching);
  return launching ? <Card launching={launching} /> : null;
}

function Card({ launching }: { launching: { id: string; started: boolean } }) {
  const instance = useInstance(launching.id);
  const backdrop = useRef<HTMLDivElement>(null);
  const card = useRef<HTMLDivElement>(null);
  // Lying over the pages' dialogs and a crash, it is what Escape closes first, and the keys stay on it.
  useEscape(dismissLaunch, backdrop);
  useFocusTrap(card);

  const game = instance && <p className="muted">{fmtGame(instance.loader, instance.mcVersion)}</p>;
  return (
    <div ref={backdrop} className="overlay launch-backdrop" data-drag-region>
      <div
        ref={card}
        className="launch-card"
        role="status"
        aria-live="polite"
        tabIndex={-1}
        data-holds-keyboard
      >
        {launching.started ? (
          <>
            <div className="launch-done">
              <Icon name="check" size={56} stroke={3} />
            </div>
            <h2>{tr("Hra běží!", "Game started!")}</h2>
          </>
        ) : (
          <>
            <Ring instance={instance} />
            <div>
              <h2>{instance?.name ?? tr("Spouštím", "Starting")}</h2>
              {game}
            </div>
            <Step task={launching.id} />
            <Tip />
            <Button small variant="ghost" onClick={dismissLaunch}>
              {tr("Skrýt", "Hide")}
            </Button>
          </>
        )}
      </div>
    </div>
  );
}
