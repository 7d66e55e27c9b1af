/*
 * Checks that a RegisteredHotkey holds its key combination for as long as it lives, so a second
 * registration throws until the first is destroyed.
 */
#include "host/webview2/registered_hotkey.h"

#include "support/fixtures.h"

namespace qm::host::webview2 {
namespace {

TEST(RegisteredHotkey, AKeyTakenIsRefusedUntilItsHolderLetsGo) {
    const Hotkey hotkey{parse_shortcut("Ctrl+Alt+Shift+F9"), [] {}};
    auto first = std::make_unique<RegisteredHotkey>(hotkey);
    EXPECT_ANY_THROW(RegisteredHotkey{hotkey});
    first.reset();
    EXPECT_NO_THROW(RegisteredHotkey{hotkey});
}

}  // namespace
}  // namespace qm::host::webview2
