#pragma once

#include "base/record.h"
#include "clips/ffmpeg.h"
#include "clips/library/mp4.h"

namespace qm::clips {

struct TrimReq {
    fs::path path;
    /// In seconds from the beginning of the clip.
    double start = 0;
    double end = 0;
    /// "mix", "game", or anything else for every track.
    std::string audio;
    /// Re-encode, to cut at the very frame.
    bool precise = false;
    bool replace = false;
    /// A caption to burn in.
    std::string text;
    double speed = 1;

    static void fields(auto& self, auto&& field) {
        field("path", self.path, Key::Required);
        field("start", self.start, Key::Required);
        field("end", self.end, Key::Required);
        field("audio", self.audio, Key::Required);
        field("precise", self.precise, Key::Required);
        field("replace", self.replace, Key::Required);
        field("text", self.text);
        field("speed", self.speed);
    }
};

struct TrimPlan {
    TrimReq request;
    Mp4Probe source;
    bool has_nvenc = false;
    /// A file in ffmpeg's working folder; when empty, ffmpeg finds a font itself.
    std::string caption_font;
    fs::path output;
};

/// How long the result will be, in seconds.
double trimmed_duration(const TrimReq& request);

Arguments trim_arguments(const TrimPlan& plan);

}  // namespace qm::clips
