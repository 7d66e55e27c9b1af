import { ACHIEVEMENTS } from "../../../catalogues/achievements";
import { CAPES, capeUrl } from "../../../catalogues/capes";
import { badgeOf, bannerOf } from "../../../catalogues/profile";
import { PixelIcon, PlayerFace } from "../../../components";
import type { SocialUser } from "../../../host";
import { cssUrl, cx, fmtDate, tr, trCount } from "../../../runtime";
import { fmtKillRatio, hoursOf, pvpOf } from "./stats";
import "./profile.css";

export function Badges({ ids }: { ids: string[] }) {
  return ids.map((id) => (
    <span key={id} className={cx("badge", badgeOf(id).tone)}>
      {tr(...badgeOf(id).name)}
    </span>
  ));
}

/** The front of a cape's texture. */
export function CapePreview({ id, scale }: { id: string; scale: number }) {
  const style = { "--pixel": `${scale}px`, backgroundImage: cssUrl(capeUrl(id)) };
  return <span className="profile-cape" style={style} />;
}

function Figures({ figures }: { figures: [value: string | number, label: string][] }) {
  return (
    <div className="profile-figures">
      {figures.map(([value, label]) => (
        <div key={label}>
          <b>{value}</b>
          <span className="stat-label">{label}</span>
        </div>
      ))}
    </div>
  );
}

function Statistics({ user }: { user: SocialUser }) {
  const { stats } = user.profile;
  const pvp = pvpOf(user);
  if (!stats) return null;
  return (
    <>
      <Figures
        figures={[
          [`${hoursOf(user)} h`, tr("ve hře", "played")],
          [
            stats.instances,
            trCount(stats.instances, ["instance", "instance", "instancí"], ["instance", "instances"]),
          ],
          [stats.clips, trCount(stats.clips, ["klip", "klipy", "klipů"], ["clip", "clips"])],
          [stats.friends, trCount(stats.friends, ["přítel", "přátelé", "přátel"], ["friend", "friends"])],
        ]}
      />
      {(pvp.kills > 0 || pvp.deaths > 0) && (
        <Figures
          figures={[
            [pvp.kills, trCount(pvp.kills, ["kill", "killy", "killů"], ["kill", "kills"])],
            [pvp.deaths, trCount(pvp.deaths, ["smrt", "smrti", "smrtí"], ["death", "deaths"])],
            [fmtKillRatio(pvp), "K/D"],
            [pvp.bestCombo, tr("nej combo", "best combo")],
          ]}
        />
      )}
    </>
  );
}

function WornCape({ id }: { id: string }) {
  const name = CAPES.find((cape) => cape.id === id)?.name;
  return (
    <div className="inline">
      <CapePreview id={id} scale={2} />
      {tr("Pláštěnka", "Cape")}: {name ? tr(...name) : id}
    </div>
  );
}

function Achievements({ ids }: { ids: string[] }) {
  const earned = ACHIEVEMENTS.filter(({ id }) => ids.includes(id));
  return (
    <>
      <span className="field-label">
        {tr("Achievementy", "Achievements")} · {earned.length}/{ACHIEVEMENTS.length}
      </span>
      <div className="profile-achievements">
        {ACHIEVEMENTS.map(({ id, pixel, name, text }) => (
          <div key={id} className={cx(!ids.includes(id) && "locked")} title={tr(...text)}>
            <PixelIcon name={pixel} size={22} gray={!ids.includes(id)} />
            {tr(...name)}
          </div>
        ))}
      </div>
    </>
  );
}

export function ProfileView({ user }: { user: SocialUser }) {
  const { banner, status, bio, cape, achievements } = user.profile;
  const since = fmtDate(user.created * 1000);
  return (
    <div className="stack tight profile">
      <div className="profile-banner" style={{ background: bannerOf(banner) }}>
        <PlayerFace player={user.uuid} size={64} />
      </div>
      <div className="inline wrap">
        <h3>{user.name}</h3>
        <Badges ids={user.badges} />
      </div>
      {status && <p className="selectable">{status}</p>}
      {bio && <p className="selectable profile-bio">{bio}</p>}
      <Statistics user={user} />
      {cape && <WornCape id={cape} />}
      <Achievements ids={achievements ?? []} />
      <span className="small muted">
        {tr(`V Quelmar Clientu od ${since}`, `On Quelmar Client since ${since}`)}
      </span>
    </div>
  );
}
