import { useState } from "react";
import { CONTENT_KINDS, sourceName } from "../../catalogues/contentKinds";
import {
  Button,
  type ButtonProps,
  Callout,
  ErrorNotice,
  IconButton,
  Modal,
  Picture,
  Thumb,
} from "../../components";
import {
  api,
  type ContentKind,
  type Instance,
  opener,
  type ProjectVersion,
  type SearchHit,
} from "../../host";
import { cx, fmtGame, fmtNum, fmtSince, toastError, tr, trCount, useAsync } from "../../runtime";
import { installLabel } from "./InstallButton";
import type { Installing } from "./useInstalling";
import "./project.css";

const SHOWN_VERSIONS = 20;

interface ProjectDialogProps {
  hit: SearchHit;
  kind: ContentKind;
  instance: Instance;
  installing: Installing;
  onClose: () => void;
}

async function loadProject({ source, id }: SearchHit, kind: ContentKind, instance: string) {
  // The Markdown renderer and the sanitiser are large, and needed nowhere else.
  const [details, { safeDescription }] = await Promise.all([
    api.projectDetails(source, id, kind, instance),
    import("./description"),
  ]);
  return { ...details, html: safeDescription(details) };
}

export function ProjectDialog({ hit, kind, instance, installing, onClose }: ProjectDialogProps) {
  const {
    data: project,
    error,
    reload,
  } = useAsync(() => loadProject(hit, kind, instance.id), [hit, kind, instance.id]);
  const [started, setStarted] = useState<string | null>(null);
  const isBusy = installing.isPending(hit.id);
  const isModpack = kind === "modpack";
  const game = fmtGame(instance.loader, instance.mcVersion);

  /** Null is the newest version that fits. */
  const installs = (version: string | null): ButtonProps => ({
    busy: isBusy && started === version,
    disabled: isBusy || project?.versions.length === 0,
    onClick: async () => {
      setStarted(version);
      if ((await installing.install(hit, version)) && isModpack) onClose();
    },
  });

  const footer = (
    <>
      <Button icon="external" onClick={() => opener.openUrl(hit.url).catch(toastError)}>
        {sourceName(hit.source)}
      </Button>
      <Button variant="primary" icon="download" {...installs(null)}>
        {installing.hasProject(hit.id)
          ? tr("Přeinstalovat nejnovější", "Reinstall latest")
          : installLabel(kind)}
      </Button>
    </>
  );

  return (
    <Modal wide title={<ProjectTitle hit={hit} kind={kind} />} footer={footer} onClose={onClose}>
      <ErrorNotice error={error} onRetry={reload} />
      {!project && error === null && <p className="muted">{tr("Načítám…", "Loading…")}</p>}
      {project && (
        <div className="project">
          <About gallery={project.gallery} html={project.html} summary={hit.description} />
          <aside className="stack tight">
            <b>
              {isModpack
                ? tr("Verze modpacku", "Modpack versions")
                : tr(`Verze pro ${game}`, `Versions for ${game}`)}
            </b>
            {project.versions.length === 0 && (
              <Callout tone="red">
                {tr(
                  "Pro tuhle verzi/loader neexistuje žádná verze.",
                  "There is no version for this game version / loader.",
                )}
              </Callout>
            )}
            {project.versions.slice(0, SHOWN_VERSIONS).map((version) => (
              <VersionCard
                key={version.id}
                version={version}
                namesGame={isModpack}
                button={installs(version.id)}
              />
            ))}
          </aside>
        </div>
      )}
    </Modal>
  );
}

function ProjectTitle({ hit, kind }: { hit: SearchHit; kind: ContentKind }) {
  // Written as "1.2k", so the form goes by the number itself.
  const shown = fmtNum(hit.downloads);
  const downloads = trCount(
    hit.downloads,
    [`${shown} stažení`, `${shown} stažení`, `${shown} stažení`],
    [`${shown} download`, `${shown} downloads`],
  );
  return (
    <span className="project-title">
      <Thumb src={hit.iconUrl} icon={CONTENT_KINDS[kind].icon} />
      <span>
        {hit.title}
        <small className="small muted">
          {tr(`od ${hit.author} · ${downloads}`, `by ${hit.author} · ${downloads}`)}
        </small>
      </span>
    </span>
  );
}

function About({ gallery, html, summary }: { gallery: string[]; html: string; summary: string }) {
  return (
    <div>
      {gallery.length > 0 && (
        <div className="project-gallery">
          {gallery.map((url) => (
            <Picture key={url} src={url} loading="lazy" />
          ))}
        </div>
      )}
      {html ? (
        // biome-ignore lint/security/noDangerouslySetInnerHtml: cleaned by safeDescription
        <div className="md selectable" dangerouslySetInnerHTML={{ __html: html }} />
      ) : (
        <p className="md selectable">{summary}</p>
      )}
    </div>
  );
}

function VersionCard({
  version,
  namesGame,
  button,
}: {
  version: ProjectVersion;
  namesGame: boolean;
  button: ButtonProps;
}) {
  const game = namesGame && version.gameVersions.at(-1);
  return (
    <div className="card project-version">
      <div className="grow">
        <div className="inline">
          <b className="ellipsis" title={version.name}>
            {version.versionNumber || version.name}
          </b>
          {version.kind !== "release" && (
            <span className={cx("badge", version.kind === "beta" ? "amber" : "red")}>{version.kind}</span>
          )}
        </div>
        <div className="small muted">
          {game && `${[...version.loaders, game].join(" ")} · `}
          {fmtSince(version.date)}
        </div>
      </div>
      <IconButton
        small
        {...button}
        icon="download"
        label={tr("Nainstalovat tuhle verzi", "Install this version")}
      />
    </div>
  );
}
