import { type ComponentProps, type ReactNode, useState } from "react";
import { Icon, IconButton, Picture, SearchField } from "../../components";
import { type TessarinItem, tessarinCall } from "../../host";
import { type Async, toast, toastError, tr, trCount, useAsync, useSettled } from "../../runtime";
import { Entry } from "../Entry";
import { isGranted, trackArtist, trackTitle, useTessarin } from "../tessarin";
import { Answer, Note } from "./parts";

const SHORTEST_QUERY = 2;
const TYPING_PAUSE_MS = 450;

const fetchItems = async <Item,>(method: string, params: object) =>
  (await tessarinCall<{ items?: Item[] } | null>(method, params))?.items ?? [];

const playItem = ({ type, id }: TessarinItem) =>
  tessarinCall("player.playItem", { item: { type, id } }).catch(toastError);

function addToQueue(item: TessarinItem) {
  const title = trackTitle(item);
  tessarinCall("queue.add", { items: [{ type: item.type, id: item.id }] }).then(
    () => toast(tr(`Přidáno do fronty: ${title}`, `Added to queue: ${title}`), "success"),
    toastError,
  );
}

function ItemEntry({ item, ...entry }: { item: TessarinItem } & Partial<ComponentProps<typeof Entry>>) {
  const { trackCount: count } = item;
  return (
    <Entry
      tile={<Picture src={item.thumbnailUrl} loading="lazy" fallback={<Icon name="music" size={16} />} />}
      title={trackTitle(item)}
      detail={
        trackArtist(item) ||
        (typeof count === "number" &&
          trCount(count, ["{n} skladba", "{n} skladby", "{n} skladeb"], ["{n} track", "{n} tracks"]))
      }
      {...entry}
    />
  );
}

interface ListProps<Item> {
  of: Async<Item[]>;
  empty: string;
  children: (item: Item) => ReactNode;
}

function List<Item>({ of, empty, children: draw }: ListProps<Item>) {
  return (
    <Answer of={of}>
      {(items) => (items.length > 0 ? <ul className="stagger">{items.map(draw)}</ul> : <Note>{empty}</Note>)}
    </Answer>
  );
}

const nothingFound = () => tr("Nic nenalezeno", "Nothing found");

export function Queue() {
  const playingIndex = useTessarin((state) => state.player?.queueIndex ?? 0);
  const revision = useTessarin((state) => state.queueRev);
  const fromIndex = Math.max(0, playingIndex);
  const queue = useAsync(
    () => fetchItems<{ index: number; item: TessarinItem }>("queue.get", { fromIndex, limit: 40 }),
    [fromIndex, revision],
  );
  return (
    <List of={queue} empty={tr("Fronta je prázdná", "The queue is empty")}>
      {({ index, item }) => item && <ItemEntry key={index} item={item} current={index === playingIndex} />}
    </List>
  );
}

function SearchResults({ query }: { query: string }) {
  const mayAdd = useTessarin((state) => isGranted(state, "queue:write"));
  const results = useAsync(
    () => fetchItems<TessarinItem>("search.query", { query, type: "songs", limit: 20 }),
    [query],
  );
  return (
    <List of={results} empty={nothingFound()}>
      {(item) => (
        <ItemEntry key={item.id} item={item} onClick={() => playItem(item)}>
          {mayAdd && (
            <IconButton
              small
              icon="plus"
              className="music-entry-add"
              label={tr("Přidat do fronty", "Add to queue")}
              onClick={() => addToQueue(item)}
            />
          )}
        </ItemEntry>
      )}
    </List>
  );
}

export function Search() {
  const [text, setText] = useState("");
  const query = useSettled(text.trim(), TYPING_PAUSE_MS);
  return (
    <>
      <SearchField
        autoFocus
        placeholder={tr("Hledej písničku nebo interpreta…", "Search a song or artist…")}
        value={text}
        onChange={setText}
      />
      {Math.min(query.length, text.trim().length) >= SHORTEST_QUERY && <SearchResults query={query} />}
    </>
  );
}

export function Playlists() {
  const playlists = useAsync(() => fetchItems<TessarinItem>("library.playlists", { limit: 50 }), []);
  return (
    <List of={playlists} empty={nothingFound()}>
      {(item) => <ItemEntry key={item.id} item={item} onClick={() => playItem(item)} />}
    </List>
  );
}
