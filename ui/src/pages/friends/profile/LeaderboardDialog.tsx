import { useState } from "react";
import { Modal } from "../../../components";
import type { SocialUser } from "../../../host";
import { type Bilingual, cx, locale, tr } from "../../../runtime";
import { FriendHead } from "../presence";
import { fmtKillRatio, hoursOf, killRatio, pvpOf } from "./stats";
import "./profile.css";

interface Column {
  title: Bilingual;
  value: (user: SocialUser) => number;
  text?: (user: SocialUser) => string;
  unranked?: boolean;
}

const COLUMNS: Column[] = [
  { title: ["Killy", "Kills"], value: (user) => pvpOf(user).kills },
  { title: ["Smrti", "Deaths"], value: (user) => pvpOf(user).deaths, unranked: true },
  {
    title: ["K/D", "K/D"],
    value: (user) => killRatio(pvpOf(user)),
    text: (user) => fmtKillRatio(pvpOf(user)),
  },
  { title: ["Combo", "Combo"], value: (user) => pvpOf(user).bestCombo },
  { title: ["Hodiny", "Hours"], value: hoursOf, text: (user) => `${hoursOf(user)} h` },
];

const MEDALS = ["gold", "silver", "bronze"];

interface LeaderboardDialogProps {
  me: SocialUser;
  friends: SocialUser[];
  onClose: () => void;
}

export function LeaderboardDialog({ me, friends, onClose }: LeaderboardDialogProps) {
  const [chosen, setChosen] = useState(COLUMNS[0]);
  const ranked = [me, ...friends].sort(
    (a, b) => chosen.value(b) - chosen.value(a) || a.name.localeCompare(b.name, locale()),
  );
  return (
    <Modal wide title={tr("Žebříček přátel", "Friends leaderboard")} onClose={onClose}>
      <p className="small muted">
        {tr(
          "PvP počítá Quelmar Mod (killy hráčů, smrti, nejdelší combo). Aktualizuje se po minutě hraní.",
          "PvP is counted by Quelmar Mod (player kills, deaths, longest combo). Updates after a minute of play.",
        )}
      </p>
      <div className="leaderboard-head">
        <span>#</span>
        <span>{tr("Hráč", "Player")}</span>
        {COLUMNS.map((column) => (
          <button
            key={column.title[1]}
            type="button"
            aria-pressed={column === chosen}
            disabled={column.unranked}
            onClick={() => setChosen(column)}
          >
            {tr(...column.title)}
          </button>
        ))}
      </div>
      {ranked.map((user, place) => (
        <div key={user.uuid} className={cx("leaderboard-row", user === me && "own")}>
          <span className={cx("leaderboard-place", MEDALS[place])}>{place + 1}</span>
          <span className="inline">
            <FriendHead uuid={user.uuid} size={24} />
            <b className="ellipsis">{user.name}</b>
          </span>
          {COLUMNS.map(({ title, value, text }) => (
            <span key={title[1]}>{(text ?? value)(user)}</span>
          ))}
        </div>
      ))}
    </Modal>
  );
}
