import { invoke } from "./door";

export interface SocialStatus {
  signedIn: boolean;
  uuid: string | null;
}

export interface Player {
  uuid: string;
  name: string;
}

export interface PvpStats {
  kills: number;
  deaths: number;
  bestCombo: number;
  hits: number;
}

export interface SocialProfile {
  status?: string;
  bio?: string;
  cape?: string;
  banner?: string;
  stats?: { playtimeSecs: number; instances: number; clips: number; friends: number; pvp?: PvpStats };
  achievements?: string[];
}

export interface SocialUser extends Player {
  created: number;
  badges: string[];
  profile: SocialProfile;
}

export interface Presence {
  state: "playing" | "online";
  instance?: string;
  mc?: string;
  loader?: string;
  server?: string | null;
}

export interface OnlineState {
  online: boolean;
  presence: Presence | null;
}

export interface FriendEntry extends SocialUser, OnlineState {
  lastSeen: number;
  unread: number;
}

export interface FriendList {
  friends: FriendEntry[];
  incoming: Player[];
  outgoing: Player[];
}

/** What a chat message of each kind carries beside its text. */
export interface MessageMeta {
  text: Record<string, never>;
  clip: { url: string; size: number; duration: number };
  pack: { code: string; name: string; mc: string; loader: string };
  invite: { server: string | null; instance: string; mc: string; loader: string; code: string };
  world: { world: string; mc: string; loader: string };
}

export type MessageKind = keyof MessageMeta;

export type ChatMessage = {
  [Kind in MessageKind]: {
    id: number;
    from: string;
    to: string;
    kind: Kind;
    body: string;
    meta: MessageMeta[Kind];
    created: number;
  };
}[MessageKind];

export interface Party {
  id: string;
  leader: string;
  members: (Player & OnlineState)[];
  invited: Player[];
}

export interface PartyState {
  party: Party | null;
  invites: Party[];
}

export type WarpTarget = { mc: string; loader: string } & (
  | { kind: "server"; address: string; instance: string }
  | { kind: "world"; world: string; name: string }
);

export type SocialEvent =
  | { type: "connected" | "offline" | "signed-in" | "signed-out" | "pack-installed" }
  | { type: "friend-accepted" | "friend-removed" }
  | ({ type: "presence"; uuid: string } & OnlineState)
  | { type: "friend-request"; from: Player }
  | { type: "message"; message: ChatMessage }
  | { type: "typing"; from: string }
  | { type: "party"; party: Party | null }
  | { type: "party-invite"; from: Player; party: Party }
  | { type: "party-warp"; from: Player; target: WarpTarget };

const get = <Result>(path: string) => invoke<Result>("social_get", { path });
const post = <Result = void>(path: string, body: object) => invoke<Result>("social_post", { path, body });

export const social = {
  status: () => invoke<SocialStatus>("social_status"),
  login: () => invoke("social_login"),
  loginPassword: (password: string, register: boolean) =>
    invoke("social_login_password", { password, register }),
  changePassword: (oldPassword: string, newPassword: string) =>
    post("/password", { oldPassword, newPassword }),
  logout: () => invoke("social_logout"),

  me: () => get<SocialUser>("/me"),
  saveProfile: (profile: SocialProfile) => invoke<SocialUser>("social_put", { path: "/me", body: profile }),
  user: (name: string) => get<SocialUser>(`/users/${encodeURIComponent(name)}`),
  pvpStats: () => invoke<PvpStats>("pvp_stats"),

  friends: () => get<FriendList>("/friends"),
  request: (name: string) => post<{ status: string }>("/friends/request", { name }),
  respond: (uuid: string, accept: boolean) => post("/friends/respond", { uuid, accept }),
  remove: (uuid: string) => post("/friends/remove", { uuid }),

  history: (uuid: string, before?: ChatMessage["id"]) => {
    const query = before === undefined ? "" : `?before=${encodeURIComponent(before)}`;
    return get<{ messages: ChatMessage[] }>(`/messages/${encodeURIComponent(uuid)}${query}`);
  },
  send: <Kind extends MessageKind>(to: string, kind: Kind, body: string, meta?: MessageMeta[Kind]) =>
    post("/messages", { to, kind, body, meta: meta ?? {} }),
  typing: (to: string) => invoke("social_typing", { to }),
  upload: (path: string) => invoke<{ url: string; size: number }>("social_upload", { path }),
  openClip: (url: string) => invoke("social_open_clip", { url }),
  /** Answers the local port through which the game reaches the world. */
  joinWorld: (world: string) => invoke<number>("world_join", { world }),

  party: () => get<PartyState>("/party"),
  partyInvite: (uuid: string) => post("/party/invite", { uuid }),
  partyAccept: (id: string) => post("/party/accept", { id }),
  partyDecline: (id: string) => post("/party/decline", { id }),
  partyLeave: () => post("/party/leave", {}),
  partyKick: (uuid: string) => post("/party/kick", { uuid }),
  partyWarpHere: () => invoke("party_warp_here"),
};
