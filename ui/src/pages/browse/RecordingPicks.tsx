import { Icon } from "../../components";
import { tr } from "../../runtime";
import { RECORDING_PICKS } from "./catalogue";
import { InstallButton } from "./InstallButton";
import type { Installing } from "./useInstalling";

/** Ends with the heading of the results below it. */
export function RecordingPicks({ installing }: { installing: Installing }) {
  return (
    <section className="browse-picks">
      <h2 className="section-title">{tr("Doporučené pro natáčení", "Recommended for recording")}</h2>
      <div className="card-grid stagger">
        {RECORDING_PICKS.map(({ slug, title, line, icon }) => (
          <div key={slug} className="card browse-pick">
            <span className="ico">
              <Icon name={icon} />
            </span>
            <div className="grow">
              <b>{title}</b>
              <div className="small muted">{tr(...line)}</div>
            </div>
            <InstallButton
              kind="mod"
              installed={installing.hasTitleLike(title)}
              disabled={installing.hasTitleLike(title)}
              busy={installing.isPending(slug)}
              onClick={() => installing.install({ id: slug, title, source: "modrinth" })}
            />
          </div>
        ))}
      </div>
      <h2 className="section-title">{tr("Populární", "Popular")}</h2>
    </section>
  );
}
