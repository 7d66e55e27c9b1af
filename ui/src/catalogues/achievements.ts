import type { IconName } from "../components";
import type { Bilingual } from "../runtime";

export interface PlayerStats {
  /** Over all instances. */
  playtimeSecs: number;
  instances: number;
  clips: number;
  friends: number;
  pvp?: { kills: number; bestCombo: number } | null;
}

export interface Achievement {
  id: string;
  icon: IconName;
  /** The name of a pixel icon. */
  pixel: string;
  name: Bilingual;
  text: Bilingual;
  earned: (stats: PlayerStats) => boolean;
}

export const ACHIEVEMENTS: Achievement[] = [
  {
    id: "first",
    icon: "play",
    pixel: "emerald",
    name: ["První kroky", "First steps"],
    text: ["Zahraj si poprvé přes Quelmar Client", "Play for the first time with Quelmar Client"],
    earned: ({ playtimeSecs }) => playtimeSecs > 0,
  },
  {
    id: "h10",
    icon: "clock",
    pixel: "clock",
    name: ["Rozehřátý", "Warmed up"],
    text: ["10 hodin ve hře", "10 hours in-game"],
    earned: ({ playtimeSecs }) => playtimeSecs >= 36_000,
  },
  {
    id: "h100",
    icon: "flame",
    pixel: "flame",
    name: ["Nepřetržitě", "Non-stop"],
    text: ["100 hodin ve hře", "100 hours in-game"],
    earned: ({ playtimeSecs }) => playtimeSecs >= 360_000,
  },
  {
    id: "h500",
    icon: "crown",
    pixel: "crown",
    name: ["Legenda", "Legend"],
    text: ["500 hodin ve hře", "500 hours in-game"],
    earned: ({ playtimeSecs }) => playtimeSecs >= 1_800_000,
  },
  {
    id: "inst5",
    icon: "layers",
    pixel: "chest",
    name: ["Sběratel", "Collector"],
    text: ["5 instancí", "5 instances"],
    earned: ({ instances }) => instances >= 5,
  },
  {
    id: "clip1",
    icon: "clips",
    pixel: "clapper",
    name: ["Záznam!", "Rolling!"],
    text: ["Ulož první klip", "Save your first clip"],
    earned: ({ clips }) => clips >= 1,
  },
  {
    id: "clip25",
    icon: "film",
    pixel: "trophy",
    name: ["Režisér", "Director"],
    text: ["25 klipů", "25 clips"],
    earned: ({ clips }) => clips >= 25,
  },
  {
    id: "friend1",
    icon: "users",
    pixel: "steve",
    name: ["Parťák", "Buddy"],
    text: ["Prvního přítele", "Your first friend"],
    earned: ({ friends }) => friends >= 1,
  },
  {
    id: "friend10",
    icon: "heart",
    pixel: "heart",
    name: ["Společenský", "Social"],
    text: ["10 přátel", "10 friends"],
    earned: ({ friends }) => friends >= 10,
  },
  {
    id: "kill1",
    icon: "sword",
    pixel: "sword",
    name: ["První krev", "First blood"],
    text: ["Zabij prvního hráče (počítá Quelmar Mod)", "Kill your first player (counted by Quelmar Mod)"],
    earned: ({ pvp }) => (pvp?.kills ?? 0) >= 1,
  },
  {
    id: "kill100",
    icon: "skull",
    pixel: "skull",
    name: ["Lovec", "Hunter"],
    text: ["100 zabitých hráčů", "100 player kills"],
    earned: ({ pvp }) => (pvp?.kills ?? 0) >= 100,
  },
  {
    id: "combo10",
    icon: "zap",
    pixel: "bolt",
    name: ["Nedotknutelný", "Untouchable"],
    text: ["Combo 10 zásahů", "A 10-hit combo"],
    earned: ({ pvp }) => (pvp?.bestCombo ?? 0) >= 10,
  },
];

export const earnedAchievements = (stats: PlayerStats) =>
  ACHIEVEMENTS.filter(({ earned }) => earned(stats)).map(({ id }) => id);
