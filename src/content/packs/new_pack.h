#pragma once

#include "content/install.h"
#include "content/not_installed.h"
#include "core/instance_work.h"
#include "core/logger.h"
#include "core/net/download.h"
#include "instances/store.h"

// What the readers of the pack formats have in common.
namespace qm::content {

inline constexpr Logger pack_logger{"quelmar_client_lib::packs"};

/// A pack import, a modpack or a shared pack, as a delete or a data move that it holds up names it.
inline constexpr Phrase pack_install_work{"instalace modpacku", "a modpack install"};

/// An archive that has been unpacked. All in it is a stranger's input.
struct UnpackedPack {
    fs::path folder;
    /// For a pack that names itself nowhere.
    std::string default_name;
    /// Of the entry in the list of downloads, if the import has one.
    DownloadHandle* handle = nullptr;
};

/// The instance that a pack is being installed into. It exists from the start and stays whatever fails later;
/// its progress task ends with this object.
class NewPack {
public:
    explicit NewPack(Instance described);

    const Instance& instance() const { return unfinished_.record(); }

    /// Of several items for one path, only the first.
    void download(std::vector<DownloadItem> items, DownloadHandle* handle = nullptr) const;

    /// Installs the projects in turn, with the dependencies that are not among them. What fails is only noted
    /// as missing. An entry that names no project is passed over, and still counted in the progress.
    void install_each(const std::vector<std::optional<InstallItem>>& entries, std::string_view label);
    void note_missing(std::string name, std::string_view reason);

    /// Tells the player what is missing, if anything, and answers the instance.
    Instance finish() const;

private:
    void install(const InstallItem& item, const std::set<std::string>& listed);

    /// Before the instance, which it names from the start.
    InstanceWork work_{pack_install_work};
    instances::UnfinishedInstance unfinished_;
    ProgressTask progress_;
    NotInstalled missing_{pack_logger};
};

/// An instance as a modpack's archive describes it. A loader version that its repository names with the game
/// version in front gets it, as packs leave it off.
Instance describe_pack(std::string name, std::string game, std::string loader, std::string loader_version);

}  // namespace qm::content
