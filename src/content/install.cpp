/*
 * Installs a project and then works through what it requires, collecting the outcome in one
 * report. `DependencyWalk` does this for both services: each installed project pushes its
 * requirements onto a waiting list, and a set of seen projects keeps any of them from being
 * installed twice as a dependency. An error in the requested project ends the walk, whereas one in
 * a dependency is only noted. The entry points differ in who reports progress and in whether
 * alternatives are tried.
 */
#include "content/install.h"

#include "base/text.h"
#include "content/or_empty.h"
#include "content/placement.h"
#include "content/services/curseforge.h"
#include "content/services/modrinth.h"
#include "core/language.h"
#include "core/net/fetch.h"

namespace qm::content {
namespace {

constexpr std::string_view unnamed_file = "mod.jar";

// Turns an empty pick into `NoFittingVersion`. The type matters: `is_absence` uses it to tell a
// project with nothing to offer from a real failure.
template <class Version>
Version expect_version(std::optional<Version> picked, const Instance& instance) {
    if (picked) return std::move(*picked);
    throw NoFittingVersion{
        tr("Žádná verze pro {} {}", "No version for {} {}", instance.loader, instance.mc_version)};
}

/// CurseForge packs list everything as a mod, so the project's own class decides where it can.
ContentKind kind_of_curseforge_mod(const Json& mod, ContentKind asked_for) {
    for (const auto kind : {ContentKind::ResourcePack, ContentKind::Shader}) {
        if (as_unsigned(json_at(mod, "classId")) == curseforge_class(kind)) return kind;
    }
    return asked_for;
}

/// One walk, depth first, from a project through all that it requires.
class DependencyWalk {
public:
    // What the instance already tracks counts as seen from the start, as does `provided`, so
    // neither is installed as a dependency. The instance and the progress are only referred to and
    // must outlive the walk; a null `progress` means that nothing is reported.
    DependencyWalk(const Instance& instance, const ProgressTask* progress,
                   const std::set<std::string>& provided = {})
        : instance_{instance}, progress_{progress}, seen_{tracked_project_ids(instance.id)} {
        seen_.insert(provided.begin(), provided.end());
    }

    // Runs once on a temporary, since it moves the report out.
    InstallReport run(const InstallItem& requested) && {
        // The result of the insert is ignored on purpose: the requested project is installed even
        // if the instance has it, which is how it gets replaced.
        seen_.insert(requested.project);
        install(requested);
        while (!waiting_.empty()) {
            // Taken from the back, so with B and C waiting, C goes first and then whatever C
            // requires, before B. A dependency carries no version and the default kind, so the
            // newest fitting mod file is picked.
            const InstallItem dependency{requested.source, std::move(waiting_.back())};
            waiting_.pop_back();
            // The waiting list may hold a project twice; this check drops the repeats. A project
            // that fails stays in the set and is not tried again.
            if (!seen_.insert(dependency.project).second) continue;
            try {
                install(dependency);
            } catch (const std::exception& error) {
                report_.skipped.push_back(dependency.project + ": " + error_text(error));
            }
        }
        return std::move(report_);
    }

private:
    void install(const InstallItem& item) {
        const auto done = report_.installed.size();
        // The one being installed is already off the waiting list, hence the added one: two
        // installed and three waiting gives 2 of 6. The total grows as requirements turn up.
        if (progress_) progress_->report(installing_label(), done, done + waiting_.size() + 1);
        if (item.source == curseforge_source) {
            install_from_curseforge(item);
        } else {
            install_from_modrinth(item);
        }
    }

    void install_from_modrinth(const InstallItem& item) {
        // A version that was asked for by id is fetched as it is, with no check that it fits the
        // instance.
        auto version = item.version ? fetch_modrinth_version(*item.version)
                                    : expect_version(pick_modrinth_version(modrinth_project_versions(
                                                         item.project, instance_, item.kind)),
                                                     instance_);
        if (version.project_id.empty()) version.project_id = item.project;
        auto remote = version.expect_file();
        remote.local_copy = item.fetched;
        const ContentFile file{item.kind, remote.name_or(unnamed_file)};
        // The project's data only enriches the record, so failing to get it does not stop the
        // install.
        const auto project = or_empty([&] { return fetch_modrinth_project(version.project_id); });
        place(file, remote, tracked_from_modrinth(file, version, {{version.project_id, project}}));

        for (const auto& dependency : version.required) {
            auto id = dependency.project_id;
            // A dependency may name only a version, whose project then has to be looked up.
            if (id.empty())
                id = or_empty([&] { return fetch_modrinth_version(dependency.version_id); }).project_id;
            if (!id.empty()) waiting_.push_back(std::move(id));
        }
    }

    void install_from_curseforge(const InstallItem& item) {
        const auto remote = item.version ? fetch_curseforge_file(item.project, *item.version)
                                         : expect_version(pick_curseforge_file(newest_curseforge_files(
                                                              item.project, instance_, item.kind)),
                                                          instance_);
        const auto mod = fetch_curseforge_mod(item.project);
        const auto title = as_text(json_at(mod, "name")).value_or(item.project);
        // Without a download URL the file is left to the user under `manual`. Returning here also
        // means that nothing is placed or tracked and that its requirements are not queued.
        if (remote.url.empty()) {
            report_.manual.emplace_back(title,
                                        text_at(mod, "links", "websiteUrl") + "/files/" + remote.page_id);
            return;
        }
        const auto kind = kind_of_curseforge_mod(mod, item.kind);
        place({kind, remote.name_or(unnamed_file)}, remote,
              {.source = item.source,
               .project_id = item.project,
               .version_id = remote.id,
               .title = title,
               .icon_url = text_at(mod, "logo", "thumbnailUrl"),
               .kind = std::string{name_of(kind)},
               .version_number = remote.display_name});
        waiting_.insert(waiting_.end(), remote.required_projects.begin(), remote.required_projects.end());
    }

    void place(const ContentFile& file, const RemoteFile& remote, const Tracked& entry) {
        report_.placed.push_back(place_content(instance_.id, file, remote, entry));
        // A project that was asked for by its slug comes back from a cycle under its id.
        seen_.insert(entry.project_id);
        report_.installed.push_back(entry.title);
    }

    const Instance& instance_;
    const ProgressTask* progress_;
    std::set<std::string> seen_;
    std::vector<std::string> waiting_;
    InstallReport report_;
};

/// Whether all that the error says is that the project has nothing for the instance, or does not exist.
bool is_absence(const std::exception& error) {
    if (dynamic_cast<const NoFittingVersion*>(&error)) return true;
    const auto* status = dynamic_cast<const BadStatus*>(&error);
    return status && status->status == 404;
}

InstallReport install_first_of(const InstanceId& instance, const std::string& alternatives,
                               ContentKind kind) {
    // The answer for when no alternative works: the whole entry counts as skipped. With "a|b",
    // where a is a 404 and b times out, `failed` names b; if b installs instead, this record is
    // thrown away.
    InstallReport none{.skipped = {alternatives}};
    for (const auto& slug : split(alternatives, "|")) {
        try {
            auto report = install_content_items(instance, {std::string{modrinth_source}, slug, kind});
            // A dependency that is missing leaves the mod that needs it broken, whatever the reason.
            for (const auto& dependency : report.skipped)
                report.failed.emplace_back(split(dependency, ":").front(), dependency);
            return report;
        } catch (const std::exception& error) {
            // Only the first real failure is kept, and absences do not count as one.
            if (none.failed.empty() && !is_absence(error)) none.failed.emplace_back(slug, error_text(error));
        }
    }
    return none;
}

void append(auto& list, const auto& more) {
    list.insert(list.end(), more.begin(), more.end());
}

}  // namespace

InstallReport install_content_items(const InstanceId& instance, const InstallItem& item) {
    const auto target = instances::load_instance(instance);
    // Declared before the walk, which holds a pointer to it, and so still alive until the walk is
    // over, also when it throws.
    const ProgressTask progress{target.id};
    return DependencyWalk{target, &progress}.run(item);
}

InstallReport install_silently(const Instance& instance, const InstallItem& item,
                               const std::set<std::string>& provided) {
    return DependencyWalk{instance, nullptr, provided}.run(item);
}

InstallReport install_mod_slugs(const InstanceId& instance, const std::vector<std::string>& entries,
                                ContentKind kind) {
    InstallReport whole;
    // Entries run one after another, and each walk reads the tracked projects anew, so it takes
    // account of what is tracked by then.
    for (const auto& entry : entries) {
        const auto report = install_first_of(instance, entry, kind);
        append(whole.installed, report.installed);
        append(whole.skipped, report.skipped);
        append(whole.manual, report.manual);
        append(whole.placed, report.placed);
        append(whole.failed, report.failed);
    }
    return whole;
}

std::string installing_label() {
    return tr("Instaluji obsah", "Installing content");
}

}  // namespace qm::content
