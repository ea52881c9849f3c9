// A desktop logging out, `kill` or Ctrl+C in a terminal ends the game with
// SIGTERM or SIGINT: the game takes it as the player quitting, so what was
// delivered is saved, the storage lock is let go and the process exits 0.

#include "common/GamePlay.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Far beyond any quit; a game still running after it ignored the signal.
constexpr auto kQuitDeadline = std::chrono::seconds(60);

struct Running {
    pid_t Pid = -1;
    FILE* Out = nullptr;
    int In = -1;
};

Running Start(const fs::path& script)
{
    int out[2];
    int in[2];
    if (::pipe(out) != 0 || ::pipe(in) != 0) return {};
    const pid_t pid = fork();
    if (pid == 0) {
        ::dup2(out[1], STDOUT_FILENO);
        ::dup2(in[0], STDIN_FILENO);
        ::close(out[0]);
        ::close(in[1]);
        if (const int quiet = ::open("/dev/null", O_WRONLY); quiet >= 0) ::dup2(quiet, STDERR_FILENO);
        // The GL driver's allocations outlive the game: no leak report under the sanitizers.
        ::setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
        ::execl(OSSEL_GAME_BINARY, OSSEL_GAME_BINARY, "--headless", "--script", script.c_str(), nullptr);
        ::_exit(127);
    }
    ::close(out[1]);
    ::close(in[0]);
    return {pid, ::fdopen(out[0], "r"), in[1]};
}

// The next JSON line the game prints; a discarded value at its end of output.
json NextLine(FILE* out)
{
    std::string line;
    for (int c = std::fgetc(out); c != EOF && c != '\n'; c = std::fgetc(out)) line.push_back(static_cast<char>(c));
    return json::parse(line, nullptr, false);
}

// The exit status, or nothing when the game is still running at the deadline
// (it is killed then, so no test leaves it behind).
std::optional<int> ExitWithin(pid_t pid, std::chrono::seconds deadline)
{
    const auto until = std::chrono::steady_clock::now() + deadline;
    int status = 0;
    while (std::chrono::steady_clock::now() < until) {
        if (::waitpid(pid, &status, WNOHANG) == pid) return status;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, &status, 0);
    return std::nullopt;
}

json Script(const fs::path& storage, json steps)
{
    return {{"storage", storage.string()}, {"system_language", "English"}, {"wall_start", "2026-01-01T09:00:00"},
            {"window", {180, 390}},        {"render", "screenshots"},      {"steps", std::move(steps)}};
}

class QuitSignalPlay : public testing::TestWithParam<int> {};

TEST_P(QuitSignalPlay, TheHeadlessGameQuitsAsThePlayerDoes)
{
    const int signal = GetParam();
    const fs::path dir = fs::path(OSSEL_BINARY_DIR) / "test-storage" / ("quit-signal-" + std::to_string(signal));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const json steps = json::array({
        {{"frames", 3}},
        {{"tap", "NotificationConfirmation/YesButton"}},
        {{"run_s", 12}},
        {{"tap", "MainPanel/Background"}},
        {{"run_s", 60}},
        {{"dump", json::array()}},
        {{"pause", true}},
        {{"run_s", 600}},
    });
    std::ofstream(dir / "first.json") << Script(dir / "storage", steps).dump(1);
    Running game = Start(dir / "first.json");
    ASSERT_GT(game.Pid, 0);
    json delivered;
    for (json line = NextLine(game.Out); line.is_object(); line = NextLine(game.Out)) {
        if (line.value("step", -1) == 5) delivered = line;
        if (line.value("step", -1) == 6) break;
    }
    ASSERT_TRUE(delivered.is_object()) << "the game stopped before the chat";
    ASSERT_TRUE(delivered["timing"]) << delivered.dump();
    ASSERT_FALSE(delivered["messages"].empty()) << delivered.dump();

    ::kill(game.Pid, signal);
    const auto status = ExitWithin(game.Pid, kQuitDeadline);
    std::fclose(game.Out);
    ::close(game.In);
    ASSERT_TRUE(status.has_value()) << "the game kept running after signal " << signal;
    ASSERT_TRUE(WIFEXITED(*status)) << "the game died of signal " << WTERMSIG(*status);
    EXPECT_EQ(WEXITSTATUS(*status), 0);

    // The next start finds the saves free and holding the chat as it was.
    std::ofstream(dir / "second.json")
        << Script(dir / "storage", json::array({{{"frames", 3}}, {{"dump", json::array()}}})).dump(1);
    const GamePlay next = PlayGame(OSSEL_GAME_BINARY, dir / "second.json");
    ASSERT_EQ(next.ExitCode, 0);
    const json* after = StepLine(next.Lines, 1);
    ASSERT_NE(after, nullptr);
    EXPECT_FALSE(PanelOpen(*after, "StorageNotice")) << after->dump();
    EXPECT_TRUE((*after)["prefs"].contains("QuitTime")) << after->dump();
    const auto& history = (*after)["story"]["history"];
    for (const auto& message : delivered["story"]["history"]) {
        EXPECT_NE(std::find(history.begin(), history.end(), message), history.end()) << message.dump();
    }
    EXPECT_EQ(history.size(), delivered["story"]["history"].size());
}

INSTANTIATE_TEST_SUITE_P(Signals, QuitSignalPlay, testing::Values(SIGTERM, SIGINT));

} // namespace
