import { useState } from "react";
import { api, type ContentKind, type InstallReport, type SearchHit } from "../../host";
import { errText, toast, tr, useAsync } from "../../runtime";

type Project = Pick<SearchHit, "source" | "id" | "title">;
export type Installing = ReturnType<typeof useInstalling>;

function announce(title: string, { installed, skipped, manual }: InstallReport) {
  if (installed.length === 0) {
    // Files that must be fetched by hand are waiting in their own dialog.
    toast(
      tr(`${title}: nic nenainstalováno`, `${title}: nothing installed`),
      manual.length > 0 ? "info" : "error",
    );
  } else {
    // The project itself is always installed first.
    const dependencies = installed.slice(1).join(", ");
    const rest = dependencies && ` + ${tr("závislosti", "dependencies")} (${dependencies})`;
    toast(`${tr("Nainstalováno", "Installed")}: ${title}${rest}`, "success");
  }
  if (skipped.length > 0) {
    const heading = tr(`${title}: tyhle závislosti chybí:`, `${title}: these dependencies are missing:`);
    toast([heading, ...skipped].join("\n"), "error");
  }
}

/** What an instance has, and putting more of one kind into it. */
export function useInstalling(instance: string, kind: ContentKind) {
  const content = useAsync(async () => ({ instance, entries: await api.listContent(instance) }), [instance]);
  const entries = content.data?.instance === instance ? content.data.entries : [];
  const [pending, setPending] = useState<string[]>([]);
  const [manual, setManual] = useState<InstallReport["manual"]>([]);

  async function installContent({ source, id, title }: Project, version: string | null) {
    const report = await api.installContent(instance, source, id, kind, version);
    setManual((earlier) => [...earlier, ...report.manual]);
    announce(title, report);
    content.reload();
  }

  async function downloadModpack({ source, id, title }: Project, version: string | null) {
    await api.downloadModpack(source, id, title, version);
    toast(
      tr(`Stahuju ${title} – průběh nahoře v liště`, `Downloading ${title} – progress is in the top bar`),
    );
  }

  /** Answers whether it worked; a failure has been shown. */
  async function install(project: Project, version: string | null = null): Promise<boolean> {
    setPending((ids) => [...ids, project.id]);
    try {
      await (kind === "modpack" ? downloadModpack : installContent)(project, version);
      return true;
    } catch (error) {
      toast(`${project.title}: ${errText(error)}`, "error");
      return false;
    } finally {
      setPending((ids) => ids.filter((id) => id !== project.id));
    }
  }

  return {
    install,
    isPending: (id: string) => pending.includes(id),
    hasProject: (id: string) => kind !== "modpack" && entries.some(({ projectId }) => projectId === id),
    /** By the title's first word, so that a copy added by hand counts too. */
    hasTitleLike: (title: string) => {
      const [word = ""] = title.toLowerCase().split(" ");
      return entries.some((entry) => entry.title.toLowerCase().startsWith(word));
    },
    manual,
    dismissManual: () => setManual([]),
  };
}
