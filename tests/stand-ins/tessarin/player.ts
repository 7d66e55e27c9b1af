import type { Json } from "../../e2e/harness/program";
import { png, type Rgba } from "../fixtures";

const LENGTH_MS = 200_000;

function song(id: string, title: string, artist: string, [red, green, blue]: number[]) {
  const paint = (x: number, y: number): Rgba => [red - x, green + y, blue, 255];
  const thumbnailUrl = `data:image/png;base64,${png(48, 48, paint).toString("base64")}`;
  return {
    id,
    type: "song",
    title,
    artists: [{ name: artist }],
    album: { title: "Overworld" },
    thumbnailUrl,
  };
}

const SONGS = [
  song("dawn", "Dawn over the Plains", "The Villagers", [250, 120, 60]),
  song("caves", "Deep Caves", "Lush Moss", [70, 130, 120]),
  song("nether", "Nether Express", "Piglin Brass", [220, 30, 70]),
];
const PLAYLISTS = [{ id: "mining", type: "playlist", name: "Mining mix", trackCount: SONGS.length }];
const LYRICS = ["The sun comes up square", "", "I punch another tree", "And call this hill my home"];

/** The music behind the stand-in's API. */
export class Player {
  private queue = SONGS.slice(0, 2);
  private index = 0;
  private progress = { status: "playing", positionMs: 0, positionAt: Date.now() };

  constructor(private readonly notify: (method: string, params?: object) => void) {}

  readonly methods: Record<string, (params: Json) => unknown> = {
    "player.getState": () => this.state(),
    "player.toggle": () =>
      this.move(this.position(), this.progress.status === "playing" ? "paused" : "playing"),
    "player.seek": ({ positionMs }) => this.move(positionMs),
    "player.next": () => this.playFrom(this.queue, this.index + 1),
    "player.previous": () => this.playFrom(this.queue, this.index - 1),
    "player.playItem": ({ item }) =>
      this.playFrom(item.type === "playlist" ? SONGS : SONGS.filter(({ id }) => id === item.id), 0),
    "queue.get": ({ fromIndex }) => ({
      items: this.queue.map((item, index) => ({ index, item })).slice(fromIndex),
    }),
    "queue.add": ({ items }) => {
      this.queue = [...this.queue, ...SONGS.filter(({ id }) => id === items[0].id)];
      this.notify("queue.changed");
    },
    "search.query": ({ query }) => ({
      items: SONGS.filter(({ title }) => title.toLowerCase().includes(query.toLowerCase())),
    }),
    "library.playlists": () => ({ items: PLAYLISTS }),
    "lyrics.get": () =>
      this.queue[this.index].id === "caves"
        ? { status: "instrumental" }
        : { lines: LYRICS.map((text) => ({ text })) },
  };

  private state() {
    return {
      ...this.progress,
      item: this.queue[this.index],
      durationMs: LENGTH_MS,
      queueIndex: this.index,
      canGoNext: this.index + 1 < this.queue.length,
      canGoPrevious: this.index > 0,
    };
  }

  private position() {
    const { status, positionMs, positionAt } = this.progress;
    return positionMs + (status === "playing" ? Date.now() - positionAt : 0);
  }

  private move(positionMs: number, status = this.progress.status) {
    this.progress = { status, positionMs, positionAt: Date.now() };
    this.notify("player.stateChanged", this.state());
  }

  private playFrom(queue: typeof SONGS, index: number) {
    this.queue = queue;
    this.index = index;
    this.move(0, "playing");
    this.notify("queue.changed");
  }
}
