/*
 * Implements the dialogs with GTK's own; the host is held by reference to reach the window thread,
 * and must outlive them.
 */
#pragma once

#include "host/host.h"

namespace qm::host::gtk {

class NativeDialogs final : public Dialogs {
public:
    explicit NativeDialogs(Host& host) : host_{host} {}

    std::vector<fs::path> choose_files(const FileDialog& dialog) override;
    void show_message(const std::string& message) override;
    bool confirm(const std::string& question, const std::string& yes, const std::string& no) override;

private:
    Host& host_;
};

}  // namespace qm::host::gtk
