import { Button, Icon, IconButton, InstanceIcon, Picture, PlayButton } from "../../components";
import { fileUrl, type Instance } from "../../host";
import { fmtAgo, fmtDuration, fmtGame, go, tr } from "../../runtime";
import { PlaceChip } from "../instances/InstanceCard";
import { useLastPlace } from "../instances/lastPlace";
import { openFolder } from "./openFolder";

export function InstanceBanner({ instance }: { instance: Instance }) {
  const place = useLastPlace(instance.id);
  return (
    <header className="instance-banner">
      <Picture className="instance-banner-art" src={place?.image && fileUrl(place.image)} />
      <IconButton
        className="instance-back"
        icon="left"
        label={tr("Zpět", "Back")}
        onClick={() => go({ page: "instances" })}
      />
      <div className="instance-banner-foot rise">
        <InstanceIcon instance={instance} size={64} />
        <div className="instance-title">
          <h1 className="ellipsis">{instance.name}</h1>
          <div className="inline wrap">
            <span className="chip sm">{fmtGame(instance.loader, instance.mcVersion)}</span>
            {instance.playtimeSecs > 0 && (
              <span className="chip sm">
                <Icon name="clock" size={12} />
                {fmtDuration(instance.playtimeSecs)}
              </span>
            )}
            <span className="chip sm">
              {tr("Naposledy", "Last played")}: {fmtAgo(instance.lastPlayed)}
            </span>
            {place && <PlaceChip place={place} className="chip sm" />}
            {instance.recordingMode && <span className="chip sm on">{tr("● Natáčení", "● Recording")}</span>}
          </div>
        </div>
        <div className="inline instance-actions">
          <Button className="instance-folder" icon="folder" onClick={() => openFolder(instance.id)}>
            {tr("Složka", "Folder")}
          </Button>
          <PlayButton instance={instance} big />
        </div>
      </div>
    </header>
  );
}
