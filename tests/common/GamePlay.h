#pragma once

// Plays the game binary on an automation script (--headless --script) and
// collects its JSON lines, one per step and a last {"end": true, ...}.
//
//   const GamePlay play = PlayGame(OSSEL_GAME_BINARY, scriptPath);
//   ASSERT_EQ(play.ExitCode, 0);

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <vector>

struct GamePlay {
    int ExitCode = -1;
    std::vector<nlohmann::json> Lines;
};

// Runs `game` on `script`; a line that is not JSON becomes a discarded value.
inline GamePlay PlayGame(const std::string& game, const std::filesystem::path& script)
{
    // Under the sanitizers the game's leak check is off: the GL driver keeps
    // allocations until exit that it never frees, and its reports would fail
    // every play. The unit tests keep their leak checks.
    const std::string command = "ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0\" '" + game +
                                "' --headless --script '" + script.string() + "' 2>/dev/null";
    GamePlay play;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return play;
    }
    std::string output;
    std::array<char, 4096> buffer{};
    while (const std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) {
        output.append(buffer.data(), n);
    }
    const int status = pclose(pipe);
    play.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::size_t start = 0;
    while (start < output.size()) {
        const std::size_t end = output.find('\n', start);
        play.Lines.push_back(nlohmann::json::parse(output.substr(start, end - start), nullptr, false));
        start = end == std::string::npos ? output.size() : end + 1;
    }
    return play;
}

// The output line of step `step`; null when the run printed none.
inline const nlohmann::json* StepLine(const std::vector<nlohmann::json>& lines, int step)
{
    for (const auto& line : lines) {
        if (line.is_object() && line.value("step", -1) == step) {
            return &line;
        }
    }
    return nullptr;
}

// Whether a dump line lists the panel as open.
inline bool PanelOpen(const nlohmann::json& dump, const char* panel)
{
    const auto& panels = dump["panels_open"];
    return std::find(panels.begin(), panels.end(), panel) != panels.end();
}

// A script from the source tree made ready in a fresh build folder: its
// storage and every screenshot inside the folder, written there as
// "script.json".
struct PreparedScript {
    std::filesystem::path Path;
    nlohmann::json Script;
    std::vector<std::filesystem::path> Shots;
};

inline PreparedScript PrepareScript(const std::filesystem::path& source, const std::filesystem::path& folder)
{
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    PreparedScript prepared;
    std::ifstream in(source);
    prepared.Script = nlohmann::json::parse(in);
    prepared.Script["storage"] = (folder / "storage").string();
    for (auto& step : prepared.Script["steps"]) {
        if (step.contains("screenshot")) {
            prepared.Shots.push_back(folder / step["screenshot"].get<std::string>());
            step["screenshot"] = prepared.Shots.back().string();
        }
    }
    prepared.Path = folder / "script.json";
    std::ofstream(prepared.Path) << prepared.Script.dump(2);
    return prepared;
}
