import { type Request, reply } from "..";
import type { Api } from "./api";
import { type Loose, newId, now, type Player, refuse } from "./players";

interface FeedClip {
  id: string;
  owner: Player;
  likers: Set<Player>;
  /** As it was published. */
  post: Loose;
}

/** Uploaded files and the public feed of clips. */
export class Feed {
  /** The newest first. */
  clips: FeedClip[] = [];
  readonly reports: { id: string; reason: string }[] = [];
  /** By address. */
  readonly files = new Map<string, Buffer>();

  constructor(private readonly api: Api) {
    api.post("/upload", (_, __, { query, body }) => ({
      url: this.store(query.name || "file", body),
      size: body.length,
    }));
    api.service.get("/u/:id/:name", ({ url }: Request) => {
      const bytes = this.files.get(url.href);
      return (
        bytes && reply(200, bytes, { "content-type": url.href.endsWith(".mp4") ? "video/mp4" : "image/jpeg" })
      );
    });

    api.post("/clips/publish", (player, post) => ({ id: this.publish(player, post) }));
    api.get("/clips/feed", (player, _, { query }) => ({
      clips: this.clips
        .map((clip) => view(clip, player))
        .filter(({ hashtags }) => !query.hashtag || hashtags.includes(query.hashtag))
        .filter(({ ownerName, tags }) => !query.player || [ownerName, ...tags].includes(query.player))
        .filter(({ mine }) => mine || query.mine !== "true")
        .slice(Number(query.offset)),
    }));
    api.post("/clips/like", (player, { id }) => {
      const clip = this.clips.find((candidate) => candidate.id === id);
      if (!clip) return refuse("no such clip", 404);
      if (!clip.likers.delete(player)) clip.likers.add(player);
      return { likes: clip.likers.size, liked: clip.likers.has(player) };
    });
    api.post("/clips/report", (_, report) => {
      this.reports.push(report);
    });
    api.post("/clips/delete", (player, { id }) => {
      this.clips = this.clips.filter((clip) => clip.id !== id || clip.owner !== player);
    });
  }

  /** Answers the address of the stored file. */
  store(name: string, bytes: Buffer): string {
    const url = `${this.api.service.url}/u/${newId()}/${encodeURIComponent(name)}`;
    this.files.set(url, bytes);
    return url;
  }

  publish(owner: Player, post: Loose): string {
    const id = newId();
    const usual = { description: "", tags: [], hashtags: [], durationMs: 0, thumb: "", created: now() };
    this.clips.unshift({ id, owner, likers: new Set(), post: { ...usual, ...post } });
    return id;
  }
}

function view({ id, owner, likers, post }: FeedClip, viewer: Player) {
  return {
    ...post,
    id,
    ownerName: owner.name,
    mine: owner === viewer,
    likes: likers.size,
    liked: likers.has(viewer),
  };
}
