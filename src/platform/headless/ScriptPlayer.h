#pragma once

#include <iostream>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Result.h"

namespace Platform {

class RecordingLogSink;
class ScriptHost;

// The settings at the head of an automation script.
struct ScriptSettings {
    std::string storage; // empty: a fresh temporary folder
    std::string content; // empty: the installed content
    std::string systemLanguage = "English";
    std::string wallStart; // local time "YYYY-MM-DDTHH:MM:SS"; empty: now
    int windowWidth = 540;
    int windowHeight = 960;
    // "render": "every_frame" (the default) draws every frame as the window
    // would; "screenshots" lays out every frame but draws only the frames a
    // screenshot takes, for long play tests on software rendering. Shader
    // clocks of camera effects then advance only on drawn frames.
    bool drawEveryFrame = true;
};

// Plays an automation script (`ossel --headless --script FILE.json`): reads
// its settings and steps, performs each step on a host as a player would
// (frames, focus lost with the window open or the game away, taps, holds,
// drags, scrolls, keys, typed text, screenshots, dumps), and writes one JSON line per step to the output. A step that
// names a missing or inactive object, or one that cannot be used, reports an error and the run goes on. An exception
// from the game ends the run with a last error line.
class ScriptPlayer {
public:
    // Parses a script; fails with the reason for unreadable JSON or a bad shape.
    static Result<ScriptPlayer> FromText(const std::string& text);
    static Result<ScriptPlayer> FromFile(const std::string& path);

    const ScriptSettings& Settings() const { return settings_; }
    std::size_t StepCount() const { return steps_.size(); }

    // Runs every step. Returns the exit status: 0 when the script ran to its end,
    // 3 when the game failed (a last {"error": ...} line is written). A
    // {"pause": true} step prints its line and then waits for a line (or the
    // end) on `in`, so that an outside harness can act at that exact point:
    // kill the process, copy its storage. SIGTERM or SIGINT (once
    // QuitSignals are installed) ends the run early as the player quitting:
    // the host quits and the last line says {"quit": "signal"}.
    int Run(ScriptHost& host, std::ostream& out, std::istream& in = std::cin);

private:
    ScriptPlayer() = default;
    // Performs one step; returns the line to print.
    nlohmann::ordered_json Perform(ScriptHost& host, const nlohmann::json& step, int index, RecordingLogSink& log);

    ScriptSettings settings_;
    std::vector<nlohmann::json> steps_;
};

} // namespace Platform
