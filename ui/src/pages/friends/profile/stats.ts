import type { PvpStats, SocialUser } from "../../../host";
import { fmtDecimal } from "../../../runtime";

const NO_FIGHTS: PvpStats = { kills: 0, deaths: 0, bestCombo: 0, hits: 0 };

export const pvpOf = ({ profile }: SocialUser): PvpStats => ({ ...NO_FIGHTS, ...profile.stats?.pvp });

export const hoursOf = ({ profile }: SocialUser) => Math.round((profile.stats?.playtimeSecs ?? 0) / 3600);

export const killRatio = ({ kills, deaths }: PvpStats) => kills / (deaths || 1);

export const fmtKillRatio = (pvp: PvpStats) => fmtDecimal(killRatio(pvp), pvp.deaths > 0 ? 2 : 0);
