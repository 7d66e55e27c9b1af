/*
 * Checks what a change of the clips hotkey reports back to its caller. The fixture installs one
 * host for the process, and change_hotkey sends the current settings with another key through
 * clips_set_settings and returns the error text. Posted work runs inside the call, so a
 * registration's result is there before post returns. Clearing answering drops that work instead,
 * which plays a window that is gone.
 */
#include "clips/clips.h"

#include <atomic>
#include <cstdlib>

#include "base/error.h"
#include "clips/hotkey.h"
#include "support/fixtures.h"

namespace qm::clips {
namespace {

using namespace test;

/// Runs posted work at once, as an idle window thread would, or never, as one that has gone.
class StandInHost final : public host::Host {
public:
    void post(std::function<void()> work) override {
        if (answering) work();
    }
    host::Dialogs& dialogs() override { std::abort(); }
    void show_tray(host::Tray /*tray*/) override {}
    void set_hotkey(std::optional<host::Hotkey> hotkey) override {
        if (hotkey && hotkey->shortcut == host::parse_shortcut(held_elsewhere))
            fail("held by another program");
    }

    std::atomic<bool> answering = true;
    const std::string held_elsewhere = "F10";

private:
    void run_loop() override {}
    void stop_loop() override {}
    std::unique_ptr<host::Window> make_window(const host::WindowOptions& /*options*/) override { return {}; }
};

class ClipsTest : public LauncherTest {
protected:
    ClipsTest() {
        // Static, so the host outlives the fixture objects. Its answering flag is therefore shared
        // between tests and is set again on both sides of each one.
        static StandInHost stand_in;
        host::set_host_handle(stand_in);
        host = &stand_in;
        host->answering = true;
    }
    ~ClipsTest() override { host->answering = true; }

    std::string change_hotkey(const std::string& hotkey) {
        auto settings = current_clips_settings();
        settings.hotkey = hotkey;
        return error_of([&] { clips_set_settings(settings); });
    }

    StandInHost* host = nullptr;
};

TEST_F(ClipsTest, AChangedHotkeyAnswersHowItsOwnRegistrationWent) {
    EXPECT_EQ(change_hotkey("F9"), "no error");
    EXPECT_EQ(
        change_hotkey("F10"),
        "Cannot register the F10 key (is the old Quelmar Clips app still running?): held by another program");
    // A success after the failure shows that the earlier key's error is not handed on.
    EXPECT_EQ(change_hotkey("F9"), "no error");

    host->answering = false;
    EXPECT_EQ(change_hotkey("F11"),
              "The F11 key is not registered yet: the launcher's window is not answering");
    // The key is stored even though no answer came about its registration.
    EXPECT_EQ(current_clips_settings().hotkey, "F11");
}

}  // namespace
}  // namespace qm::clips
