import { type UIEvent, useRef, useState } from "react";
import { createPortal } from "react-dom";
import { ErrorNotice, LinkButton, Page } from "../../components";
import { cssUrl, cx, go, isLowFx, reloadInstances, tr, useStore } from "../../runtime";
import { useFriendList } from "../friends/useFriendList";
import { InstanceCard, NewInstanceCard } from "../instances/InstanceCard";
import { NewInstanceDialog } from "../instances/new/NewInstanceDialog";
import { useVersionArt } from "../instances/versionArt";
import { FriendsCard, FriendsPill } from "./friends/HomeFriends";
import { Hero } from "./Hero";
import { HOME_GROUP, useHomeVersion } from "./homeInstance";
import { ServersCard } from "./ServersCard";
import { VersionStrip } from "./VersionStrip";
import "./home.css";

const MOST_CARDS = 7;

function YourInstances() {
  const instances = useStore((state) => state.instances);
  const error = useStore((state) => state.instancesError);
  const [creating, setCreating] = useState(false);
  const shown = instances.filter(({ group }) => group !== HOME_GROUP).slice(0, MOST_CARDS);
  return (
    <section>
      <div className="section-head">
        <h2>{tr("Tvoje instance", "Your instances")}</h2>
        <LinkButton onClick={() => go({ page: "instances" })}>{tr("Zobrazit vše", "Show all")} →</LinkButton>
      </div>
      <ErrorNotice error={error} onRetry={reloadInstances} />
      <div className="card-grid rise">
        {shown.map((instance) => (
          <InstanceCard key={instance.id} instance={instance} />
        ))}
        <NewInstanceCard onClick={() => setCreating(true)} />
      </div>
      {creating && <NewInstanceDialog onClose={() => setCreating(false)} />}
    </section>
  );
}

function NewsCard() {
  return (
    <section className="card pad home-news">
      <small>{tr("NOVINKA", "NEW")} · 0.7.6</small>
      <h2>{tr("Now Playing ve hře", "Now Playing in game")}</h2>
      <ul>
        <li>
          {tr(
            "Písnička se ve hře zobrazí i když se obal nenačte",
            "The song shows in game even when the cover fails to load",
          )}
        </li>
        <li>{tr("Rychlejší odpověď launcheru pro HUD", "Faster launcher answers for the HUD")}</li>
      </ul>
    </section>
  );
}

export function HomePage() {
  const { homeHidden, homeArt } = useStore((state) => state.prefs);
  const version = useHomeVersion();
  const art = useVersionArt(version);
  const friends = useFriendList();
  const picture = art?.hd ?? art?.wide ?? art?.image;
  const shows = (section: string) => !homeHidden.includes(section);

  const artLayer = useRef<HTMLDivElement>(null);
  function fadeArt({ currentTarget: { scrollTop } }: UIEvent) {
    if (isLowFx()) artLayer.current?.classList.toggle("dim", scrollTop > 160);
    else artLayer.current?.style.setProperty("--hs", Math.min(1, scrollTop / 500).toFixed(3));
  }

  return (
    <Page className="home" onScroll={fadeArt}>
      {homeArt &&
        createPortal(
          <div ref={artLayer} className="home-art">
            {picture && <div key={picture} style={{ backgroundImage: cssUrl(picture) }} />}
          </div>,
          document.body,
        )}
      <section className="home-hero">
        <FriendsPill list={friends} />
        <Hero version={version} />
        {shows("versions") && <VersionStrip chosen={version} />}
      </section>
      <div className={cx("home-grid", !shows("instances") && "no-main")}>
        {shows("instances") && <YourInstances />}
        <aside className="home-side rise">
          {shows("friends") && <FriendsCard list={friends} />}
          {shows("news") && <NewsCard />}
          <ServersCard />
        </aside>
      </div>
    </Page>
  );
}
