#pragma once

#include "content/tracked.h"
#include "core/events.h"
#include "core/language.h"

// Installing one project from Modrinth or CurseForge, with the mods that it requires.
namespace qm::content {

/// How a delete or a data move that the work holds up names it.
inline constexpr Phrase content_install_work{"instalace obsahu", "a content install"};
inline constexpr Phrase content_update_work{"aktualizace obsahu", "a content update"};
/// A new instance's mods: from a template or by the mod assistant.
inline constexpr Phrase mod_install_work{"instalace modů", "a mod install"};

struct InstallReport {
    /// Titles, the project that was asked for first.
    std::vector<std::string> installed;
    /// "<project>: <error>" for each dependency that failed.
    std::vector<std::string> skipped;
    /// The title and web page of each file that its author lets only a browser download.
    std::vector<std::pair<std::string, std::string>> manual;
    /// Each file as it was put in place, switched off where its project was. Not part of the answer.
    std::vector<ContentFile> placed;
    /// Of `install_mod_slugs`: each mod that failed for another reason than that nothing of it is made for
    /// the instance, with the error. Not part of the answer.
    std::vector<std::pair<std::string, std::string>> failed;

    static void fields(auto& self, auto&& field) {
        field("installed", self.installed);
        field("skipped", self.skipped);
        field("manual", self.manual);
    }
};

/// No version of the project is made for the instance's game version and loader.
class NoFittingVersion : public ErrorChain {
public:
    using ErrorChain::ErrorChain;
};

struct InstallItem {
    /// "curseforge"; anything else is Modrinth.
    std::string source;
    /// An id, or a slug on Modrinth.
    std::string project;
    ContentKind kind = ContentKind::Mod;
    /// Without one, the newest release that fits the instance.
    std::optional<std::string> version;
    /// A checked copy of that version's file, which saves the download.
    std::optional<fs::path> fetched;
};

/// Replaces what the instance has of the project; dependencies that it has are left alone. Throws only when
/// the project itself cannot be installed. Reports progress under the instance's id, and ends that task.
InstallReport install_content_items(const InstanceId& instance, const InstallItem& item);

/// The same for a caller that reports progress itself. The projects in `provided` are left alone too: the
/// caller installs them.
InstallReport install_silently(const Instance& instance, const InstallItem& item,
                               const std::set<std::string>& provided = {});

/// Installs each entry from Modrinth: a slug, or several joined by "|" to be tried in turn. Never fails; an
/// entry that could not be installed stands whole in `skipped`, and also in `failed` unless all that its
/// alternatives lack is a version for the instance or a project of that name. Each one that is tried is an
/// `install_content_items` of its own, so the progress starts again and ends for each.
InstallReport install_mod_slugs(const InstanceId& instance, const std::vector<std::string>& entries,
                                ContentKind kind = ContentKind::Mod);

/// The label of that progress.
std::string installing_label();

}  // namespace qm::content
