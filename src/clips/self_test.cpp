/*
 * Plays a whole clip session against the real recorder: it announces a game, waits for recording,
 * fills the buffer, saves a clip, logs the newest recorder lines and ends the application. Results
 * are only logged, not judged. The fixed pauses give work on other threads time to happen.
 */
#include "clips/self_test.h"

#include "clips/games.h"
#include "clips/logger.h"
#include "clips/recorder/recorder.h"
#include "clips/recorder/recorder_log.h"
#include "clips/save.h"
#include "host/host.h"

namespace qm::clips {
namespace {

using std::this_thread::sleep_for;

void wait_for_recording() {
    for (int tries = 0; tries < 30; ++tries) {
        sleep_for(1s);
        // After 30 tries the test goes on regardless, and the status logged next shows what state
        // was reached.
        if (recorder().status().state == RecorderState::Recording) return;
    }
}

void log_newest_recorder_lines() {
    auto lines = recorder_log_lines();
    // Works on a copy from the back, so the newest line is logged first.
    for (int count = 0; count < 8 && !lines.empty(); ++count, lines.pop_back()) {
        logger.info("clips selftest log: {}", lines.back());
    }
}

}  // namespace

void run_clips_selftest() {
    sleep_for(2s);
    clips_game_started("Clips selftest");
    wait_for_recording();
    sleep_for(10s);
    const auto buffer = recorder().ring().buffer_stats();
    logger.info("clips selftest: status \"{}\", buffer ({}, {:.1f})", name_of(recorder().status().state),
                buffer.bytes, buffer.seconds);

    clips_save(AskedFrom::Pages);
    // The request returns at once, so this pause is the time the save has before the log is read.
    sleep_for(8s);
    log_newest_recorder_lines();

    clips_game_exited();
    sleep_for(1s);
    logger.info("clips selftest: done, status {}", name_of(recorder().status().state));
    host::host_handle()->end();
}

}  // namespace qm::clips
