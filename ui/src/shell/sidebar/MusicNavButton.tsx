import { Icon } from "../../components";
import { togglePanel, usePlayerStore } from "../../music/nowPlaying";
import { cx, tr } from "../../runtime";
import { NavButton } from "./NavButton";
import "./equaliser.css";

const Equaliser = () => (
  <span className="equaliser" aria-hidden>
    <i />
    <i />
    <i />
    <i />
  </span>
);

export function MusicNavButton() {
  const track = usePlayerStore((state) => state.snapshot?.track);
  const hidden = usePlayerStore((state) => state.hidden);
  const name = tr("Hudba", "Music");
  const tip = track?.title ? `${track.title} · ${track.source}` : name;
  return (
    <NavButton
      icon={track?.playing ? <Equaliser /> : <Icon name="music" />}
      label={(track?.playing && track.title) || name}
      tip={tip}
      className={cx(track?.playing && "on")}
      aria-expanded={!hidden}
      onClick={togglePanel}
    />
  );
}
