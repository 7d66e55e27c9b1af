/*
 * Finds newer versions of the files in an instance's record and installs the ones it is handed. A
 * check turns the record into candidates, asks Modrinth by file hash once per kind and CurseForge
 * by project, one at a time, and passes the answers through one filter that drops the version
 * already installed. Files of a service that fails go to a collector, which ends as sentences for
 * the player, so the other service's offers survive. Installing starts with a snapshot, and a
 * failed update becomes a line in the result while the next one still runs.
 */
#include "content/updates.h"

#include "base/digest.h"
#include "base/files.h"
#include "base/text.h"
#include "content/install.h"
#include "content/or_empty.h"
#include "content/services/curseforge.h"
#include "content/services/modrinth.h"
#include "core/language.h"
#include "instances/backups.h"

namespace qm::content {
namespace {

/// An update that has no new version yet, and the version that it would replace.
struct Candidate {
    ContentUpdate update;
    std::string installed_version;
};

// Goes by the record alone, without looking at the disk. An entry is passed over when its key
// names no content file, when it came from another service or when it is pinned.
std::vector<Candidate> candidates_from(std::string_view source, const TrackedFiles& record) {
    std::vector<Candidate> candidates;
    for (const auto& [key, tracked] : record) {
        const auto file = content_file_at(key);
        if (!file || tracked.source != source || tracked.pinned) continue;
        candidates.push_back({{file->name, tracked.kind, tracked.title, tracked.source, tracked.project_id},
                              tracked.version_id});
    }
    return candidates;
}

// Adds nothing when the service names no version or the one already installed: with "A" installed,
// an answer of "A" is dropped and "B" is offered. The candidate is a copy, so it can be filled in
// and moved from while the caller's own stays whole.
void offer(std::vector<ContentUpdate>& updates, Candidate candidate, const std::string& id,
           const std::string& version) {
    if (id.empty() || id == candidate.installed_version) return;
    candidate.update.new_version_id = id;
    candidate.update.new_version = version;
    updates.push_back(std::move(candidate.update));
}

/// Empty for a file that is missing or cannot be read.
std::string sha1_on_disk(const fs::path& folder, const std::string& file) {
    auto path = child_path(folder, file);
    // The record holds the name of the switched-on file, so a file that is switched off is looked
    // for under its other name and can still get updates.
    if (!is_file(path)) path = child_path(folder, switched_name(file, false));
    return or_empty([&] { return hex_digest_of_file(Hash::Sha1, path); });
}

/// What one service could not be asked about, and the first reason.
struct Unasked {
    std::string service;
    std::vector<std::string> titles;
    std::string reason;
};

// Gathers failures by service. Modrinth is asked once per kind and can fail several times, yet the
// player gets one sentence for it, with the titles of all those kinds and the reason of the first
// failure.
class UncheckedFiles {
public:
    void add(std::string_view service, const std::vector<Candidate>& candidates,
             const std::exception& error) {
        auto found = std::ranges::find(unasked_, service, &Unasked::service);
        if (found == unasked_.end())
            found = unasked_.insert(found, {std::string{service}, {}, error_text(error)});
        for (const auto& candidate : candidates) found->titles.push_back(candidate.update.title);
    }

    std::vector<std::string> sentences() const {
        std::vector<std::string> sentences;
        for (const auto& [service, titles, reason] : unasked_) {
            // The number counts all the titles, while the list of names is given a limit of five,
            // so a large instance does not flood the message.
            sentences.push_back(tr("{}: nepodařilo se zkontrolovat {} ({}): {}",
                                   "{}: couldn't check {} ({}): {}", service_title(service), titles.size(),
                                   join_first(titles, titles_in_a_sentence, ", "), reason));
        }
        return sentences;
    }

private:
    static constexpr std::size_t titles_in_a_sentence = 5;

    static std::string_view service_title(std::string_view service) {
        return service == modrinth_source ? "Modrinth" : "CurseForge";
    }

    std::vector<Unasked> unasked_;
};

// Serves one kind per call, since both the folder to hash and the query depend on it. The map
// leads from a hash in the answer back to its file; of two files with the same bytes, the later
// one in the record takes the entry.
void check_modrinth(std::vector<ContentUpdate>& updates, UncheckedFiles& unchecked, const Instance& instance,
                    const TrackedFiles& record, ContentKind kind) {
    std::map<std::string, Candidate> by_hash;
    for (const auto& candidate : candidates_from(modrinth_source, record)) {
        if (candidate.update.kind != name_of(kind)) continue;
        const auto hash = sha1_on_disk(kind_dir(instance.id, kind), candidate.update.file);
        // A file that is gone or unreadable has an empty hash and is not asked about.
        if (!hash.empty()) by_hash[hash] = candidate;
    }
    std::vector<std::string> hashes;
    std::vector<Candidate> asked;
    for (const auto& [hash, candidate] : by_hash) {
        hashes.push_back(hash);
        asked.push_back(candidate);
    }
    ModrinthVersions found;
    try {
        found = modrinth_updates_of_files(hashes, instance, kind);
    } catch (const Canceled&) {
        // A cancel ends the whole check instead of being listed as a service that failed.
        throw;
    } catch (const ErrorChain& error) {
        // After this, `found` is still empty, so the loop below offers nothing for this kind.
        unchecked.add(modrinth_source, asked, error);
    }
    for (const auto& [hash, version] : found) {
        // The check comes first because the index operator would create a blank candidate for a
        // hash that was not asked about, and that would then be offered.
        if (by_hash.contains(hash)) offer(updates, by_hash[hash], version.id, version.version_number);
    }
}

void check_curseforge(std::vector<ContentUpdate>& updates, UncheckedFiles& unchecked,
                      const Instance& instance, const TrackedFiles& record) {
    const auto candidates = candidates_from(curseforge_source, record);
    // The iterator marks where a failure struck. If the third of five projects fails, offers from
    // the first two stay, and the third to fifth are reported as unchecked.
    for (auto candidate = candidates.begin(); candidate != candidates.end(); ++candidate) {
        try {
            const auto files = newest_curseforge_files(candidate->update.project_id, instance,
                                                       kind_named(candidate->update.kind));
            if (!files.empty()) offer(updates, *candidate, files.front().id, files.front().display_name);
        } catch (const NotOnCurseForge&) {
            // A project that was withdrawn has no updates, and must not hide those of the others.
            continue;
        } catch (const Canceled&) {
            throw;
        } catch (const ErrorChain& error) {
            // A key that is refused or a service that is down fails for the rest alike, and each would wait.
            unchecked.add(curseforge_source, {candidate, candidates.end()}, error);
            return;
        }
    }
}

// Turns a failure into a line of text instead of letting it out, so the updates after it still get
// their turn. An empty answer means that nothing needs telling.
std::vector<std::string> install_update(const Instance& instance, const ContentUpdate& update) {
    try {
        auto report = install_silently(
            instance, {update.source, update.project_id, kind_named(update.kind), update.new_version_id});
        // Files that the player has to download by hand join the skipped ones, as one line each
        // with the page to visit.
        for (const auto& [title, page] : report.manual) {
            report.skipped.push_back(
                tr("{}: stáhni ručně z {}", "{}: download it by hand from {}", title, page));
        }
        // A member of a local is not moved on return by itself, so without the move the list would
        // be copied.
        return std::move(report.skipped);
    } catch (const std::exception& error) {
        // Named by project id because the title is not a required key of an update and may be
        // empty.
        return {update.project_id + ": " + error_text(error)};
    }
}

}  // namespace

UpdateCheck check_updates(const InstanceId& instance) {
    const auto target = instances::load_instance(instance);
    const auto record = load_tracked(instance);
    UpdateCheck check;
    UncheckedFiles unchecked;
    for (const auto kind : game_kinds) check_modrinth(check.updates, unchecked, target, record, kind);
    check_curseforge(check.updates, unchecked, target, record);
    check.unchecked = unchecked.sentences();
    return check;
}

std::vector<std::string> install_updates(const InstanceId& instance,
                                         const std::vector<ContentUpdate>& updates) {
    const auto target = instances::load_instance(instance);
    // This stands outside any handler, so if the snapshot fails, the error leaves before a single
    // file has been replaced.
    instances::write_snapshot(instance, instances::snapshot_label::before_update);
    std::vector<std::string> problems;
    for (std::size_t done = 0; const auto& update : updates) {
        // Reports the updates finished so far, before the next begins: three updates show 0, 1 and
        // 2 of 3.
        emit_progress(target.id, installing_label(), done++, updates.size());
        for (auto& problem : install_update(target, update)) problems.push_back(std::move(problem));
    }
    return problems;
}

}  // namespace qm::content
