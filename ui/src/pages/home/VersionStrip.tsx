import { Icon, Picture } from "../../components";
import { go, saveUiPrefs, tr } from "../../runtime";
import { useVersionArt } from "../instances/versionArt";
import { HOME_VERSIONS } from "./homeInstance";
import "./version-strip.css";

function VersionCard({ version, chosen }: { version: string; chosen: boolean }) {
  const art = useVersionArt(version);
  return (
    <button
      type="button"
      className="home-version"
      aria-pressed={chosen}
      onClick={() => saveUiPrefs({ homeVersion: version })}
    >
      <Picture src={art?.image} />
      <b>{version} Fabric</b>
      {art?.name && <small className="ellipsis">{art.name}</small>}
    </button>
  );
}

export function VersionStrip({ chosen }: { chosen: string }) {
  return (
    <div className="home-versions rise">
      {HOME_VERSIONS.map((version) => (
        <VersionCard key={version} version={version} chosen={version === chosen} />
      ))}
      <button
        type="button"
        className="home-version more"
        title={tr("Všechny instance", "All instances")}
        onClick={() => go({ page: "instances" })}
      >
        <Icon name="box" />
        {tr("Další", "More")}
      </button>
    </div>
  );
}
