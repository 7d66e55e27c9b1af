import { useState } from "react";
import { Button, Chip, ErrorNotice, Icon, SearchField } from "../../../components";
import { clips, type FeedClip } from "../../../host";
import { tr, useEditableAsync } from "../../../runtime";
import { ServerNeeded } from "../../friends/ServerNeeded";
import { FeedCard } from "./FeedCard";
import "./feed.css";

async function readFeed(search: string, mine: boolean): Promise<FeedClip[]> {
  const after = (sign: string) => (search.startsWith(sign) ? search.slice(1) : "");
  return (await clips.feed(0, after("#"), after("@"), mine)).clips;
}

function Feed() {
  const [mine, setMine] = useState(false);
  const [search, setSearch] = useState("");
  const {
    data: feed,
    loading,
    error,
    reload,
    edit,
  } = useEditableAsync(() => readFeed(search.trim(), mine), [mine]);

  function results() {
    if (loading) return <div className="feed-empty">{tr("Načítám feed…", "Loading the feed…")}</div>;
    if (error) return <ErrorNotice error={error} onRetry={reload} />;
    if (!feed?.length) {
      return (
        <div className="feed-empty">
          <Icon name="clips" size={40} stroke={1.5} />
          {tr(
            "Zatím tu nic není. Publikuj svůj klip ze záložky „Moje klipy“.",
            'Nothing here yet. Publish a clip from the "My clips" tab.',
          )}
        </div>
      );
    }
    return (
      <div className="card-grid rise feed-grid">
        {feed.map((clip) => (
          <FeedCard
            key={clip.id}
            clip={clip}
            onLiked={(likes) =>
              edit((all) => all.map((other) => (other.id === clip.id ? { ...other, ...likes } : other)))
            }
            onDeleted={() => edit((all) => all.filter(({ id }) => id !== clip.id))}
          />
        ))}
      </div>
    );
  }

  return (
    <div className="stack">
      <div className="inline wrap">
        <Chip on={!mine} onClick={() => setMine(false)}>
          {tr("Vše", "Everyone")}
        </Chip>
        <Chip on={mine} onClick={() => setMine(true)}>
          {tr("Moje", "Mine")}
        </Chip>
        <SearchField
          className="feed-search"
          placeholder={tr("#hashtag nebo @hráč", "#hashtag or @player")}
          value={search}
          onChange={setSearch}
          onEnter={reload}
        />
        <Button onClick={reload}>{tr("Hledat", "Search")}</Button>
      </div>
      {results()}
    </div>
  );
}

export function ClipFeed() {
  return (
    <ServerNeeded icon="clips">
      <Feed />
    </ServerNeeded>
  );
}
