/*
 * Checks how a recording is set up and kept going: the ffmpeg arguments for capture and remuxing,
 * the message for an exit, the pacing of sound, and the pipe that carries samples. The argument
 * tests compare text and start no ffmpeg. Only the pipe test uses threads, because waiting for a
 * reader blocks.
 */
#include "clips/recorder/capture.h"

#include <future>

#include "base/random.h"
#include "base/text.h"
#include "clips/remux.h"
#include "support/fixtures.h"

namespace qm::clips {
namespace {

using namespace test;
using CaptureTest = LauncherTest;

std::string command_line(const CapturePlan& plan) {
    return join(capture_arguments(plan), " ");
}

TEST_F(CaptureTest, WindowsDuplicatesTheDesktopAndEncodesOnTheGraphicsCard) {
    // The offset of -40 ms becomes -0.040 and must stand before each sound input, as ffmpeg
    // applies it to the input that follows. The video is input 0, the game 1 and the microphone 2.
    // At 120 fps, -g 240 puts keyframes at most two seconds apart.
    const CapturePlan plan{.settings = {.fps = 120,
                                        .quality = "high",
                                        .monitor = 1,
                                        .draw_mouse = false,
                                        .audio_offset_ms = -40},
                           .game = AudioInput{"game", {48000, 2}},
                           .mic = AudioInput{"mic", {44100, 1}}};
    EXPECT_EQ(command_line(plan),
              "-hide_banner -nostats -nostdin -loglevel verbose "
              "-thread_queue_size 64 -f lavfi -i ddagrab=output_idx=1:framerate=120:draw_mouse=0 "
              "-itsoffset -0.040 -thread_queue_size 4096 -f f32le -ar 48000 -ac 2 -i game "
              "-itsoffset -0.040 -thread_queue_size 4096 -f f32le -ar 44100 -ac 1 -i mic "
              "-map 0:v -map 1:a -map 2:a -fps_mode cfr -r 120 -c:v hevc_nvenc -preset p6 -tune hq -rc vbr "
              "-cq 20 -b:v 0 -maxrate 60M -bufsize 120M -g 240 -bf 3 -b_ref_mode middle -spatial-aq 1 "
              "-c:a aac -ar 48000 -b:a:0 192k -ac:a:0 2 -b:a:1 96k -ac:a:1 1 "
              "-f mpegts -mpegts_pmt_start_pid 0x1000 -mpegts_start_pid 0x100 -muxdelay 0 -muxpreload 0 "
              "-flush_packets 1 pipe:1");
    EXPECT_EQ(describe_capture(plan), "monitor 1 @ 120 fps, HEVC p6 cq 20, audio: PC + mic");
}

TEST_F(CaptureTest, TracksAreNumberedByTheSourcesThatRun) {
    // Without the game, the microphone moves up to input 1 and to audio track 0, so its bit rate
    // and channel options must carry the new number.
    const auto mic_only = command_line({.mic = AudioInput{"mic", {48000, 1}}});
    EXPECT_THAT(mic_only, HasSubstr("-map 0:v -map 1:a -fps_mode"));
    EXPECT_THAT(mic_only, HasSubstr("-ar 48000 -b:a:0 96k -ac:a:0 1 -f mpegts"));
    EXPECT_THAT(command_line({}), Not(HasSubstr(":a")));

    EXPECT_THAT(join(remux_arguments({.mic_track = true, .is_hevc = true}, 1, "out"), " "),
                HasSubstr("-map 0 -c copy -metadata:s:a:0 title=Mic -tag:v hvc1"));
    // With both sources the mixed track comes first, which moves the game to track 1 and the
    // microphone to 2. Only the mix is marked as default.
    EXPECT_THAT(join(remux_arguments({.game_track = true, .mic_track = true}, 1, "out"), " "),
                testing::EndsWith("-c:a:2 copy -metadata:s:a:0 title=Game + mic -metadata:s:a:1 title=Game "
                                  "-metadata:s:a:2 title=Mic -disposition:a:0 default -disposition:a:1 0 "
                                  "-disposition:a:2 0 -movflags +faststart -f mp4 out"));
}

TEST_F(CaptureTest, LinuxGrabsAnEvenPartOfTheDisplay) {
    // The area gives its left, top, right and bottom edges. 3925 - 2560 is 1365 wide and 767 high,
    // and each is rounded down to an even number.
    EXPECT_THAT(command_line({.system = System::Linux, .display = ":1", .area = {2560, 0, 3925, 767}}),
                HasSubstr("-video_size 1364x766 -i :1+2560,0"));
}

TEST_F(CaptureTest, AnExitIsExplainedByTheLastTwoErrors) {
    EXPECT_EQ(exit_message(1, {"Stream #0"}), "ffmpeg exited (exit code: 1)");
    // Three of the lines look like errors and the last two are kept; "fine" and "bye" are passed
    // over. The code is negative as an int and is shown in hex.
    EXPECT_EQ(exit_message(static_cast<int>(0xC0000005), {"Error a", "Failed b", "fine", "Invalid c", "bye"}),
              "ffmpeg exited (exit code: 0xc0000005): Failed b | Invalid c");
}

TEST_F(CaptureTest, SoundIsHeldToTheClock) {
    // 24000 is the count the sound is held to. Ending 2400 short (21000 + 600) or 4800 over is
    // tolerated. 23000 + 6000 is 5000 over, so 5000 frames go. 28700 + 480 is 5180 over, but no
    // more than the block's own 480 can be dropped.
    const auto pace = [](int written, int block) { return pace_block(written, block, 24000, 48000); };
    EXPECT_EQ(pace(21000, 600), Pacing{});
    EXPECT_EQ(pace(24000, 4800), Pacing{});
    EXPECT_EQ(pace(0, 480), (Pacing{.silent_frames = 23040}));
    EXPECT_EQ(pace(23000, 6000), (Pacing{.dropped_frames = 5000}));
    EXPECT_EQ(pace(28700, 480), (Pacing{.dropped_frames = 480}));
}

TEST_F(CaptureTest, APipeFeedsItsReaderOrStopsWaitingForOne) {
    const auto unread = platform::OutboundPipe::create(random_hex(12));
    StopSource stop;
    std::promise<void> begun;
    auto waited = std::async(std::launch::async, [&] {
        begun.set_value();
        return unread->wait_for_reader(stop.get_token());
    });
    begun.get_future().wait();
    // A stop that comes before the wait has begun would not show that the wait can be stopped.
    EXPECT_EQ(waited.wait_for(100ms), std::future_status::timeout);
    stop.request_stop();
    const bool stopped = eventually([&] { return waited.wait_for(0s) == std::future_status::ready; });
    EXPECT_TRUE(stopped);
    // A reader ends a wait that did not stop, so that the test can go on.
    if (!stopped) std::ifstream{to_path(unread->address())};
    // A stopped wait reports false. Without the reader opened above, get() would block for good if
    // the stop had failed.
    EXPECT_FALSE(waited.get());

    const auto pipe = platform::OutboundPipe::create(random_hex(12));
    // Reads on another thread, since wait_for_reader below returns only once the pipe has been
    // opened.
    auto heard = std::async(std::launch::async, [&] {
        std::string word;
        std::ifstream{to_path(pipe->address()), std::ios::binary} >> word;
        return word;
    });
    ASSERT_TRUE(pipe->wait_for_reader({}));
    // The space ends the word, so the reader needn't wait for the pipe to close. Its stream is a
    // temporary that closes right after, which is why the next write finds nobody.
    EXPECT_TRUE(pipe->write("samples "));
    EXPECT_EQ(heard.get(), "samples");
    EXPECT_FALSE(pipe->write("for nobody"));
}

}  // namespace
}  // namespace qm::clips
