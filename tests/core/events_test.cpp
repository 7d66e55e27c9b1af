#include "core/events.h"

#include "support/fixtures.h"

namespace qm::test {
namespace {

/// What the calls print on standard output, as a command-line mode shows progress without a window.
std::string printed(const std::function<void()>& work) {
    testing::internal::CaptureStdout();
    work();
    return testing::internal::GetCapturedStdout();
}

TEST(EventsWithoutAWindow, ProgressShowsTheStartAndTheEndOfEachRange) {
    EXPECT_EQ(printed([] {
                  for (const std::uint64_t done : {0, 5, 12}) emit_progress("move-data", "L", done, 12);
                  emit_progress("move-data", "", 1, 0);
                  emit_progress("move-data", "empty", 0, 0);
              }),
              "[move-data] L 0/12\n[move-data] L 12/12\n[move-data] empty 0/0\n");

    EXPECT_EQ(printed([] {
                  const ProgressTask task{"install"};
                  task.report("Stahuji", 0, 3);
                  emit_json_event("game-start", "any");
              }),
              "[install] Stahuji 0/3\n");
}

}  // namespace
}  // namespace qm::test
