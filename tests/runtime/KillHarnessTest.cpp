#include "runtime/ManagerHarness.h"
#include "runtime/save/SaveLoadGame.h"
#include "story/state/SaveFormat.h"

#include "platform/prefs/Preferences.h"
#include "platform/services/LocalGameServices.h"
#include "platform/storage/PrivateStorage.h"
#include "runtime/save/SaveFolderRules.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

namespace Ossel {
namespace {

using Larkspur::TimeSpan;
namespace fs = std::filesystem;

// How many kills: OSSEL_KILLS (`make kill-test KILLS=1000`), else the few
// dozen every test run affords.
int Kills()
{
    const char* text = std::getenv("OSSEL_KILLS");
    const int kills = text != nullptr ? std::atoi(text) : 0;
    return kills > 0 ? kills : 40;
}

// Everything the child saved in one round carries the round's number.
struct Round {
    int StoryFile = -1;
    int UnlockList = -1;
    int Preferences = -1;
    int Achievements = -1;
};

// What the files on disk hold now, read as the next start reads them.
Round OnDisk(const Platform::PrivateStorage& storage, const fs::path& folder)
{
    Round found;
    if (auto bytes = storage.Read("/data.bin")) {
        const auto data = Larkspur::DecodeUserStateData(OsselTest::Bytes(bytes.value()));
        if (auto it = data.States.find("kill-round"); it != data.States.end()) {
            found.StoryFile = it->second;
        }
    }
    if (auto bytes = storage.Read("/unlock.bin")) {
        const auto list = Larkspur::DecodeUnlockList(OsselTest::Bytes(bytes.value()));
        found.UnlockList = list.size() > 1 ? std::stoi(list.back()) : -1;
    }
    const Platform::PrivateStorage files(folder);
    const Platform::Preferences prefs(files);
    EXPECT_FALSE(prefs.LoadDamage()) << prefs.LoadDamage()->Reason;
    found.Preferences = prefs.GetInt("kill-round", -1);
    const Platform::LocalGameServices services(files);
    EXPECT_FALSE(services.LoadDamage()) << services.LoadDamage()->Reason;
    return found;
}

// The child: round after round, changes what every stored file holds and
// saves it all, then tells the parent which round is safely on disk.
[[noreturn]] void SaveForever(OsselTest::ManagerHarness& h, const fs::path& folder, int firstRound, int confirmed)
{
    const Platform::PrivateStorage files(folder);
    Platform::Preferences prefs(files);
    Platform::LocalGameServices services(files);
    for (int round = firstRound;; ++round) {
        h.Driver().State()->Data().States["kill-round"] = round;
        h.Driver().UnlockChapters = {"1", std::to_string(round)};
        prefs.SetInt("kill-round", round);
        services.ReportProgress("kill-" + std::to_string(round), 100.0, nullptr);
        const bool saved = SaveLoadGame::SaveState() && SaveLoadGame::SaveUnlockedChapter() && prefs.Save().ok();
        if (saved) {
            [[maybe_unused]] const auto n = ::write(confirmed, &round, sizeof round);
        }
    }
}

// Kills a child game process at seeded moments while it saves; after every
// kill the files on disk must read back whole, none of them behind the last
// round the child had finished saving, and the next start must find nothing
// damaged (no notice, no file set aside).
TEST(KillHarness, KillsDuringSavesLoseNothing)
{
    const fs::path folder = fs::path(OSSEL_BINARY_DIR) / "test-storage" / "kill-harness";
    fs::remove_all(folder);
    fs::create_directories(folder);
    Platform::PrivateStorage storage(folder, SaveFolderRules);
    OsselTest::ManagerHarness h;
    auto services = PlatformServices::Get();
    services.Storage = &storage;
    PlatformServices::Set(services);
    h.Launch();
    // A longer history makes each save take longer, so kills land inside it.
    h.Skip(TimeSpan::FromHours(3));

    std::mt19937 random(20260101);
    std::uniform_int_distribution<int> moment(0, 150000);
    int confirmed = -1;
    const int kills = Kills();
    const auto started = std::chrono::steady_clock::now();
    for (int kill = 0; kill < kills; ++kill) {
        int pipeEnds[2];
        ASSERT_EQ(::pipe(pipeEnds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeEnds[0]);
            SaveForever(h, folder, confirmed + 1, pipeEnds[1]);
        }
        ::close(pipeEnds[1]);
        usleep(static_cast<useconds_t>(moment(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        int round = 0;
        while (::read(pipeEnds[0], &round, sizeof round) == static_cast<ssize_t>(sizeof round)) {
            confirmed = std::max(confirmed, round);
        }
        ::close(pipeEnds[0]);

        SCOPED_TRACE("kill " + std::to_string(kill) + ", last round saved " + std::to_string(confirmed));
        Round found;
        ASSERT_NO_THROW(found = OnDisk(storage, folder));
        EXPECT_GE(found.StoryFile, confirmed);
        EXPECT_GE(found.UnlockList, confirmed);
        EXPECT_GE(found.Preferences, confirmed);
        if (HasFailure()) {
            break;
        }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("kill harness: %d kills in %.1f s, %d rounds saved, nothing lost\n", kills, seconds, confirmed + 1);
    EXPECT_GT(confirmed, 0) << "no round finished saving: the kills came too early to test anything";

    // The next start reads every file as it is: nothing damaged to report.
    h.Relaunch();
    EXPECT_FALSE(h.Panels.WasShown("StorageNotice"));
    for (const auto& entry : fs::directory_iterator(folder)) {
        EXPECT_EQ(entry.path().string().find(".damaged"), std::string::npos) << entry.path();
    }
    services.Storage = &h.Platform.Storage;
    PlatformServices::Set(services);
}

} // namespace
} // namespace Ossel
