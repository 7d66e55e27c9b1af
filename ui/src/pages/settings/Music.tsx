import { Button, Icon } from "../../components";
import { type TessarinStatus, tessarinConnect, tessarinDisconnect } from "../../host";
import { openMusicApp, useTessarin } from "../../music/tessarin";
import { type Bilingual, cx, errText, toast, tr, useAction, useStore } from "../../runtime";
import "./music.css";

const SCOPE_LABELS = new Map<string, Bilingual>([
  ["player:read", ["Co hraje", "What's playing"]],
  ["player:control", ["Ovládání", "Control"]],
  ["queue:read", ["Fronta", "Queue"]],
  ["queue:write", ["Přidávání do fronty", "Adding to queue"]],
  ["search", ["Hledání", "Search"]],
  ["library:read", ["Playlisty", "Playlists"]],
  ["lyrics:read", ["Texty písní", "Lyrics"]],
]);

const REFUSALS: Record<string, Bilingual> = {
  denied: [
    "Připojení jsi v Tessarinu odmítl. Zkusit znovu půjde za chvíli.",
    "You declined in Tessarin. You can try again in a moment.",
  ],
  blocked: [
    "Quelmar Client je v Tessarinu zablokovaný. Odblokuješ ho v Tessarinu: Nastavení → Připojené aplikace.",
    "Quelmar Client is blocked in Tessarin. Unblock it in Tessarin: Settings → Connected apps.",
  ],
  expired: [
    "Žádost vypršela. Zkus to znovu a potvrď ji v Tessarinu.",
    "The request expired. Try again and confirm it in Tessarin.",
  ],
};

function describe({ pending, connected, registered, available, appVersion }: TessarinStatus): string {
  if (pending) return tr("Potvrď připojení v Tessarinu…", "Confirm the connection in Tessarin…");
  if (connected) return `${tr("Připojeno", "Connected")} · Tessarin ${appVersion}`;
  if (registered)
    return available ? tr("Připojuji…", "Connecting…") : tr("Tessarin neběží", "Tessarin isn't running");
  if (available) return tr("Nepřipojeno", "Not connected");
  return tr("Tessarin neběží nebo má vypnuté API", "Tessarin isn't running or its API is off");
}

function showRefusal(error: unknown) {
  const text = errText(error);
  // A pipe that cannot be opened says "Permission denied", which is nobody's decision.
  const word = Object.keys(REFUSALS).find((it) => text.includes(it) && !text.startsWith("open "));
  toast(word ? tr(...REFUSALS[word]) : text, "error");
}

async function connect() {
  await tessarinConnect();
  toast(tr("Tessarin je připojený", "Tessarin is connected"), "success", "note");
}

async function disconnect() {
  await tessarinDisconnect();
  toast(tr("Odpojeno od Tessarinu", "Disconnected from Tessarin"));
}

function ConnectionButton({ status }: { status: TessarinStatus | null }) {
  const [connecting, runConnect] = useAction(showRefusal);
  const [disconnecting, runDisconnect] = useAction();
  if (status?.registered) {
    return (
      <Button icon="logout" busy={disconnecting} onClick={() => runDisconnect(disconnect)}>
        {tr("Odpojit od Tessarinu", "Disconnect from Tessarin")}
      </Button>
    );
  }
  return (
    <Button
      variant="primary"
      icon="zap"
      busy={connecting || status?.pending}
      disabled={!status?.available}
      onClick={() => runConnect(connect)}
    >
      {status?.pending
        ? tr("Čekám na potvrzení v Tessarinu…", "Waiting for Tessarin…")
        : tr("Připojit Tessarin", "Connect Tessarin")}
    </Button>
  );
}

function Head({ status }: { status: TessarinStatus | null }) {
  return (
    <div className="tessarin-head">
      <span className="tessarin-logo">
        <Icon name="music" size={22} />
      </span>
      <div className="tessarin-name">
        <b>Tessarin</b>
        <div className="setting-hint">
          {tr(
            "Přehrávač hudby doporučený pro nejlepší zážitek s Quelmar Clientem",
            "The music player recommended for the best experience with Quelmar Client",
          )}
        </div>
      </div>
      {status && (
        <span className={cx("inline tessarin-status", status.pending ? "waiting" : status.connected && "on")}>
          <span className="dot" />
          {describe(status)}
        </span>
      )}
    </div>
  );
}

export function Music() {
  const status = useTessarin((state) => state.status);
  const projectPage = useStore((state) => state.installation?.musicAppUrl);
  return (
    <div className="card pad stack">
      <Head status={status} />
      <p className="setting-hint">
        {tr(
          "Po připojení uvidíš v přehrávači launcheru frontu, hledání písniček, playlisty a text písně, který běží s hudbou. Bez připojení launcher ukazuje jen to, co hraje, přes systémové ovládání médií.",
          "Once connected, the launcher's player shows your queue, song search, playlists and lyrics that follow the music. Without it the launcher only shows what's playing, through the system media controls.",
        )}
      </p>
      {status?.connected && (
        <div className="inline wrap">
          {status.grantedScopes.map((scope) => (
            <span key={scope} className="badge green">
              <Icon name="check" size={12} />
              {tr(...(SCOPE_LABELS.get(scope) ?? [scope, scope]))}
            </span>
          ))}
        </div>
      )}
      <div className="inline wrap">
        <ConnectionButton status={status} />
        <Button icon="external" onClick={openMusicApp}>
          {tr("Otevřít Tessarin", "Open Tessarin")}
        </Button>
        <a className="tessarin-credit" href={projectPage || undefined} target="_blank" rel="noreferrer">
          Uses Tessarin
        </a>
      </div>
    </div>
  );
}
